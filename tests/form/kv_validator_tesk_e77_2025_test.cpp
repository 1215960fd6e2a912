/*
 * Exercises the validator through its outer surface: how a failure in the data reaches logger and
 * caller, and how exported objects are created and released. The first test feeds in data that
 * fails when its values are walked. The second holds two validators at once and releases one to
 * see that the other still answers.
 */
#include "form/kv_validator_tesk_e77_2025.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "form/meta_tesk_e77_2025.h"
#include "rulesruntime/daten.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/pruef_parameter.h"
#include "tests/rulesruntime/recording_logger.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;
using testing::ElementsAre;

/// Data that throws as soon as its values are walked.
template <class Failure>
class BrokenDaten final : public IDaten {
public:
    explicit BrokenDaten(Failure failure) : failure_(std::move(failure)) {}

    std::string_view getWert(const IIdentifier&) const override { return {}; }
    std::string getIdentifierText(const IIdentifier&) const override { return {}; }
    // The throw copies the member with its static type, so a std::out_of_range arrives as such and
    // an int as an int. That takes the validator through both its handlers, with and without a
    // message.
    std::unique_ptr<IDatenIterator> createIterator() const override { throw failure_; }

private:
    Failure failure_;
};

void check(const IDaten& daten, ILogger& logger) {
    ErgebnisFacade results;
    KVValidator_tesk_e77_2025().checkAll(daten, {}, results, PruefParameter(), logger);
}

TEST(EntryObject, AnExceptionIsLoggedOnceAndPassesOnUnchanged) {
    RecordingLogger logger;
    // The template argument is deduced from the constructor argument, here std::out_of_range and
    // below int.
    EXPECT_THROW(check(BrokenDaten(std::out_of_range("kaputt")), logger), std::out_of_range);
    EXPECT_THROW(check(BrokenDaten(42), logger), int);
    EXPECT_THAT(logger.lines, ElementsAre("error: Unerwarteter Fehler in Validator_tesk_e77_2025::checkAll(): kaputt",
                                          "error: Unbekannte exception in Validator_tesk_e77_2025::checkAll()."));
}

TEST(EntryObject, TheExportsCreateAndReleaseObjectsThatShareTheMetaData) {
    using Owner = std::unique_ptr<const KVValidator_tesk_e77_2025, decltype(&ReleaseKVValidator_tesk_e77_2025)>;
    // The release function is the deleter, so objects go back through the export that matches
    // their creation.
    const Owner first(ErzeugeKVValidator_tesk_e77_2025(), ReleaseKVValidator_tesk_e77_2025);
    Owner second(ErzeugeKVValidator_tesk_e77_2025(), ReleaseKVValidator_tesk_e77_2025);
    EXPECT_NE(first, second);
    EXPECT_EQ(&second->getMetaDatenartVZApp(), &Meta_tesk_e77_2025::getInstance());

    // Releasing the second object and then a null pointer must leave the first one usable.
    second.reset();
    ReleaseKVValidator_tesk_e77_2025(nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(first->getProperty("Datenart")), "E77");
    EXPECT_EQ(first->getMetaDatenartVZApp().getName(), "tesk_E77_2025_54.0.1");
}

}  // namespace
}  // namespace tesk_e77_2025
