/*
 * Goes through the tickets of all data blocks once and stops at the first that is a repeat or, in
 * a submission of several blocks, holds a forbidden character. An empty list is an internal error.
 */
#include "comp/teskquo2/pipeline/check_nutzdaten_tickets.h"

#include <set>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/pipeline/submission.h"

namespace tesk::quo2 {

namespace {

// In the raw string the backslash stands for itself. The same constant serves the search and the
// message.
constexpr std::string_view kForbiddenInFileNames = R"(<>?":|\/*)";

}  // namespace

TeskErrorCode CheckNutzdatenTickets::process(IProcessingData& data, const ProcessingContext& /*context*/,
                                             IResultSink& /*sink*/) {
    const QUONutzdatenListe* const liste = findNutzdatenListe(data);
    if (liste == nullptr) {
        return TESK_GLOBAL_ILLEGAL_STATE;
    }
    if (liste->size() == 0) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Interner Fehler: Es liegen keine Nutzdaten vor");
    }
    logLine(LogLevel::Debug, "NutzdatenTickets-Checks");

    // The set holds views, so the tickets in the list must stay unchanged while the loop runs. The
    // comparison is exact: "a1" and "A1" are two tickets.
    std::set<std::string_view> seen;
    for (std::uint32_t i = 0; i < liste->size(); ++i) {
        const std::string_view ticket = liste->at(i).getNutzdatenTicket();
        if (!seen.insert(ticket).second) {
            return fail(TESK_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG, "Nutzdatenticket ", ticket,
                        " kommt mehrfach vor");
        }
        // A lone block may have any of these characters in its ticket.
        if (liste->size() > 1 && ticket.find_first_of(kForbiddenInFileNames) != std::string_view::npos) {
            return fail(TESK_IO_READER_FORMALE_FEHLER,
                        "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
                        "zulaessig sind. Unzulaessig: ",
                        kForbiddenInFileNames);
        }
    }
    return TESK_OK;
}

}  // namespace tesk::quo2
