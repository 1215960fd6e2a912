// A small form with rows, keyed annexes and deliveries, and a validation of it whose rule phase is a test's lambda.
// Each test owns its validations.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/pruef_parameter.h"
#include "tests/rulesruntime/recording_logger.h"

namespace vestrarules_54_0::ledger {

/// /Main: Name, Kind, Day, Until, Period, Total, Place and 99 rows of Label, Amount, Price and Span.
/// /A and /B: instances keyed by the numbers KeyA and KeyB, with the fields Data/Value and Other.
/// /Opt: instances keyed by Sort, which has a default, with a Note. /Usb: Part and No, in up to 9 deliveries.
/// Place is a town from a table, in the category of its state ("BY" for M, "NW" for K and D).
const IMetaDataValidierung& meta();
/// The data type whose meta data that is.
const IMetaDatenartVZApp& datenart();

/// The same form, whose deliveries are told apart by the number in No rather than by their index.
const IMetaDataValidierung& keyedMeta();

/// A reference in its text form, such as "Amount@-2@1@1-99@1".
FieldRef ref(std::string_view text);
std::vector<FieldRef> refs(std::initializer_list<std::string_view> texts);

using Lines = std::vector<std::string>;

struct Validation {
    /// Each occurrence is written as "/Main/Row/Amount 1 2 1", with "d3" after it for a delivery index.
    std::vector<std::pair<std::string, std::string>> values;
    PruefParameter parameters;
    ApplicationConditions conditions;
    RecordingLogger logger;
    /// The message of each finding of the last run.
    Lines texts;
    const IMetaDataValidierung* form = &meta();

    /// Answers each finding as its number and occurrence.
    Lines run(const std::function<void(MainValidatorController&)>& rules = [](MainValidatorController&) {});
};

}  // namespace vestrarules_54_0::ledger
