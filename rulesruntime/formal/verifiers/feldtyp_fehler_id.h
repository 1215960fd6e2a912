// The answers of the verifiers: a block of a hundred ids for each kind of check. Together with the type's error key an
// id selects the text of the formal error. Plain values.
#pragma once

#include <cstdint>

namespace vestrarules_54_0 {

enum class FeldtypFehlerId : std::int32_t {
    None = 0,

    BicForm = 101,
    BicCountry = 102,

    BufaNrForm = 201,
    BufaNrUnknown = 202,

    Bundessteuernummer = 301,

    Datum = 401,

    EMail = 501,

    IbanForm = 601,
    IbanCountry = 602,
    IbanStructure = 603,
    IbanCheckDigits = 604,

    IdNrForm = 701,
    IdNrRepetition = 702,
    IdNrLength = 703,
    IdNrCheckDigit = 704,
    IdNrTestNumber = 705,

    Laenderkuerzel = 801,

    UStIdNrForm = 901,
    UStIdNrGermanLength = 902,
    UStIdNrTooShort = 903,
    UStIdNrTooLong = 904,
    UStIdNrInvalid = 905,

    SteuernummerForm = 1001,
    SteuernummerTaxOffice = 1002,
    SteuernummerDistrict = 1003,
    SteuernummerExcluded = 1004,
    SteuernummerCheckDigit = 1005,

    DeutscheUStIdNrLength = 1101,
    DeutscheUStIdNrForm = 1102,
    DeutscheUStIdNrInvalid = 1103,

    EWAzForm = 1601,
    EWAzTaxOffice = 1602,
    EWAzCheckDigit = 1603,
    EWAzMarker = 1606,

    WIdNrForm = 1701,
    WIdNrInvalid = 1702,

    StrafAzForm = 1801,
    StrafAzCheckDigit = 1802,
    StrafAzTaxOffice = 1803,

    WIdNrUForm = 1901,
    WIdNrUInvalid = 1902,

    IbanInternationalForm = 2001,
    IbanInternationalStructure = 2002,
    IbanInternationalCheckDigits = 2003,
};

}  // namespace vestrarules_54_0
