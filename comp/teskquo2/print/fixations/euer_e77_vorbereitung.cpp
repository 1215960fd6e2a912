/*
 * Prepares the print variables of the annex by choosing between two paths, depending on the year
 * of the tax case. From 2022 on it settles the document type, exports the adviser's fields and
 * then runs the fixation for declarations, which expects the type to be set. For earlier years it
 * runs that fixation first and then copies a shorter list of adviser fields from another place in
 * the data. The steps hand their results on through `exportVariables`, so their order is part of
 * the logic.
 */
#include "comp/teskquo2/print/fixations/euer_e77_vorbereitung.h"

#include <array>
#include <span>

#include "comp/teskquo2/print/fixations/erkl_vorbereitung.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "util/concat.h"
#include "util/conversion.h"
#include "util/version.h"

namespace tesk::euer_e77 {

using namespace print2;
using plugin2::iface::IPrintDaten;
using util::concat;

namespace {

// Also stands in for a year that cannot be read, which leads such a case onto the current path.
constexpr std::int32_t kFirstYearWithDocumentType = 2022;

struct AdviserField {
    std::string_view name;
    std::string_view variable;
};

// The order matters: the first five entries also serve the earlier years. A new field that those
// years lack must go behind the fifth.
constexpr auto kAdviserFields = std::to_array<AdviserField>({
    {"E6000028", "export.mitwirkung.nachname"},
    {"E6000029", "export.mitwirkung.vorname"},
    {"E6000030", "export.mitwirkung.strasse"},
    {"E6000031", "export.mitwirkung.ort"},
    {"E6000032", "export.mitwirkung.freitext"},
    {"E6000034", "export.mitwirkung.bearbeiterk"},
    {"E6000022", "export.mitwirkung.mandantennummer"},
});
// A view of the table above, not a copy. The compiler rejects it if the table has fewer than five
// entries.
constexpr auto kFormerAdviserFields = std::span(kAdviserFields).first<5>();

// A missing answer counts as no, like every value other than "1".
bool hasAdviserTakenPart(const IPrintDaten& daten) {
    const auto answer = daten.createIteratorAt("/EUER/Steuerberater/Mitwirkung/E6000035");
    return answer && answer->getWert() == "1";
}

// The first rule that fits wins: a request for no type beats the adviser, and the adviser beats
// the question of authentication. An authenticated sender without an adviser thus gets
// kDokumentFzdOhneBerater, an unauthenticated one kDokumentKe.
std::string_view chooseDocumentType(const plugin2::iface::IProcessingParameters& parameters, bool withAdviser) {
    if (parameters.withoutDocumentType()) {
        return {};
    }
    if (withAdviser) {
        return kDokumentFzd;
    }
    return parameters.getSenderInfo().isAuthenticated() ? kDokumentFzdOhneBerater : kDokumentKe;
}

void exportDocumentType(IPrintDaten& daten, const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) {
    const bool withAdviser = hasAdviserTakenPart(daten);
    if (withAdviser) {
        exportVariables.setStringVariable("export.mitwirkung.berater", fixationVariables.getText("mitwirkung.berater"));
    }
    // Set in both cases, to an empty text with an adviser, so the template finds a value either
    // way.
    exportVariables.setStringVariable("export.block103031.beschreibung.zusatz",
                                      withAdviser ? "" : fixationVariables.getText("block103031_beschreibung_zusatz"));
    // Must be set before hasClosingBlock looks at `exportVariables` below, and before
    // exportAdviser compares the type.
    exportVariables.setStringVariable(kVarDokumentTyp,
                                      chooseDocumentType(daten.getProcessingParameters(), withAdviser));
    // Such a document stays with the client, who has no use for the tax office's codes.
    if (hasClosingBlock(exportVariables)) {
        daten.setSbKzUnterdrueckt(true);
    }
}

}  // namespace

void EUER_E77_Vorbereitung::evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                                     SimplyTypedMap& exportVariables) {
    const quo2::ScopedTrace trace(LogLevel::Debug, "tesk::euer_e77::EUER_E77_Vorbereitung::evaluate");
    DataSetServiceTesKDataImpl* const service = getDataSetService(state);
    if (service == nullptr) {
        return;
    }
    // Name and version are set before the print data is looked up, so they are present even if the
    // evaluation ends early.
    if (FormatStateVariables* const globals = state.getVariables(Scope::Global)) {
        globals->setStringVariable(kVarPluginName, "annexprobe_tx");
        globals->setStringVariable(kVarPluginVersion, util::pluginProductVersion().toString());
    }
    IPrintDaten* const daten = findPrintDaten(*service);
    if (daten == nullptr) {
        return;
    }
    // Only the year is needed from the block here; ErklVorbereitung fetches and checks the block
    // again for itself.
    const auto* const block = dynamic_cast<const quo2::QUOErklDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        logLine(LogLevel::Error, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    // A faulty submission may name no year, and prints like a current one.
    if (util::toIntOrDefault(block->getZeitraum(), kFirstYearWithDocumentType) < kFirstYearWithDocumentType) {
        // No document type is set on this path, and the adviser's fields follow after the common
        // values.
        ErklVorbereitung().evaluate(state, fixationVariables, exportVariables);
        exportFormerAdviser(state, exportVariables);
        return;
    }
    exportDocumentType(*daten, fixationVariables, exportVariables);
    exportAdviser(state, exportVariables);
    ErklVorbereitung().evaluate(state, fixationVariables, exportVariables);
}

void EUER_E77_Vorbereitung::exportAdviser(FormatState& state, SimplyTypedMap& exportVariables) {
    const bool isClosingBlock = hasClosingBlock(exportVariables);
    // A document of this type has an adviser even if none of the fields below can be exported.
    bool namesAdviser = exportVariables.getText(kVarDokumentTyp) == kDokumentFzd;
    for (const AdviserField& field : kAdviserFields) {
        // The operator `|=` evaluates its right side every time, so each field is exported. With
        // `||` the loop would stop exporting after the first success.
        namesAdviser |=
            exportDataField(state, concat("/EUER/Steuerberater/Mitwirkung/Anfertigung/", field.name), exportVariables,
                            concat(field.variable, isClosingBlock ? kClosingBlockSuffix : ""), true);
    }
    // Marks the end of the adviser's part, which matters only within a closing block and only if
    // there is something in it.
    if (isClosingBlock && namesAdviser) {
        exportVariables.setStringVariable("export.mitwirkung.ende", kJa);
    }
}

void EUER_E77_Vorbereitung::exportFormerAdviser(FormatState& state, SimplyTypedMap& exportVariables) {
    // The variables carry no suffix here, and the results are not looked at, since no closing
    // marker depends on them.
    for (const AdviserField& field : kFormerAdviserFields) {
        exportDataField(state, concat("/EUER/Mitwirkung/", field.name), exportVariables, field.variable, true);
    }
}

}  // namespace tesk::euer_e77
