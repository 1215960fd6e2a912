// The meta data of form E77 for 2025, with its payload reader and writer and the characters that values may contain.
// One immutable object for the process, built on first use; threads may share it.
#pragma once

#include <span>
#include <string_view>

#include <boost/any.hpp>

#include "rulesruntime/meta/meta_datenart.h"

namespace tesk_e77_2025 {

class Meta_tesk_e77_2025 final : public vestrarules_54_0::IMetaDatenartVZApp {
public:
    static const vestrarules_54_0::IMetaDatenartVZApp& getInstance();
    /// A constant of the data type. Builds nothing; throws `std::runtime_error` for an unknown key.
    static boost::any getProperty(std::string_view key);

    std::span<const std::string_view> getSchluessel() const override { return meta_.getSchluessel(); }
    std::string_view getName() const override { return meta_.getName(); }
    boost::any getWert(std::string_view key) const override { return meta_.getWert(key); }
    boost::any getWertParams(std::string_view key, const vestrarules_54_0::MetaParameters& parameters) const override {
        return meta_.getWertParams(key, parameters);
    }

    const vestrarules_54_0::MetaDatenartBeschreibung& getBeschreibung() const override {
        return meta_.getBeschreibung();
    }
    const vestrarules_54_0::IMetaDataValidierung& getValidierung() const override { return meta_.getValidierung(); }
    const vestrarules_54_0::IXMLReader* getXMLReader() const override { return meta_.getXMLReader(); }
    const vestrarules_54_0::IXMLWriter* getXMLWriter() const override { return meta_.getXMLWriter(); }

private:
    Meta_tesk_e77_2025();

    vestrarules_54_0::MetaDatenartVZApp meta_;
};

}  // namespace tesk_e77_2025
