/*
 * Streams a command's result as one JSON object: the constructor opens the findings array, each
 * finding is written as it arrives, and `finish` closes the array and adds the outcome. Block
 * errors are collected meanwhile, because their member can start only after the array has ended.
 * The output is complete JSON only if `finish` runs once, after everything else.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/report.h"
#include "util/utf8.h"

namespace tesk::host {

using plugin2::iface::BlockError;

namespace {

using Json = nlohmann::json;

std::string toText(const Json& value) {
    // Bytes that are not valid UTF-8 become the replacement character; with the library's strict
    // default, `dump` would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Few texts do, and the others are spared the library's slower way.
bool needsEscaping(std::string_view text) {
    const auto isPlain = [](char byte) {
        return util::utf8::isAscii(byte) && byte >= ' ' && byte != '"' && byte != '\\';
    };
    while (true) {
        text = {std::ranges::find_if_not(text, isPlain), text.end()};
        if (text.empty()) {
            return false;
        }
        const auto decoded = util::utf8::decode(text);
        // A one-byte character stops the scan only if it is a control character, quote or
        // backslash, so it needs escaping. Bytes that cannot be decoded need the library to
        // replace them. In "für" the scan stops at "ü", skips its two bytes, finds "r" plain and
        // ends with false.
        if (!decoded || decoded->size == 1) {
            return true;
        }
        text.remove_prefix(decoded->size);
    }
}

/// The findings come first in the object, because they are written before the outcome is known.
class JsonReport final : public IReport {
public:
    explicit JsonReport(Output& output) : output_(output) { output_.write(R"({"findings": [)"); }

    void addFinding(Severity severity, const Finding& finding) override {
        // The first finding follows a bare line break, each later one a comma.
        output_.write(std::exchange(separator_, ",\n  "), R"({"severity": ")", severityName(severity), "\"");
        writeMember("rule", finding.rule);
        writeMember("key", finding.key);
        writeMember("field", finding.field);
        writeMember("line", finding.line);
        writeMember("text", finding.text);
        if (!finding.alias.empty()) {
            writeMember("alias", finding.alias);
        }
        if (!finding.contexts.empty()) {
            writeContexts(finding.contexts);
        }
        output_.write("}");
    }

    void addBlockError(BlockError error) override { blockErrors_.push_back(static_cast<int>(error)); }

    void finish(const Outcome& outcome) override {
        output_.write("],\n \"code\": ", std::to_string(static_cast<int>(outcome.code)));
        writeMember("name", util::errorCodeName(outcome.code));
        output_.write(R"(, "blockErrors": )", toText(blockErrors_));
        if (!outcome.reasons.empty()) {
            output_.write(R"(, "reasons": )", toText(outcome.reasons));
        }
        output_.write("}\n");
    }

private:
    void writeString(std::string_view text) {
        if (needsEscaping(text)) {
            output_.write(toText(text));
        } else {
            output_.write("\"", text, "\"");
        }
    }

    void writeMember(std::string_view name, std::string_view text) {
        output_.write(", \"", name, "\": ");
        writeString(text);
    }

    void writeContexts(const plugin2::iface::Kontexte& contexts) {
        // The first entry brings the member's opening, later ones a comma. Without entries only
        // the closing brace would be written, so the caller must leave out empty contexts.
        std::string_view opening = R"(, "contexts": {)";
        for (const auto& [name, value] : contexts) {
            output_.write(std::exchange(opening, ", "));
            writeString(name);
            output_.write(": ");
            writeString(value);
        }
        output_.write("}");
    }

    Output& output_;
    std::string_view separator_ = "\n  ";
    std::vector<int> blockErrors_;
};

}  // namespace

std::unique_ptr<IReport> makeJsonReport(Output& output) {
    return std::make_unique<JsonReport>(output);
}

}  // namespace tesk::host
