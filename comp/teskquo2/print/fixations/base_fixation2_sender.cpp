// The variables for a sender block, a tax number and a registration period, which only some forms print.
#include <initializer_list>

#include "comp/teskquo2/print/fixations/base_fixation2.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "util/concat.h"
#include "util/conversion.h"
#include "util/number_text.h"
#include "util/text.h"

namespace tesk::print2::businesslogic {

using util::concat;
using util::utf8str::trim;

namespace {

/// The value of a field, if it has one.
using Wert = std::optional<std::string>;

// Each part brings its own leading dot, since variableOf and prefixOf append it to their stems
// without adding one.
constexpr std::string_view kHeading = ".ueberschrift";
constexpr std::string_view kName = ".name";
constexpr std::string_view kStreetLine = ".strasseMitHausNr";
constexpr std::string_view kPostalLine = ".plzort";
constexpr std::string_view kTelephone = ".telefonnr";
constexpr std::string_view kEMail = ".email";

constexpr std::array<std::string_view, 12> kMonths = {"Januar",    "Februar", "März",     "April",
                                                      "Mai",       "Juni",    "Juli",     "August",
                                                      "September", "Oktober", "November", "Dezember"};
// getPeriodText also takes an empty period code for this one.
constexpr std::int32_t kCalendarYearCode = 19;
/// The code of a quarter is this plus its number.
constexpr std::int32_t kQuarterCodeBase = 40;

// Both lines are ready to print; an empty one means that the data held nothing for it.
struct Address {
    std::string streetLine;
    std::string postalLine;
};

// The number in the name keeps the values of several sender blocks apart: block 2 and ".name" give
// "export.absender.2.name".
std::string variableOf(const SenderBlock& block, std::string_view part) {
    return concat("export.absender.", util::toString(block.number), part);
}

// The text printed in front of a value comes from the fixation variables; for ".email" it is the
// one named "absender.prefix.email".
std::string prefixOf(const SenderBlock& block, std::string_view part) {
    return block.fixationVariables.getText(concat("absender.prefix", part));
}

void store(const SenderBlock& block, std::string_view part, std::string_view text) {
    block.exportVariables.setStringVariable(variableOf(block, part), text);
}

// A missing street leaves its variable untouched, while the postal line is set even when it is
// empty.
void storeAddress(const SenderBlock& block, std::string_view streetLine, std::string_view postalLine) {
    if (!streetLine.empty()) {
        store(block, kStreetLine, streetLine);
    }
    store(block, kPostalLine, postalLine);
}

/// `first`, then each further value behind a blank.
std::string joinWords(const Wert& first, std::initializer_list<Wert> further) {
    // A missing `first` does not suppress the blank before the next value: nothing followed by
    // "12" gives " 12". exportSender trims the lines it gets from here.
    std::string line = first.value_or("");
    for (const Wert& word : further) {
        if (word) {
            line.append(" ").append(*word);
        }
    }
    return line;
}

// A missing value yields no blank either, so the result can stand directly before the next part of
// a name.
std::string followedByBlank(const Wert& value) {
    return value ? *value + " " : "";
}

// In these two, `field` reads a field by the position of its suffix, counted from 1.

template <typename Read>
std::string composeName(std::int32_t kind, const Read& field) {
    // The kind selects the fields: 0 joins fields 1, 4 and 5, 1 and 3 take field 5 alone, and 2
    // takes field 2. Another kind, or a kind whose fields are missing, gives an empty name, on
    // which exportSender gives up.
    switch (kind) {
        case 0:
            return followedByBlank(field(1)) + joinWords(field(4), {field(5)});
        case 1:
        case 3:
            return field(5).value_or("");
        case 2:
            return field(2).value_or("");
        default:
            return {};
    }
}

template <typename Read>
Address composeAddress(const Read& field) {
    // The first of fields 14, 22 and 33 that has a value decides the form of the whole address,
    // and the later ones are not looked at. "10115" in field 14 and "Berlin" in field 15 give the
    // postal line "10115 Berlin".
    if (const Wert postalCode = field(14)) {
        return {joinWords(field(10), {field(11), field(12)}), joinWords(postalCode, {field(15)})};
    }
    if (const Wert foreignPostalCode = field(22)) {
        // The postal code stands in the middle here: "A", "1010" and "Wien" in fields 24, 22 and
        // 23 become "A 1010 Wien".
        return {joinWords(field(18), {field(19), field(20)}), joinWords(field(24), {foreignPostalCode, field(23)})};
    }
    // The post box takes the place of the street, so fields 10 and 18 play no part in this case.
    if (const Wert postBox = field(33)) {
        return {"Postfach " + *postBox, joinWords(field(30), {field(31)})};
    }
    return {};
}

/// `read` reads a field by its id.
template <typename Read>
Address composeAddress(const SenderAddressFields& fields, const Read& read) {
    // Kept as an optional, so that a missing house number adds no blank to the street line; just a
    // present one is normalized.
    Wert houseNumber = read(fields.houseNumber);
    if (houseNumber) {
        houseNumber = util::utf8str::normalizeNumber(*houseNumber);
    }
    const std::string streetLine = joinWords(read(fields.street), {houseNumber, read(fields.houseNumberAddition)});
    const Wert city = read(fields.city);
    const Wert cityC = read(fields.cityC);
    // The three postal codes are tried in a fixed order, and the one found also decides which city
    // fields follow it. A post box counts only if none of them has a value.
    if (const Wert postalCode = read(fields.postalCodeA)) {
        return {streetLine, joinWords(postalCode, {city})};
    }
    if (const Wert postalCode = read(fields.postalCodeB)) {
        return {streetLine, joinWords(postalCode, {city, read(fields.cityAdditionB)})};
    }
    if (const Wert postalCode = read(fields.postalCodeC)) {
        // `cityC` has precedence, and the general city fills in when it is missing. The post box
        // below follows the same rule.
        return {streetLine, joinWords(postalCode, {cityC ? cityC : city})};
    }
    if (const Wert postBox = read(fields.postBoxNumber)) {
        return {"Postfach " + *postBox, joinWords(read(fields.postBoxPostalCode), {cityC ? cityC : city})};
    }
    // Without a postal code or post box the street is still answered, unlike in the overload
    // above, where both lines are then empty.
    return {streetLine, {}};
}

std::string getPeriodText(std::string_view periodCode) {
    // An empty code is handled before the conversion, so that a form without a period prints the
    // calendar year.
    const std::int32_t code = periodCode.empty() ? kCalendarYearCode : util::toInt(periodCode);
    if (code == kCalendarYearCode) {
        return "Kalenderjahr";
    }
    if (code >= 1 && code <= std::ssize(kMonths)) {
        // Months count from 1 and the array from 0, so code 3 reads index 2, "März". The range
        // check above keeps the index valid.
        return std::string(kMonths.at(static_cast<std::size_t>(code) - 1));
    }
    // Codes 41 to 44 are the quarters, so 42 becomes "2. Kalendervierteljahr". Code 40 itself
    // names no quarter and ends in the error below.
    if (code > kQuarterCodeBase && code <= kQuarterCodeBase + 4) {
        return util::toString(code - kQuarterCodeBase) + ". Kalendervierteljahr";
    }
    logLine(LogLevel::Error, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", periodCode,
            " - wird ignoriert");
    return {};
}

}  // namespace

// Answers false and leaves `variable` unset if the number cannot be brought into its printed
// format. Otherwise the prefix from the fixation variables is put before the formatted number.
bool BaseFixation2::exportTaxNumber(const plugin2::iface::IDefdaten& defdaten, std::string_view taxNumber,
                                    const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                                    std::string_view variable) {
    const std::optional<std::string> printed = defdaten.formatSteuernummer(taxNumber);
    if (!printed) {
        logLine(LogLevel::Error, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exportVariables.setStringVariable(variable, fixationVariables.getText(kVarPrefixSteuernummer) + *printed);
    return true;
}

bool BaseFixation2::exportRegistrationPeriod(SimplyTypedMap& exportVariables, std::string_view variable,
                                             std::string_view year, std::string_view periodCode) {
    // Code "3" and year "2024" give "März 2024". An unknown code is only logged, so the variable
    // is set all the same, then without a period name, and the answer is still true.
    exportVariables.setStringVariable(variable, concat(getPeriodText(periodCode), " ", year));
    return true;
}

// Reads the sender from fields whose ids are `basePath` plus a suffix, picked by position in
// `suffixes`. The positions used here and in the two compose functions reach up to 33, so the
// table must keep its order when it is changed.
bool BaseFixation2::exportSender(const SenderBlock& block, std::int32_t kind, std::string_view basePath,
                                 const SenderSuffixes& suffixes) {
    const DataSetServiceTesKDataImpl* const service = getSenderService(block);
    if (service == nullptr) {
        return false;
    }
    // Positions count from 1, hence the subtraction. An empty suffix gives an empty id rather than
    // the bare base path, which would name something other than a field of this sender.
    const auto idOf = [&](std::size_t position) {
        const std::string_view suffix = suffixes.at(position - 1);
        return suffix.empty() ? "" : concat(basePath, suffix);
    };
    const auto field = [&](std::size_t position) { return readDataSetField(*service, idOf(position)); };

    // The heading is set before the name is known, so it is there even when the answer is false.
    store(block, kHeading, block.heading);
    const std::string name = composeName(kind, field);
    if (name.empty()) {
        return false;
    }
    store(block, kName, trim(name));
    const Address address = composeAddress(field);
    // Trimming comes before storeAddress tests for an empty street. It also removes the leading
    // blank that joinWords leaves if field 10 is missing: " 5" is stored as "5".
    storeAddress(block, trim(address.streetLine), trim(address.postalLine));
    exportSenderContact(block, idOf(8), idOf(9));
    return true;
}

// Does the work of exportSender for fields that are given by their full ids. Nothing is stored
// until a first or last name part has been found, so false means that the block's variables are
// untouched.
bool BaseFixation2::exportSenderAddress(const SenderBlock& block, const SenderAddressFields& fields) {
    const DataSetServiceTesKDataImpl* const service = getSenderService(block);
    if (service == nullptr) {
        return false;
    }
    const auto read = [service](std::string_view fieldId) { return readDataSetField(*service, fieldId); };
    const Wert first = read(fields.namePart1);
    const Wert last = read(fields.namePart3);
    // The middle name part alone is not enough to print a sender.
    if (!first && !last) {
        return false;
    }
    const std::string name = followedByBlank(first) + joinWords(read(fields.namePart2), {last});
    store(block, kName, last ? trim(name) : name);
    store(block, kHeading, block.heading);
    const Address address = composeAddress(fields, read);
    storeAddress(block, address.streetLine, address.postalLine);
    exportSenderContact(block, fields.telephone, fields.eMail);
    return true;
}

// For data that already holds complete lines, so nothing is composed but the postal line. Heading,
// name, street and postal line are set even if empty; telephone and e-mail only with a value, so
// that no prefix is printed alone.
void BaseFixation2::exportSenderFromFields(const SenderBlock& block, const SenderFields& fields) {
    const DataSetServiceTesKDataImpl* const service = getSenderService(block);
    if (service == nullptr) {
        return;
    }
    const auto read = [service](std::string_view fieldId) { return readDataSetField(*service, fieldId).value_or(""); };
    const std::string postalCode = read(fields.postalCode);
    store(block, kHeading, block.heading);
    store(block, kName, read(fields.name));
    store(block, kStreetLine, read(fields.streetLine));
    // The blank depends on the postal code, so a city without one starts at the edge of the line.
    store(block, kPostalLine, concat(postalCode, postalCode.empty() ? "" : " ", read(fields.city)));
    if (const std::string telephone = read(fields.telephone); !telephone.empty()) {
        store(block, kTelephone, prefixOf(block, kTelephone) + telephone);
    }
    if (const std::string eMail = read(fields.eMail); !eMail.empty()) {
        store(block, kEMail, prefixOf(block, kEMail) + eMail);
    }
}

// The three sender exports begin here and stop on null; the error has been logged by then.
const DataSetServiceTesKDataImpl* BaseFixation2::getSenderService(const SenderBlock& block) {
    const DataSetServiceTesKDataImpl* const service = getDataSetService(block.state);
    if (service == nullptr) {
        logLine(LogLevel::Error, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

// Passes ids rather than values, because exportDataField reads the field itself and gets the
// target variable and the prefix along with it.
void BaseFixation2::exportSenderContact(const SenderBlock& block, std::string_view telephoneId,
                                        std::string_view eMailId) {
    const auto exportPart = [&block](std::string_view fieldId, std::string_view part) {
        exportDataField(block.state, fieldId, block.exportVariables, variableOf(block, part), true,
                        prefixOf(block, part));
    };
    exportPart(telephoneId, kTelephone);
    // A form without an e-mail field gives an empty id, and its e-mail variable is then left
    // alone.
    if (!eMailId.empty()) {
        exportPart(eMailId, kEMail);
    }
}

}  // namespace tesk::print2::businesslogic
