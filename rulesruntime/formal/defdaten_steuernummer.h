// What the host knows of tax offices and tax numbers, as the verifiers of the predefined field types ask for it.
// The caller of a validation owns the definitions. An implementation may refill one answer object for each question,
// so it serves one thread, and a reference is valid only until the same operation is asked again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

/// How one Land writes its tax numbers. The four texts are also read, unescaped, as parts of a regular expression.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the last digits of the four-digit tax office number are shown.
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenZusatz() const = 0;
    /// The digits of the distinguishing number, without the check digit.
    virtual int getStellenUnterscheidung() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrennerNachFinanzamt() const = 0;
    virtual const std::string& getTrennerNachBezirk() const = 0;
    virtual const std::string& getTrennerVorPruefziffer() const = 0;
};

/// How the check digit of a tax number is computed.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW". Under any other name
    /// no check digit is right.
    virtual const std::string& getVerfahren() const = 0;
    /// One factor for each of the twelve digits before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// At most twelve; only the "2er-Verfahren" reads them.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// `land` is the two-digit Bundeslandnummer, `bufaNr` the four-digit tax office number that begins with it.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    /// Throws `std::runtime_error` for a Land that is not defined.
    virtual const IFormatierung& getFormatierung(int land) const = 0;
    virtual bool isValidBufaNr(int bufaNr) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int bufaNr,
                                                                             int bezirk) const = 0;
    /// The Land's two-letter code, such as "BY".
    virtual std::string getLandeskuerzel(int land) const = 0;
    /// Regular expressions that no tax number of the Land may match.
    virtual const std::vector<std::string>& getNegativmuster(int land) const = 0;
    virtual bool isValidLandeskuerzel(std::string_view landeskuerzel) const = 0;
    /// Whether the office issues Einheitswert file numbers; asked only for offices that the verifier does not know.
    virtual bool isValidEWAzFinanzamt(int bufaNr) const = 0;
};

}  // namespace vestrarules_54_0
