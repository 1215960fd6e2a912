#include "host/submission.h"

#include "util/text.h"

namespace tesk::host {

void Submission::setResultXml(std::string xml) {
    blocks_ = std::move(xml);
    // The blocks rely on the default namespace, which an envelope that uses a prefix need not have declared.
    if (datenTeilHasPrefix()) {
        const std::string declaring =
            std::string("<Nutzdatenblock xmlns=\"").append(plugin2::iface::kEnvelopeNamespace).append("\">");
        blocks_ = util::utf8str::replaceAll(blocks_, "<Nutzdatenblock>", declaring);
    }
}

std::array<std::string_view, 3> Submission::getWrittenEnvelope() const {
    const std::string_view input = xml_;
    const auto start = static_cast<std::size_t>(datenTeil_.data() - input.data());
    return {input.substr(0, start), blocks_, input.substr(start + datenTeil_.size())};
}

bool Submission::datenTeilHasPrefix() const {
    const std::string_view rest = getWrittenEnvelope().back();
    const std::string_view endTag = rest.substr(0, rest.find('>'));
    return endTag.find(':') != std::string_view::npos;
}

}  // namespace tesk::host
