/*
 * Fills the print variables that tax declarations have in common, from the data block of the tax
 * case and the texts in the fixation variables. `evaluate` first fetches the data set service, the
 * print data and the block, and leaves without exporting anything if one of them is missing. It
 * then runs the general fixation and calls the helpers in turn, which write their results into the
 * same `exportVariables`. Some helpers also read from there, such as the transmission date or
 * whether there is a closing block, so these values must be set beforehand.
 */
#include "comp/teskquo2/print/fixations/erkl_vorbereitung.h"

#include "comp/teskquo2/print/fixations/base_fixation2.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/tesk_date.h"
#include "util/text.h"

namespace tesk::print2 {

using businesslogic::BaseFixation2;
using plugin2::iface::IDefdaten;
using quo2::QUOErklDaten;
using util::concat;

namespace {

// The names fill SignatureBlockNames by position, so their order matters.
constexpr businesslogic::SignatureBlockNames kSignatureTexts = {"1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                                                                "1030_unterschriftlinie"};

// Prefers the transmission date if one has been exported, so that a later printout keeps the date
// of the submission. Only without it does the clock of the local machine decide.
void exportAusfertigungsdatum(SimplyTypedMap& exportVariables) {
    std::string date = exportVariables.getText(kVarUebermittlungsdatum);
    if (date.empty()) {
        logLine(LogLevel::Info, "Lokale Rechnerzeit ermitteln.");
        date = util::TeskDate().format("%d.%m.%Y");
    }
    exportVariables.setStringVariable("export.meta.ausfertigungsdatum", date);
}

// One of three signs is enough: either of two spellings in the block, or the value "1" in the data
// field, which is read only if the block says neither.
bool isSigned(const QUOErklDaten& block, const DataSetServiceTesKDataImpl& service) {
    return block.getBescheid() == kJa || block.getBescheid() == "1" || readDataSetField(service, "0100076") == "1";
}

void exportSteuernummerOderOrdnungsbegriff(const QUOErklDaten& block, const IDefdaten& defdaten,
                                           const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) {
    // The three variables are set together, so the pages agree on which kind of number is printed.
    // If no branch below calls this, all three stay as they were.
    const auto store = [&](std::string_view firstPage, std::string_view firstPageSb, std::string_view laterPages) {
        exportVariables.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", firstPage);
        exportVariables.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", firstPageSb);
        exportVariables.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", laterPages);
    };
    const std::string kind = block.getOrdNrArt();
    const std::string number = block.getStNr();
    // A tax number is the same on every page. If it cannot be formatted, only the prefix remains.
    if (kind == "S") {
        const std::string text = concat(fixationVariables.getText(kVarPrefixSteuernummer),
                                        util::utf8str::trim(defdaten.formatSteuernummer(number).value_or("")));
        store(text, text, text);
    } else if (kind == "O") {
        const std::string prefix = fixationVariables.getText("prefix.ordnungsbegriff");
        // The fixation may replace the number on the first page by a text of its own; later pages
        // show the number in either case. The second variable gets a single blank here instead of
        // a text.
        const std::string firstPage = fixationVariables.getText("ordnungsbegriff.text.stb_erste_seite_druck");
        store(prefix + (firstPage.empty() ? number : firstPage), " ", prefix + number);
    } else if (kind != "A") {
        // Kind "A" is sorted out by this negated test, so the two branches after it deal with file
        // numbers only: one with the converted number, the other for a failed conversion.
        logLine(LogLevel::Error,
                "Weder Steuernummer oder Einheitswert-Aktenzeichen noch Ordnungsbegriff sind verfuegbar!");
    } else if (const auto aktenzeichen = defdaten.convertToBescheidEWAz(
                   block.getWert(quo2::QUOIdentifier::firstOccurrence("/Vorsatz/Aktenzeichen")))) {
        const std::string text = "Aktenzeichen: " + *aktenzeichen;
        store(text, text, text);
    } else {
        logLine(LogLevel::Error, "convertToBescheidEWAz: ");
    }
}

void exportHeaderValues(const QUOErklDaten& block, SimplyTypedMap& exportVariables) {
    const std::string zeitraum = block.getZeitraum();
    exportVariables.setStringVariable("export.meta.telenummer", block.getTeleNummer());
    exportVariables.setStringVariable("export.meta.vorgang", block.getVorgang());
    exportVariables.setStringVariable(kVarVeranlagungszeitraum, zeitraum);
    // Drops the first two characters and keeps the next two, so "2023" becomes "23". A shorter
    // text gives whatever is left after the second character.
    exportVariables.setStringVariable("export.meta.veranlagungszeitraum.kurzform",
                                      util::utf8str::left(util::utf8str::skipCodePoints(zeitraum, 2), 2));
    exportVariables.setStringVariable(kVarCopyright, block.getCopyright());
}

void exportMitwirkungTelefon(const DataSetServiceTesKDataImpl& service, const SimplyTypedMap& fixationVariables,
                             SimplyTypedMap& exportVariables) {
    // The fixation variables name the field, so forms can keep the telephone number in different
    // fields without a change here.
    const std::string fieldId = fixationVariables.getText("mitwirkung.telefon.feldid");
    const std::optional<std::string> number = readDataSetField(service, fieldId);
    if (!number) {
        logLine(LogLevel::Debug, "Daten für das Feld ", fieldId,
                " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    // A prefix is added only to a plain integer: "0301234" gets it, while "030/1234" is printed as
    // entered.
    const std::string prefix =
        util::utf8str::isInteger(*number) ? fixationVariables.getText("mitwirkung.telefon.prefixWennNumerisch") : "";
    // With a closing block the variable has a suffix in its name, as the adviser's variables have.
    exportVariables.setStringVariable(
        concat("export.mitwirkung.aufbereiteteTelefonNr", hasClosingBlock(exportVariables) ? kClosingBlockSuffix : ""),
        prefix + *number);
}

// Joins the tax number and the ids that are present: "12", "34" and "56" give "12_34_56", and
// without the first id "12_56". An empty id leaves no doubled underscore.
std::string makeFileNameStem(const QUOErklDaten& block) {
    std::string stem = block.getStNr();
    for (const std::string& id : {block.getID(), block.getIDEhefrau()}) {
        if (!id.empty()) {
            stem.append("_").append(id);
        }
    }
    return stem;
}

}  // namespace

void ErklVorbereitung::evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                                SimplyTypedMap& exportVariables) {
    DataSetServiceTesKDataImpl* const service = getDataSetService(state);
    const plugin2::iface::IPrintDaten* const daten = service != nullptr ? findPrintDaten(*service) : nullptr;
    if (daten == nullptr) {
        return;
    }
    // The fields are read through QUOErklDaten, so a block of another type cannot be printed here.
    // The cast to a pointer gives null for it instead of throwing.
    const auto* const block = dynamic_cast<const QUOErklDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        logLine(LogLevel::Error, "Steuerfalldaten liegen in einem unbekannten Format vor");
        return;
    }
    const plugin2::iface::IProcessingParameters& parameters = daten->getProcessingParameters();

    // The general fixation comes first, after the checks, so a case that cannot be printed leaves
    // `exportVariables` unchanged.
    BaseFixation2().evaluate(state, fixationVariables, exportVariables);
    BaseFixation2::exportTaxOfficeName(*daten, exportVariables);
    BaseFixation2::exportTaxpayerNames(*service, fixationVariables, exportVariables);
    BaseFixation2::exportUnterfallart(block->getUnterfallart(), exportVariables);
    exportAusfertigungsdatum(exportVariables);
    // Being authenticated and being signed are separate facts, one from the sender of the
    // submission and one from the data, and both go into the choice of the signature texts.
    BaseFixation2::exportSignatureBlock(parameters.getSenderInfo().isAuthenticated(), isSigned(*block, *service),
                                        kSignatureTexts, fixationVariables, exportVariables);
    exportSteuernummerOderOrdnungsbegriff(*block, daten->getDefdaten(), fixationVariables, exportVariables);
    exportHeaderValues(*block, exportVariables);
    exportMitwirkungTelefon(*service, fixationVariables, exportVariables);
    BaseFixation2::exportOutputFileName(parameters, block->getZeitraum(), makeFileNameStem(*block), exportVariables);
}

}  // namespace tesk::print2
