// Compares a verifier's answers with a table of cases. Ids are written as the numbers that the error catalogue has.
// For tests; any thread may call it.
#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "rulesruntime/formal/verifiers/predefined_type_binding.h"

namespace vestrarules_54_0 {

struct AnswerCases {
    int id;
    std::initializer_list<std::string_view> values;
};

inline void expectAnswers(std::string_view typeName, std::initializer_list<AnswerCases> table,
                          const IDefdatenSteuernummer* defdaten = nullptr) {
    for (const AnswerCases& row : table) {
        for (const std::string_view value : row.values) {
            EXPECT_EQ(static_cast<int>(getVerifier(typeName).validate(value, defdaten)), row.id)
                << typeName << " '" << value << "'";
        }
    }
}

}  // namespace vestrarules_54_0
