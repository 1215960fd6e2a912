// Who a partner is: the group "Bet" with which the SE, the AVSE and the ER begin.
// Each of them must name the partner and the tax office, and what the AVSE and the ER say must agree with the SE.
#pragma once

#include <string_view>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

/// Every instance of the annex must hold the field. The demand ends the message "Wird eine Anlage … erklärt, muss ".
void requirePartnerDatum(const Section& annex, int number, FieldKey field, std::string_view demand);
void requirePartnerName(const Section& annex, int number, FieldKey field);
void requirePartnerTaxOffice(const Section& annex, int number, FieldKey field);

/// The fields in which an annex repeats the SE's, with the numbers of their rules.
struct RepeatedPartnerData {
    struct Required {
        FieldKey field;
        int missing;
        int differs;
    };
    struct Optional {
        FieldKey field;
        int differs;
    };

    Required name;
    Optional taxNumber;
    Required taxOffice;
    Optional taxId;
};

void repeatedPartnerData(const Section& annex, const RepeatedPartnerData& data);

}  // namespace tesk_e77_2025::rules
