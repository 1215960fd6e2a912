// The exception of utility operations that fail with a result code of the host's numbering.
// A value that owns its message.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "util/error_code.h"

namespace tesk::exception {

class TeskException : public std::exception {
public:
    TeskException(TeskErrorCode errorCode, std::string message) : errorCode_(errorCode), message_(std::move(message)) {}
    /// A null pointer gives the empty message.
    TeskException(TeskErrorCode errorCode, const char* message)
        : TeskException(errorCode, std::string(message != nullptr ? message : "")) {}
    explicit TeskException(std::string message) : TeskException(TESK_GLOBAL_UNKNOWN, std::move(message)) {}
    explicit TeskException(const char* message) : TeskException(TESK_GLOBAL_UNKNOWN, message) {}

    [[nodiscard]] TeskErrorCode getErrorCode() const noexcept { return errorCode_; }
    [[nodiscard]] const std::string& getMessage() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    TeskErrorCode errorCode_;
    std::string message_;
};

}  // namespace tesk::exception
