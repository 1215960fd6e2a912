// What the payload reader learns about a payload itself: its kind and its versions.
// It lives on the stack of one read; one thread uses it.
#pragma once

#include <string>
#include <string_view>

#include "rulesruntime/exml/xml_reader.h"

namespace tesk::quo2 {

class QuoSteuerungsInformation final : public vestrarules_54_0::ISteuerungsInformation {
public:
    std::string_view getArt() const override { return art_; }
    std::string_view getVersion() const override { return version_; }
    std::string_view getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setArt(std::string_view art) override { art_ = art; }
    void setVersion(std::string_view version) override { version_ = version; }
    void setAnhaengeVersion(std::string_view version) override { anhaengeVersion_ = version; }

private:
    std::string art_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace tesk::quo2
