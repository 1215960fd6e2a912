// Finds the formatter for the name of a field format.
// There is one registry in a process, built on first use and never changed, so threads may share it.
#pragma once

#include <string_view>
#include <unordered_map>

#include "comp/teskquo2/print/formatters.h"

namespace tesk::print2::businesslogic::formatter {

class FormatterRegistry {
public:
    static const FormatterRegistry& instance();

    FormatterRegistry(const FormatterRegistry&) = delete;
    FormatterRegistry& operator=(const FormatterRegistry&) = delete;
    ~FormatterRegistry() = default;

    /// An unknown name is logged and gets the default formatter.
    const Formatter& getFormatter(std::string_view feldformat) const;

private:
    FormatterRegistry();

    DefaultFormatter string_;
    ZahlFormatter zahl_;
    GeldMitCentFormatter geldMitCent_;
    GeldOhneCentFormatter geldOhneCent_;
    DatumFormatter datum_;
    DatumBereichFormatter datumBereich_;
    JaFormatter ja_;
    JaNeinFormatter jaNein_;
    VordefiniertFormatter vordefiniert_;
    EnumerationFormatter enumeration_;
    std::unordered_map<std::string_view, const Formatter*> byName_;
};

}  // namespace tesk::print2::businesslogic::formatter
