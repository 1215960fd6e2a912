/*
 * Delivery numbers from outside are mapped to consecutive internal numbers and back, on a form of
 * three annexes. Without an index field a delivery is known by its external number; with one, by
 * the value of that field. Registering values and asking for an internal number both can add a
 * delivery, so the order of the calls determines the numbers.
 */
#include "rulesruntime/usb_number_map.h"

#include <array>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rulesruntime/internal_identifier.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::array kFields{MetaFeldSatz{"Nr", "/SE/Nr"}, MetaFeldSatz{"Name", "/SE/Name"},
                             MetaFeldSatz{"Betrag", "/ER/Betrag"}, MetaFeldSatz{"Zins", "/SZ/Zins"}};

struct Form {
    explicit Form(std::string_view usbIndexFeld)
        : groups{{{.pfadName = "/ER", .maxUsb = 99},
                  {.pfadName = "/SE", .maxUsb = 99, .usbIndexFeld = usbIndexFeld},
                  {.pfadName = "/SZ"}}} {}

    RtInternalIdentifier at(std::string_view name, std::int32_t lieferung, std::int32_t instance = 1) const {
        return {meta.getValidierung().getElement(name), lieferung, {instance, 1}};
    }

    // The order of these members matters: meta is built from groups, and map from meta.
    std::array<MetaContainerSatz, 3> groups;
    MetaDatenartVZApp meta{{}, kFields, groups};
    UsbNumberMap map{meta.getValidierung()};
};

TEST(UsbNumberMap, NumbersDeliveriesInTheOrderMetAcrossAnnexes) {
    Form form("");
    form.map.registerValue(form.at("Name", 7), "a");
    form.map.registerValue(form.at("Name", 3), "b");

    EXPECT_EQ(form.map.internalOf(form.at("Name", 7)), 1);
    EXPECT_EQ(form.map.internalOf(form.at("Betrag", 3)), 2);
    // Delivery 9 was not registered and gets the next number when it is asked for.
    EXPECT_EQ(form.map.internalOf(form.at("Betrag", 9)), 3);
    // /SZ sets no maxUsb, so its number passes through unchanged.
    EXPECT_EQ(form.map.internalOf(form.at("Zins", 7)), 7);
    EXPECT_EQ(form.map.internalOf(form.at("Name", IndexCode::kNone)), IndexCode::kNone);
    EXPECT_EQ(form.map.externalOf(form.at("Name", 2)), 3);
    // Number 5 has not been given out, and the two functions answer with different defaults, 1 and
    // "0".
    EXPECT_EQ(form.map.toExternal("SE", 5), 1);
    EXPECT_EQ(form.map.externalText(3), "9");
    EXPECT_EQ(form.map.externalText(5), "0");
    EXPECT_FALSE(form.map.hasConflict());
}

TEST(UsbNumberMap, IdentifiesDeliveriesByTheirIndexField) {
    Form form("/SE/Nr");
    form.map.registerValue(form.at("Name", 1), "not a number");
    form.map.registerValue(form.at("Nr", 1), "40");
    // Instance 2 repeats the index value 40, so external delivery 5 joins internal delivery 1. The
    // way back then depends on the instance: internal 1 is external 5 for instance 2.
    form.map.registerValue(form.at("Nr", 5, 2), "40");

    EXPECT_EQ(form.map.internalOf(form.at("Name", 5, 2)), 1);
    EXPECT_EQ(form.map.externalOf(form.at("Name", 1, 2)), 5);
    EXPECT_EQ(form.map.externalText(1), "40");
    EXPECT_FALSE(form.map.hasConflict());

    // Here instance 1 claims 40 a second time, under another external number. That is a conflict,
    // and delivery 2 gets a number of its own.
    form.map.registerValue(form.at("Nr", 2), "40");
    EXPECT_TRUE(form.map.hasConflict());
    EXPECT_EQ(form.map.internalOf(form.at("Name", 2)), 2);
    // The index field must be numeric, whereas the text "not a number" in Name was accepted.
    EXPECT_THROW(form.map.registerValue(form.at("Nr", 3), "x"), boost::bad_lexical_cast);
}

TEST(UsbNumberMap, ADeliveryWithoutItsIndexFieldIsAConflict) {
    Form form("/SE/Nr");
    EXPECT_EQ(form.map.internalOf(form.at("Name", 4)), 1);
    EXPECT_TRUE(form.map.hasConflict());
}

}  // namespace
}  // namespace vestrarules_54_0
