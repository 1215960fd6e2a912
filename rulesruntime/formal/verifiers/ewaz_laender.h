// What each Land prescribes for the file number of a unit-value assessment (Einheitswert-Aktenzeichen).
// Constant data; any thread may read it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vestrarules_54_0 {

/// How the check digit is computed.
enum class EWAzCheck { Weights7To2 = 0, Luhn = 1, Weights137 = 2, Steuernummer = 3, Nrw = 4 };

struct EWAzLand {
    std::string_view code;
    /// What all the Land's tax office numbers begin with: its Bundeslandnummer, or one digit where it has several.
    int key;
    std::size_t length;
    /// The fifth digit of the internal form.
    char marker;
    /// How many digits of the tax office number the presentation form shows.
    std::size_t shownOfficeDigits;
    EWAzCheck check;
    /// The presentation form, as `expandPseudoRegex` reads it.
    std::string_view mask;
};

inline constexpr std::string_view kEWAzMask1 = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
inline constexpr std::string_view kEWAzMask2 =
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
inline constexpr std::string_view kEWAzMask3 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
inline constexpr std::string_view kEWAzMask4 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
inline constexpr std::string_view kEWAzMask5 = "ZZ-ZZZ-ZZZZZ@BB";
inline constexpr std::string_view kEWAzMask6 = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";

inline constexpr auto kEWAzLaender = std::to_array<EWAzLand>({
    {"BW", 28, 19, '4', 2, EWAzCheck::Luhn, kEWAzMask2},
    {"BY", 9, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"BE", 11, 13, '0', 2, EWAzCheck::Steuernummer, kEWAzMask5},
    {"BB", 30, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"HB", 24, 13, '0', 2, EWAzCheck::Steuernummer, kEWAzMask5},
    {"HH", 22, 13, '0', 2, EWAzCheck::Steuernummer, kEWAzMask5},
    {"HE", 26, 19, '4', 2, EWAzCheck::Luhn, kEWAzMask4},
    {"MV", 40, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"NI", 23, 19, '4', 2, EWAzCheck::Weights137, kEWAzMask3},
    {"NW", 5, 15, '5', 3, EWAzCheck::Nrw, kEWAzMask6},
    {"RP", 27, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"SL", 10, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"SN", 32, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"ST", 31, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
    {"SH", 21, 13, '0', 2, EWAzCheck::Steuernummer, kEWAzMask5},
    {"TH", 41, 19, '4', 3, EWAzCheck::Weights7To2, kEWAzMask1},
});

struct TaxOfficeRange {
    int first;
    int last;
};

/// The tax offices that are accepted without asking the host.
inline constexpr auto kEWAzTaxOffices = std::to_array<TaxOfficeRange>({
    {1010, 1010}, {1055, 1055}, {1060, 1060}, {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192}, {2216, 2216}, {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361},
    {2363, 2370}, {2375, 2376}, {2378, 2379}, {2388, 2388}, {2457, 2457}, {2477, 2477}, {2601, 2647}, {2701, 2702},
    {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735, 2735}, {2740, 2744},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874, 2874},
    {2876, 2891}, {2899, 2899}, {3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}, {3102, 3103},
    {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}, {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214},
    {3217, 3218}, {3220, 3220}, {3222, 3224}, {3227, 3228}, {3232, 3232}, {3236, 3239}, {4072, 4072}, {4075, 4075},
    {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090}, {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162},
    {4165, 4166}, {4171, 4171}, {5101, 5183}, {5201, 5283}, {5301, 5384}, {9102, 9115}, {9117, 9117}, {9119, 9119},
    {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134}, {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159},
    {9161, 9163}, {9168, 9171}, {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235},
    {9241, 9241}, {9244, 9244}, {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259},
});

}  // namespace vestrarules_54_0
