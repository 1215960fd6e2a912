/*
 * Validates the RABE data of one block, from the cheap and general to the particular. Sender
 * policy and the data type's annotations decide whether such data may be given at all; then come
 * the RabeId, the VerifikationsId and each ReferenzID with the field it belongs to. The first
 * failure ends the check and gives the result. ReferenzIdCheck remembers the IDs and forms it has
 * seen, so each block needs a fresh one.
 */
#include "comp/teskquo2/pipeline/check_rabe_daten.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/pipeline/rabe_formats.h"
#include "comp/teskquo2/quo_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "util/letter_case.h"
#include "util/text.h"

namespace tesk::quo2 {

namespace {

using vestrarules_54_0::IIdentifier;
using vestrarules_54_0::IMetaDatenartVZApp;

// The two annotations work in opposite ways: RABE_DV must be present on the data type, while the
// other one forbids a ReferenzID on the form or field that carries it.
constexpr std::string_view kAdmitsRabe = "RABE_DV";
constexpr std::string_view kAdmitsNoReferenzId = "KEINE_RABE_NUTZDATEN_FELDER";
constexpr std::size_t kMaxVerifikationsIdLength = 250;

TeskErrorCode checkRabeId(std::string_view rabeId, std::string_view ticket) {
    // process gets here only if the block has some RABE data, so an empty RabeId means that other
    // details were given without it.
    if (rabeId.empty()) {
        logLine(LogLevel::Debug, "RabeDaten: Nutzdatenblock \"", ticket,
                "\" enthaelt RABE-bezogene Angaben, aber keine RabeId");
        return TESK_IO_READER_KEINE_RABEID;
    }
    if (!isValidRabeId(rabeId)) {
        logLine(LogLevel::Debug, "RabeDaten: Ungueltig formatierte RabeId in Nutzdatenblock \"", ticket, "\"");
        return TESK_IO_READER_RABEID_UNGUELTIG;
    }
    return TESK_OK;
}

TeskErrorCode checkVerifikationsId(std::string_view id, std::string_view ticket) {
    const bool tooLong = id.size() > kMaxVerifikationsIdLength;
    // The range '!' to '~' is printable ASCII without the space, so the bytes of an umlaut fail
    // too. The length counts bytes: 250 pass, 251 fail. An empty id passes both tests.
    if (tooLong || std::ranges::any_of(id, [](char c) { return c < '!' || c > '~'; })) {
        logLine(LogLevel::Debug, "RabeDaten: VerifikationsId in Nutzdatenblock \"", ticket,
                tooLong ? "\" enthaelt zu viele Zeichen" : "\" enthaelt unerlaubte Zeichen");
        return TESK_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG;
    }
    return TESK_OK;
}

/// The check of all ReferenzIDs of one block.
class ReferenzIdCheck {
public:
    ReferenzIdCheck(const QUODaten& block, const IMetaDatenartVZApp& meta) : block_(block), meta_(meta) {}

    TeskErrorCode run() {
        for (const auto entry = block_.getRabeDaten().getReferenzIds(); entry->isValid(); entry->next()) {
            if (const TeskErrorCode result = check(entry->getIdentifier(), entry->getWert()); result != TESK_OK) {
                return result;
            }
        }
        return TESK_OK;
    }

private:
    TeskErrorCode check(const IIdentifier& field, std::string_view referenzId) {
        const std::string& ticket = block_.getNutzdatenTicket();
        if (const UuidVerdict uuid = isValidUuidV4(referenzId); !uuid) {
            logLine(LogLevel::Debug, "RabeDaten: Nutzdatenblock \"", ticket, "\", ReferenzID von Feld \"",
                    getPfadMitIndizes(field), "\" ist nicht im UUID-Format: ", uuid.reason);
            return TESK_IO_READER_RABE_REFERENZID_UNGUELTIG;
        }
        // A ReferenzID refers to the value of its field, so one on an empty field is refused.
        if (block_.getWert(field).empty()) {
            logLine(LogLevel::Debug, "RabeDaten: Nutzdatenblock \"", ticket, "\", fuer das Feld \"",
                    getPfadMitIndizes(field), "\" wurde eine ReferenzId aber kein Wert angegeben.");
            return TESK_IO_READER_RABE_REFERENZID_UNGUELTIG;
        }
        if (const TeskErrorCode result = checkVordruck(field); result != TESK_OK) {
            return result;
        }
        if (const TeskErrorCode result = checkFeld(field); result != TESK_OK) {
            return result;
        }
        // Lower case makes two spellings of one UUID equal, so "AB" and "ab" in the same place do
        // not hide a duplicate.
        if (!referenzIds_.insert(util::utf8str::toLower(referenzId)).second) {
            logLine(LogLevel::Debug, "RabeDaten: Der Nutzdatenblock \"", ticket,
                    "\" enthaelt mehrfach vorkommende ReferenzIDs");
            return TESK_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG;
        }
        return TESK_OK;
    }

    TeskErrorCode checkVordruck(const IIdentifier& field) {
        // A first path element "A" gives "/A"; if there is none, the bare slash remains and is
        // caught below.
        const std::string path = "/" + getErstesPfadElement(field);
        if (path == "/") {
            return fail(TESK_GLOBAL_INTERNER_FEHLER, "Name des Vordrucks konnte nicht bestimmt werden");
        }
        // Each form is looked up once per block. Skipping it later is correct because a form that
        // fails ends the whole run, so a form met again here has already passed.
        if (!vordrucke_.insert(path).second) {
            return TESK_OK;
        }
        const boost::any answer = meta_.getWertParams("MetaContainer", {path});
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // second test covers a stored null pointer. The result points into answer, which must
        // therefore outlive its use.
        const auto* const vordruck = boost::any_cast<const vestrarules_54_0::IMetaContainer*>(&answer);
        if (vordruck == nullptr || *vordruck == nullptr) {
            return fail(TESK_GLOBAL_INTERNER_FEHLER, "Kann nicht auf Metacontainer zugreifen");
        }
        return checkAnnotations((*vordruck)->getSatz().annotations, field);
    }

    TeskErrorCode checkFeld(const IIdentifier& field) const {
        const vestrarules_54_0::IMetaFeld* const feld = meta_.getValidierung().findMetaFeld(field.getPath());
        if (feld == nullptr) {
            return fail(TESK_GLOBAL_INTERNER_FEHLER, "Kann nicht auf Metafeld zugreifen");
        }
        return checkAnnotations(feld->getSatz().annotations, field);
    }

    // Forms and fields share this test. The field serves only the log, so a refusal that comes
    // from the form is logged under the path of the field that led to it.
    static TeskErrorCode checkAnnotations(vestrarules_54_0::Annotations annotations, const IIdentifier& field) {
        if (findAnnotation(annotations, kAdmitsNoReferenzId)) {
            logLine(LogLevel::Debug, "RabeDaten: Fuer das Feld \"", field.getPath(),
                    "\" darf keine ReferenzId angegeben werden.");
            return TESK_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT;
        }
        return TESK_OK;
    }

    // Both references are borrowed: block and metadata must outlive the check, which process runs
    // as a temporary.
    const QUODaten& block_;
    const IMetaDatenartVZApp& meta_;
    std::unordered_set<std::string> referenzIds_;
    std::set<std::string> vordrucke_;
};

}  // namespace

TeskErrorCode CheckRabeDaten::process(const IProcessingParameters& parameters, QUODaten& block,
                                      const ProcessingContext& /*context*/, IResultSink& /*sink*/) {
    const QUORabeDaten& rabe = block.getRabeDaten();
    // A block without RABE data passes before any permission is asked, so data types that do not
    // admit RABE are unaffected.
    if (rabe.isEmpty()) {
        return TESK_OK;
    }
    if (!isAllowedFor(parameters.getSenderInfo())) {
        return fail(
            TESK_IO_READER_RABE_FEHLER,
            "Fuer diese Kombination von Datenart und Testmerker duerfen keine RABE-bezogenen Angaben gemacht werden");
    }
    if (!findAnnotation(meta_.getBeschreibung().annotations, kAdmitsRabe)) {
        return fail(TESK_IO_READER_RABE_FEHLER,
                    "Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden");
    }
    TeskErrorCode result = checkRabeId(rabe.getRabeId(), block.getNutzdatenTicket());
    if (result == TESK_OK) {
        result = checkVerifikationsId(rabe.getVerifikationsId(), block.getNutzdatenTicket());
    }
    // The IDs of the fields are looked at only once both ids of the block have passed.
    return result == TESK_OK ? ReferenzIdCheck(block, meta_).run() : result;
}

bool CheckRabeDaten::isAllowedFor(const plugin2::iface::ISenderInfo& sender) const {
    // The Testmerker counts only if the policy asks for it; otherwise the allowed flag decides
    // alone.
    return policy_.allowed
           && (!policy_.checkTestmerker || isInTestmerkerList(sender.getTestmerker(), policy_.allowedTestmerker));
}

bool isInTestmerkerList(std::string_view testmerker, std::string_view list) {
    // An empty Testmerker is refused before the list is looked at, even if the list is empty.
    if (testmerker.empty()) {
        return false;
    }
    const auto entries = util::utf8str::splitAny(list, "|");
    // An empty list admits any Testmerker that is not empty. Otherwise a whole entry has to match:
    // "A|BC" admits "A" and "BC", but not "B".
    return list.empty() || std::ranges::find(entries, testmerker) != entries.end();
}

}  // namespace tesk::quo2
