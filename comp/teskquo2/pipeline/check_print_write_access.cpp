/*
 * Tries out the PDF targets of a print request: it builds one file name per ticket and tests each
 * in turn. A missing file is created and removed again, while an existing one is tested for write
 * access and for locks held elsewhere. The step itself only decides whether the test applies and
 * collects the tickets; checkPdfFiles does the work and can be called without it.
 */
#include "comp/teskquo2/pipeline/check_print_write_access.h"

#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/pipeline/submission.h"
#include "comp/teskquo2/print/pdf_file_name.h"
#include "hostapi/components.h"

namespace tesk::quo2 {

namespace {

using plugin2::iface::AccessMode;
using plugin2::iface::IFileSystemObject;

/// Another program may hold the file by either of two kinds of lock, which know nothing of each other.
bool canOpenExclusively(const std::string& name) {
    // Without O_CREAT and O_TRUNC the call neither creates the file nor empties it. O_NONBLOCK
    // keeps the open from waiting on special files such as pipes.
    const int descriptor = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    // LOCK_NB makes flock fail at once instead of waiting for the holder. F_TEST takes no lock,
    // and from offset 0 a length of 0 covers the whole file. The flock taken here ends with the
    // close below.
    const bool exclusive = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::lockf(descriptor, F_TEST, 0) == 0;
    ::close(descriptor);
    return exclusive;
}

TeskErrorCode checkPdfFile(IFileSystemObject& file, const std::string& name) {
    if (name.empty()) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    }
    file.setPath(name);
    if (!file.access(AccessMode::Exists)) {
        // Creating the file is the real test, as it covers a missing directory as well as missing
        // rights.
        if (!file.create()) {
            return fail(TESK_PRINT_UNGUELTIGER_DATEI_PFAD,
                        "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        }
        // The trial file must go again, or a later failure would leave an empty PDF behind.
        file.remove();
    } else if (!file.access(AccessMode::Write) || !canOpenExclusively(name)) {
        return fail(TESK_PRINT_UNGUELTIGER_DATEI_PFAD, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
    }
    return TESK_OK;
}

}  // namespace

TeskErrorCode CheckPrintWriteAccess::process(IProcessingData& data, const ProcessingContext& context,
                                             IResultSink& /*sink*/) {
    // This comes first, so a request without such output passes even if no list of blocks can be
    // found.
    if (!isPdfOutputRequested(data.getParameters())) {
        return TESK_OK;
    }
    const QUONutzdatenListe* const liste = findNutzdatenListe(data);
    if (liste == nullptr) {
        return TESK_GLOBAL_ILLEGAL_STATE;
    }
    std::vector<std::string> tickets;
    for (std::uint32_t i = 0; i < liste->size(); ++i) {
        tickets.push_back(liste->at(i).getNutzdatenTicket());
    }
    return checkPdfFiles(context.getContext(), data.getParameters(), tickets);
}

bool isPdfOutputRequested(const IProcessingParameters& parameters) {
    return parameters.isPrintRequested() && !parameters.getFileNameFlag();
}

TeskErrorCode checkPdfFiles(plugin2::iface::IPluginContext& context, const IProcessingParameters& parameters,
                            std::span<const std::string> tickets) {
    const auto create = plugin2::iface::findCreator<IFileSystemObject>();
    if (create == nullptr) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    }
    // One object serves all names; checkPdfFile points it to the next by setPath.
    const std::unique_ptr<IFileSystemObject> file = create(context);
    if (!file) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Dateisystemobjekt kann nicht instanziiert werden");
    }
    for (const std::string& ticket : tickets) {
        // The last argument is true from two tickets on, and tells the name builder that one
        // request writes several files.
        const std::string name =
            makePdfFileName(parameters.getPrintFileName(), ticket, parameters.getFileNameFlag(), tickets.size() > 1);
        if (const TeskErrorCode result = checkPdfFile(*file, name); result != TESK_OK) {
            return result;
        }
    }
    return TESK_OK;
}

}  // namespace tesk::quo2
