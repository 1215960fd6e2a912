// The settings table, which tells the host how it may process the data type, and the answers that checks take from it.
// Plain values that never change once built, so threads may share them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesk::quo2 {

class ProcessingProperties {
public:
    using Row = std::pair<std::string, std::string>;

    /// The table begins with "isBetaVersion" = "false", whatever the rows say of that key.
    ProcessingProperties(std::initializer_list<Row> rows = {});

    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};

class DataProcessingInfo {
public:
    explicit DataProcessingInfo(ProcessingProperties properties) : properties_(std::move(properties)) {}

    const ProcessingProperties& getProperties() const { return properties_; }
    /// The value of the first row with this key.
    std::optional<std::string_view> findProperty(std::string_view key) const;

    /// The most data blocks that a submission may hold. Throws `boost::bad_lexical_cast` if the row holds no number.
    std::uint32_t getAllowMultipleData() const;
    /// The kind of receiver that a block must name.
    char getValidReceiver() const;

private:
    ProcessingProperties properties_;
};

}  // namespace tesk::quo2
