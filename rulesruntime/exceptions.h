// The exceptions by which reading a payload and running the rules fail.
// Plain values.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vestrarules_54_0 {

/// A message, and the form that it concerns where that is known.
class VestraRulesException : public std::runtime_error {
public:
    explicit VestraRulesException(const std::string& message, std::string anwendung = {}, std::string appVersion = {},
                                  std::string datenart = {})
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          appVersion_(std::move(appVersion)),
          datenart_(std::move(datenart)) {}

    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

class XMLException : public VestraRulesException {
public:
    using VestraRulesException::VestraRulesException;
};

class ValidatorException : public VestraRulesException {
public:
    using VestraRulesException::VestraRulesException;
};

}  // namespace vestrarules_54_0
