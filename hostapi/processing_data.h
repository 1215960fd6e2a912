// One submission on its way through read, process, write and print: its text, its records and its parameters.
// The host owns it and keeps the input text alive for as long as the records; one thread uses it at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hostapi/nutzdaten.h"
#include "hostapi/processing_parameters.h"

namespace tesk::plugin2::iface {

inline constexpr std::string_view kEnvelopeNamespace = "http://vestra.example/vestraxml/schema/v11";

class IProcessingData {
public:
    virtual ~IProcessingData() = default;

    virtual std::string_view getInputXml() const = 0;
    virtual IProcessingParameters& getParameters() = 0;

    /// Null until a read has succeeded.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

    /// The content of the `DatenTeil` element, as a part of the input text.
    virtual void setDatenTeilRange(std::string_view range) = 0;
    /// The written `Nutzdatenblock` elements, which take the place of that content. They declare no namespace.
    virtual void setResultXml(std::string xml) = 0;
};

}  // namespace tesk::plugin2::iface
