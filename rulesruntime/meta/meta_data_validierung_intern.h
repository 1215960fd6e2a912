// Answers a validation's questions from the meta data of the data type, which owns it.
// Threads may share it once the allowed characters are set.
#pragma once

#include <utility>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {

// A thin layer over the meta data: short answers are given here, lookups with conditions in the
// source file. MetaDatenartVZApp creates it in its initializer list, before any group or field is
// built. The constructor may therefore ask `meta` for nothing but the description; everything else
// must wait until a method is called.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// Throws `std::out_of_range` for a start year that the calendar does not cover.
    explicit MetaDataValidierungIntern(const MetaDatenartVZApp& meta)
        : meta_(meta), form_(meta.getBeschreibung()), ersterJanuar_(form_.startJahr, 1, 1) {}

    // Stores the view, not the ranges, so the caller's array is read each time a validation asks.
    void setErlaubteZeichenbereiche(std::span<const Zeichenbereich> ranges) override { zeichenbereiche_ = ranges; }
    // Replaces the whole tree. References from getErlaubteZeichenfolgen() stay valid but then show
    // the new content, hence the rule to set it before threads share the object.
    void setErlaubteZeichenfolgen(Zeichenfolgen sequences) override { zeichenfolgen_ = std::move(sequences); }
    std::span<const Zeichenbereich> getErlaubteZeichenbereiche() const override { return zeichenbereiche_; }
    const Zeichenfolgen& getErlaubteZeichenfolgen() const override { return zeichenfolgen_; }
    bool isZeichenpruefungAbgeschaltet() const override;

    std::string_view getAnwendung() const override { return form_.anwendung; }
    std::string_view getDatenart() const override { return form_.datenart; }
    std::string_view getAppVersion() const override { return form_.appVersion; }
    std::string_view getVersion() const override { return form_.version; }
    bool isVZbasiert() const override { return form_.vzBasiert; }
    // A `vz` of 0 stands for no year; 2023 gives "2023".
    std::string getVZ() const override { return form_.vz != 0 ? std::to_string(form_.vz) : std::string(); }
    // Depends on the flag, not on `vz`: a form with `vz` 2023 that is not year-based answers
    // "2023" in getVZ() but kYearWithoutVZ here.
    std::int32_t getSteuerjahr() const override { return form_.vzBasiert ? form_.vz : kYearWithoutVZ; }
    // January 1 of the description's start year, which is a field separate from `vz`.
    boost::gregorian::date getErsterJanuar() const override { return ersterJanuar_; }
    char getDezimalTrenner() const override { return form_.dezimaltrenner; }
    bool isNichtZ47DV() const override { return !form_.z47dv; }
    bool hatIndexFelder() const override { return meta_.hatIndexFelder(); }
    std::vector<std::string> getUsbIndexFeldNamen() const override;

    // This view and the next point into the tree and are valid as long as the meta data.
    std::span<const FormElement> getElements() const override { return meta_.getTree().elements(); }
    std::span<const FormElement* const> getFormParts() const override { return meta_.getTree().formParts(); }
    const FormElement* findElement(std::string_view nameOrPath) const override;
    const FormElement& getElement(std::string_view nameOrPath) const override;
    const FormElement& getElement(FieldKey key) const override;

    const IMetaFeld* findMetaFeld(std::string_view name) const override;
    const IMetaFeld& getMetaFeld(std::string_view name) const override;
    const IMetaFeld& getMetaFeld(const FormElement& field) const override { return meta_.getFeld(field); }

    // Accepts a unique name or a path, whereas existiertFeld() accepts only a unique name.
    bool isFeld(std::string_view name) const override { return findMetaFeld(name) != nullptr; }
    bool existiertFeld(std::string_view uniqueName) const override;
    bool isContainer(std::string_view path) const override { return meta_.getContainerNachPfad(path) != nullptr; }
    std::string_view getPfadName(std::string_view uniqueNameOrPath) const override;
    // Translates a field's path into its unique name and throws for an unknown one. The view
    // points to the name in the element.
    std::string_view getUniqueName(std::string_view nameOrPath) const override { return getElement(nameOrPath).name; }
    std::int32_t getFeldNummer(std::string_view uniqueName) const override;

    IndexVector getMaxIndices(const IMetaFeld& feld) const override;
    IndexVector getMaxIndicesFeld(std::string_view uniqueName) const override;
    IndexVector getMaxIndicesContainer(std::string_view path) const override;
    std::int32_t getMaxUSB(std::string_view uniqueNameOrPath) const override;
    std::int32_t getMaxZeile(std::string_view uniqueName) const override;

    const std::vector<const IMetaFeld*>& getIndexFelder(std::string_view path) const override;
    bool isIndexFeld(std::string_view uniqueName) const override;
    bool isExplicitlyMandatory(std::string_view name) const override;
    std::string getPflichtfeldText(std::string_view name) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;

    // `false` selects the child groups, `true` in the next method the child fields.
    std::set<std::string> getKindContainer(std::string_view path) const override { return childNames(path, false); }
    std::set<std::string> getFeldNamen(std::string_view path) const override { return childNames(path, true); }
    std::set<std::string> getNamenUnterContainer(std::string_view path) const override;

private:
    // These two return a reference or throw, for callers that have no answer for an unknown name.
    const MetaFeld& definedFeld(std::string_view uniqueName) const;
    const MetaContainer& definedContainer(std::string_view path) const;
    std::set<std::string> childNames(std::string_view path, bool ofFields) const;

    // Refers to the owner of this object, which therefore outlives it.
    const MetaDatenartVZApp& meta_;
    // Must stay declared before ersterJanuar_: members are initialized in the order of their
    // declaration, and the date is computed from form_.startJahr.
    const MetaDatenartBeschreibung& form_;
    boost::gregorian::date ersterJanuar_;
    // Empty until the ranges are set.
    std::span<const Zeichenbereich> zeichenbereiche_;
    Zeichenfolgen zeichenfolgen_;
};

}  // namespace vestrarules_54_0
