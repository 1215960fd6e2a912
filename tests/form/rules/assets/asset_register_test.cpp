/*
 * Tests the rules of the asset register by starting from a complete, consistent set of values and
 * changing a few at a time. The cases are written for the AVEÜR; helpers translate their values
 * and expected findings to the second partner's AVSE, so one table covers both annexes. The
 * amounts of the base set are linked by sums and by a roll-forward of book values, so a change to
 * one usually calls for a change to others. Separate tests at the end cover what differs between
 * the annexes and the wording of messages.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "form/kv_validator_tesk_e77_2025.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

// One amount column of an asset class: the field in the rows, the field for their total, and the
// amount put into both rows.
struct Column {
    FieldKey item;
    FieldKey total;
    int eurosPerRow;
};

// Builds one asset class with two identical rows and matching totals. With 5000 euros per row,
// both rows hold "5000,00" and the total "10000,00". Since the rows are equal, a case can change
// one of them and leave the other as a correct neighbour.
Values twoAssets(FieldKey designation, FieldKey acquisitionDate, std::initializer_list<Column> columns) {
    Values values;
    for (const int row : {1, 2}) {
        values.push_back({designation, "Anlagegut", row});
        // A class without an acquisition date passes an empty key, as the one starting at E6007381
        // does.
        if (acquisitionDate) {
            values.push_back({acquisitionDate, "31.12.2025", row});
        }
        for (const Column& column : columns) {
            values.push_back({column.item, std::to_string(column.eurosPerRow) + ",00", row});
        }
    }
    // Totals are entered once, without a row, after the items.
    for (const Column& column : columns) {
        values.push_back({column.total, std::to_string(2 * column.eurosPerRow) + ",00"});
    }
    return values;
}

/// A consistent AVEÜR that uses every field.
Values fullRegister() {
    // The first vehicle is marked "2" and the second "1", and the summary "1" agrees with the
    // second. The electric vehicle cases change these three values.
    const Values electricVehicles{{E6007327, "2"}, {E6007327, "1", 2}, {E6007328, "1"}};
    // Start value less dissolution gives the residual value: 400 - 100 = 300, 150 - 50 = 100 and
    // 40 - 20 = 20. The oldest pool has no residual field, so its 10,00 must be dissolved in full.
    const Values earlierPools{
        {E6017391, "500,00"}, {E6017392, "400,00"}, {E6017393, "100,00"}, {E6017394, "300,00"},
        {E6017395, "250,00"}, {E6017396, "150,00"}, {E6017397, "50,00"},  {E6017398, "100,00"},
        {E6017400, "100,00"}, {E6017401, "40,00"},  {E6017402, "20,00"},  {E6017403, "20,00"},
        {E6017404, "50,00"},  {E6017405, "10,00"},  {E6017406, "10,00"},
    };
    // The 300,00 are made up of 120,00 from the two rows of E6007385 and the dissolutions of the
    // older pools, 100 + 50 + 20 + 10. A case that drops the last of these must lower the total to
    // 290,00.
    const Values overallTotals{{E6007071, "400,00"}, {E6007371, "120,00"}, {E6007372, "600,00"}, {E6017399, "300,00"}};
    // In each row the last amount follows from the others. For most classes it is opening value
    // plus additions less the deductions: 1000 + 300 - 7 = 1293, or 1000 + 300 - 20 - 100 - 7 =
    // 1173. The class at E6007381 has no opening value, so 300 - 60 = 240, and the last one starts
    // from its cost: 5000 + 300 - 7 = 5293.
    return electricVehicles + earlierPools + overallTotals
        + twoAssets(E6007011, E6007024,
                    {{E6007012, E6007013, 5000}, {E6007014, E6007015, 1000}, {E6007016, E6007017, 300},
                     {E6007020, E6007021, 7}, {E6007022, E6007023, 1293}})
        + twoAssets(E6007031, E6007046,
                    {{E6007032, E6007033, 5000}, {E6007034, E6007035, 1000}, {E6007036, E6007037, 300},
                     {E6007044, E6007045, 20}, {E6007038, E6007039, 100}, {E6007040, E6007041, 7},
                     {E6007042, E6007043, 1173}})
        + twoAssets(E6007051, E6007064,
                    {{E6007052, E6007053, 5000}, {E6007054, E6007055, 1000}, {E6007056, E6007057, 300},
                     {E6007058, E6007059, 100}, {E6007060, E6007061, 7}, {E6007062, E6007063, 1193}})
        + twoAssets(E6007111, E6007124,
                    {{E6007112, E6007113, 5000}, {E6007114, E6007115, 1000}, {E6007116, E6007117, 300},
                     {E6007120, E6007121, 7}, {E6007122, E6007123, 1293}})
        + twoAssets(E6007131, E6007144,
                    {{E6007132, E6007133, 5000}, {E6007134, E6007135, 1000}, {E6007136, E6007137, 300},
                     {E6007138, E6007139, 100}, {E6007140, E6007141, 7}, {E6007142, E6007143, 1193}})
        + twoAssets(E6007244, E6007258,
                    {{E6007245, E6007224, 5000}, {E6007246, E6007225, 1000}, {E6007247, E6007226, 300},
                     {E6007248, E6007227, 100}, {E6007249, E6007228, 7}, {E6007250, E6007229, 1193}})
        + twoAssets(E6007311, E6007326,
                    {{E6007312, E6007313, 5000}, {E6007314, E6007315, 1000}, {E6007316, E6007317, 300},
                     {E6007318, E6007319, 20}, {E6007320, E6007321, 100}, {E6007322, E6007323, 7},
                     {E6007324, E6007325, 1173}})
        + twoAssets(E6007331, E6007346,
                    {{E6007332, E6007333, 5000}, {E6007334, E6007335, 1000}, {E6007336, E6007337, 300},
                     {E6007338, E6007339, 20}, {E6007340, E6007341, 100}, {E6007342, E6007343, 7},
                     {E6007344, E6007345, 1173}})
        + twoAssets(E6007351, E6007366,
                    {{E6007352, E6007353, 5000}, {E6007354, E6007355, 1000}, {E6007356, E6007357, 300},
                     {E6007358, E6007359, 20}, {E6007360, E6007361, 100}, {E6007362, E6007363, 7},
                     {E6007364, E6007365, 1173}})
        + twoAssets(E6007381, {},
                    {{E6007384, E6007393, 300}, {E6007385, E6007394, 60}, {E6007386, E6007395, 240}})
        + twoAssets(E6007411, E6007425,
                    {{E6007412, E6007413, 5000}, {E6007414, E6007415, 1000}, {E6007416, E6007417, 300},
                     {E6007420, E6007421, 7}, {E6007422, E6007423, 1293}})
        + twoAssets(E6007431, E6007444,
                    {{E6007432, E6007433, 5000}, {E6007434, E6007435, 1000}, {E6007436, E6007437, 300},
                     {E6007440, E6007441, 7}, {E6007442, E6007443, 1293}})
        + twoAssets(E6007511, E6007520,
                    {{E6007512, E6007513, 5000}, {E6007514, E6007515, 300}, {E6007516, E6007517, 7},
                     {E6007518, E6007519, 5293}});
}

/// Moves the AVEÜR's values into the second partner's AVSE, whose keys begin with "E65" for "E60".
Values inAvse(Values values) {
    // Built once and kept, as this helper runs for every case and needs the validator only for its
    // metadata.
    static const KVValidator_tesk_e77_2025 validator;
    const auto& meta = validator.getMetaDatenartVZApp().getValidierung();
    for (Value& value : values) {
        const auto& field = meta.getElement(value.field);
        // Values from other form parts stay where they are. The period fields E6000302 and
        // E6000303, for example, are used unchanged in both annexes.
        if (field.formPart->path == "/AVEUER") {
            // E6007011 becomes E6507011. The lookup goes by name, so every AVEÜR field used in a
            // case needs a counterpart with the same last five digits.
            const auto& twin = meta.getElement(std::string(field.name).replace(0, 3, "E65"));
            // The key is shifted by the distance between the two elements, which keeps the rest of
            // it as it was.
            value.field.number += static_cast<std::int32_t>(twin.id - field.id);
            // Instance 2 shows that the rules work beyond the first partner, whose AVSE holds no
            // assets here.
            value.instance = 2;
        }
    }
    return values;
}

// Translates expected findings in the same way as the values. "606500 E6007011 row 2" becomes
// "656500 E6507011 row 2 instance 2".
Findings inAvse(Findings findings) {
    for (std::string& finding : findings) {
        // Findings of the formal check start with a name such as "datumFormatFalsch", which is the
        // same in both annexes and must stay.
        if (finding.starts_with("60")) {
            finding.replace(0, 2, "65");
        }
        // Each finding must name an E60 field: if none is found, replace throws std::out_of_range
        // and the test fails.
        finding.replace(finding.find("E60"), 3, "E65").append(" instance 2");
    }
    return findings;
}

// Both partners get an AVSE with its key and two further entries, so that the annex exists for
// them before assets are added. In these values the third item is the row and the fourth the
// instance.
Values twoPartners() {
    Values values = minimalPartnership();
    for (const int partner : {1, 2}) {
        values = values + minimalPartner(partner)
                 + Values{{Beteiligter_0, std::to_string(partner), 1, partner},
                          {E6500001, "Muster", 1, partner},
                          {E6500003, "9181", 1, partner}};
    }
    return values;
}

/// The cases are written for the AVEÜR, and must hold in the AVSE as well.
void expectInBothAnnexes(const Values& consistent, std::initializer_list<RuleCase> cases) {
    // Confines the comparison to the two asset annexes, so findings the changes cause elsewhere,
    // such as in the EÜR, do not disturb it.
    const Run run{.within = {"/AVEUER", "/AVSE"}};
    const Values partialIncomeCorrection{{E6006902, "0,00"}};
    expectFindings(minimalReturn() + partialIncomeCorrection + consistent, cases, run);

    const Values partnership = twoPartners() + inAvse(consistent);
    // The unchanged data must be free of findings first; otherwise a finding in a case could not
    // be put down to its change.
    EXPECT_EQ(findingsOf(partnership, run), Findings()) << "AVSE without a change";
    for (const RuleCase& ruleCase : cases) {
        // Changes are appended to the base values and rely on the later entry for a field and row
        // taking effect. An empty text therefore removes a value.
        EXPECT_EQ(findingsOf(partnership + inAvse(ruleCase.changes), run), inAvse(ruleCase.findings))
            << "AVSE: " << ruleCase.name;
    }
}

TEST(AssetRegister, RowHasDesignationAndValues) {
    // Rows 1 and 2 are filled, so a change in row 3 starts a new, otherwise empty row. The last
    // case shows that an impossible date counts as present: it yields the format error but no
    // complaint about a lone designation.
    expectInBothAnnexes(fullRegister(), {
        {"no designation", {{E6007011, "", 2}}, {"606500 E6007011 row 2"}},
        {"only a designation", {{E6007381, "Regal", 3}}, {"606514 E6007381 row 3"}},
        {"only a date", {{E6007258, "01.03.2025", 3}}, {"606515 E6007244 row 3"}},
        {"a date is a value", {{E6007244, "Lizenz", 3}, {E6007258, "01.03.2025", 3}}, {}},
        {"a faulty value is not a missing one", {{E6007244, "Lizenz", 3}, {E6007258, "31.02.2025", 3}},
         {"datumFormatFalsch E6007258 row 3"}},
    });
}

TEST(AssetRegister, ColumnHasTheTotalOfItsItems) {
    // In the signed case both sums still hold: -100 + 300 = 200 and 893 + 1293 = 2186, and the row
    // itself gives 1000 - 100 - 7 = 893. The last case fixes the order of findings. Its end total
    // 2486 fits 2100 + 600 - 200 - 14, so it disagrees with the items but not with the
    // roll-forward.
    expectInBothAnnexes(fullRegister(), {
        {"missing total", {{E6007224, ""}}, {"607861 E6007224"}},
        {"off by a cent", {{E6007412, "5000,01", 2}}, {"607807 E6007413"}},
        {"a total needs no items", {{E6007012, ""}, {E6007012, "", 2}}, {}},
        {"signed items", {{E6007436, "-100,00"}, {E6007442, "893,00"}, {E6007437, "200,00"}, {E6007443, "2186,00"}},
         {}},
        {"missing totals come first, and the cost is compared late",
         {{E6007032, "1,00"}, {E6007035, "2100,00"}, {E6007045, ""}, {E6007043, "2486,00"}},
         {"606778 E6007045", "607712 E6007035", "607716 E6007043", "607717 E6007033"}},
    });
}

TEST(AssetRegister, OverallTotalsAddUpTheClasses) {
    // The wrong totals are short by exactly one class total: 200,00, 40,00, 200,00 and 120,00. A
    // rule that forgot one of its parts would accept such a value.
    expectInBothAnnexes(fullRegister(), {
        {"missing", {{E6007071, ""}, {E6007371, ""}, {E6007372, ""}, {E6017399, ""}},
         {"606951 E6007071", "606955 E6007371", "606957 E6007372", "609005 E6017399"}},
        {"wrong", {{E6007071, "200,00"}, {E6007371, "80,00"}, {E6007372, "400,00"}, {E6017399, "180,00"}},
         {"607840 E6007071", "607834 E6007371", "607837 E6007372", "606960 E6017399"}},
    });
    // Run on an empty register, where an overall total of 0,00 is still reported because there is
    // nothing it could sum up.
    expectInBothAnnexes({}, {
        {"without parts", {{E6007071, "0,00"}, {E6007371, "0,00"}, {E6007372, "0,00"}, {E6017399, "0,00"}},
         {"606952 E6007071", "606956 E6007371", "606958 E6007372", "609006 E6017399"}},
    });
}

TEST(AssetRegister, BookValueRollsForward) {
    // Rows and totals are checked separately. In the first case 1172,99 and 1173,01 add up to the
    // correct 2346,00, so the column total is silent and only the rows report. In the negative
    // case the row gives 1000 - 3000 - 20 - 100 - 7 = -2127 and the totals give -954; both are
    // reported as negative and not also as a mismatch.
    expectInBothAnnexes(fullRegister(), {
        {"two rows whose errors cancel out", {{E6007042, "1172,99"}, {E6007042, "1173,01", 2}},
         {"608110 E6007042", "608110 E6007042 row 2"}},
        {"a row without end value", {{E6007122, "", 2}}, {"607736 E6007123", "609535 E6007122 row 2"}},
        {"current assets start from their cost", {{E6007512, "4000,00"}, {E6007513, "9000,00"}},
         {"608180 E6007518", "608080 E6007519"}},
        {"a negative result is not also a wrong one", {{E6007356, "-3000,00"}, {E6007357, "-2700,00"}},
         {"608163 E6007364", "608063 E6007365"}},
    });
    // These cases set totals without rows to find out when a comparison takes place. An opening
    // value or additions are enough as a basis, even if the result is 0: 100 - 100 against 5,00 is
    // reported. With an end value or deductions alone, other rules report the missing basis.
    expectInBothAnnexes({}, {
        {"a result of 0 is compared", {{E6007015, "100,00"}, {E6007021, "100,00"}, {E6007023, "5,00"}},
         {"608006 E6007023"}},
        {"additions are a basis", {{E6007017, "100,00"}, {E6007023, "100,00"}}, {}},
        {"nothing is compared without a basis", {{E6007023, "5,00"}}, {"609502 E6007023"}},
        {"deductions without a basis", {{E6007021, "5,00"}, {E6007023, "0,00"}},
         {"609502 E6007023", "608008 E6007023"}},
        {"a lone deduction in the totals", {{E6007021, "5,00"}}, {"609501 E6007023"}},
        {"a lone deduction in a row", {{E6007011, "Acker"}, {E6007020, "5,00"}},
         {"606708 E6007021", "609529 E6007022", "609530 E6007022"}},
    });
}

TEST(AssetRegister, PoolsAreDissolvedOverFiveYears) {
    // The first case leaves the residual values too high, for instance 400,00 where 400 - 100
    // gives 300. In the second, 99,99 is one cent less than the 100,00 dissolved. Cases without
    // the last dissolution lower the overall total from 300,00 to 290,00, so that its own rule
    // stays quiet.
    expectInBothAnnexes(fullRegister(), {
        {"wrong residual values", {{E6017394, "400,00"}, {E6017398, "150,00"}, {E6017403, "40,00"}},
         {"608068 E6017394", "608071 E6017398", "606836 E6017403"}},
        {"more dissolved than there was", {{E6017392, "99,99"}}, {"608090 E6017394"}},
        {"only a dissolution amount", {{E6017396, ""}, {E6017398, ""}}, {"609007 E6017398", "609008 E6017398"}},
        {"a remainder after five years", {{E6017405, "10,01"}}, {"606959 E6017406"}},
        {"the oldest without start value", {{E6017405, ""}}, {"609003 E6017406"}},
        {"the oldest is not dissolved", {{E6017406, ""}, {E6017399, "290,00"}}, {"609004 E6017406"}},
        {"nothing left to dissolve", {{E6017405, "0,00"}, {E6017406, ""}, {E6017399, "290,00"}}, {}},
        {"nothing dissolved", {{E6017405, ""}, {E6017406, "0,00"}, {E6017399, "290,00"}}, {}},
    });
}

TEST(AssetRegister, AssetsAreAcquiredWithinThePeriod) {
    // The tax year is the limit until a deviating period is given; then its last day, 31.05.2026,
    // still counts as inside. With only a beginning or only an end the date is not reported here.
    expectInBothAnnexes(fullRegister(), {
        {"after the tax year", {{E6007520, "01.01.2026", 2}}, {"608183 E6007520 row 2"}},
        {"on the last day of a deviating period",
         {{E6000302, "01.06."}, {E6000303, "31.05.2026"}, {E6007326, "31.05.2026"}}, {}},
        {"on the day after it", {{E6000302, "01.06."}, {E6000303, "31.05.2026"}, {E6007326, "01.06.2026"}},
         {"608200 E6007326"}},
        {"a period without beginning", {{E6000303, "31.05.2026"}, {E6007326, "01.06.2026"}}, {}},
        {"a period without end", {{E6000302, "01.06."}, {E6007326, "01.06.2026"}}, {}},
    });
}

TEST(AssetRegister, ElectricVehiclesAreMarked) {
    // The summary has to be "1" if at least one vehicle is marked "1" and "2" if none is. The base
    // has its "1" in row 2, so setting that row to "2" turns the summary into a false claim.
    expectInBothAnnexes(fullRegister(), {
        {"an unmarked vehicle", {{E6007327, ""}}, {"607729 E6007327"}},
        {"no summary", {{E6007328, ""}}, {"607780 E6007328"}},
        {"the summary denies one", {{E6007328, "2"}}, {"607790 E6007328"}},
        {"the summary claims one", {{E6007327, "2", 2}}, {"607790 E6007328"}},
        {"there is none", {{E6007327, "2", 2}, {E6007328, "2"}}, {}},
    });
}

// The shared table cannot hold this case, since the two annexes report it at different levels and
// in a different order. The test therefore validates directly and compares full rule paths.
TEST(AssetRegister, AnnexesDifferInWhereAndHowTheyReportALoneMark) {
    // A mark and a summary with no other detail of a vehicle.
    const Values loneMark{{E6007327, "2"}, {E6007328, "2"}};
    const auto findings = validate(twoPartners() + loneMark + inAvse(loneMark), {.within = {"/AVEUER", "/AVSE"}});
    Findings names;
    std::ranges::transform(findings, std::back_inserter(names), [](const auto& finding) { return finding.ruleName; });
    // ASSERT stops the test here if the list differs, because the lines below pick findings by
    // position.
    ASSERT_EQ(names, (Findings{
        "/AVEUER/Bewegliche_WG/KFZ/Einz/Euer_606507", "/AVEUER/Bewegliche_WG/KFZ/Einz/Euer_607729",
        "/AVSE/Bewegliche_WG/KFZ/AVSE_657729", "/AVSE/Bewegliche_WG/KFZ/Einz/AVSE_656507",
    }));
    EXPECT_EQ(findings[1].text,
              "Die Einzelangaben zu einem Kfz (Zeilen 40 bis 46) und zu Zeile 47 wurden nicht gemeinsam angegeben.");
    EXPECT_EQ(findings[2].text,
              "Die Angaben zu einem Kfz (Zeilen 43 bis 49) und zu Zeile 50 wurden nicht gemeinsam angegeben.");
}

TEST(AssetRegister, MessagesNameTheClassAndTheCalculation) {
    // Takes the first finding in the AVEÜR. If there is none, at() throws and the test fails
    // instead of reading past the end.
    const auto messageAfter = [](const Values& values) {
        return validate(minimalReturn() + values, {.within = {"/AVEUER"}}).at(0).text;
    };
    EXPECT_EQ(messageAfter({{E6007111, "Flur"}, {E6007112, "1,00"}}),
              "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewerte "
              "wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewerte) wurde jedoch "
              "nicht angegeben.");
    // There is no opening value, so additions of -1,00 alone make the computed end value negative.
    // That brings up this message and not the one about a mismatch.
    EXPECT_EQ(messageAfter({{E6007417, "-1,00"}, {E6007423, "0,00"}}),
              "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an "
              "Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen (Buchwert zu Beginn des "
              "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)), ergibt einen negativen Wert. "
              "Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
              "Eintragungen.");
    // An opening value of 1,00 with no movements gives 1,00, which the entered 0,00 does not
    // match.
    EXPECT_EQ(messageAfter({{E6007115, "1,00"}, {E6007123, "0,00"}}),
              "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
              "des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn "
              "des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe)).");
}

}  // namespace
}  // namespace tesk_e77_2025::test
