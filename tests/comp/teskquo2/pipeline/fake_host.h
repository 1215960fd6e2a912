// An in-memory host for the tests of the plug-in: it answers what a test has set, and records what it is told.
// A test derives from `StepTest`; there is one such host at a time.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "hostapi/components.h"

namespace tesk::quo2::test {

using namespace plugin2::iface;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Lines = std::vector<std::string>;

// Manufacturer, test marker and authentication come from the fields; the other answers are empty.
struct FakeSender : ISenderInfo {
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    bool isAuthenticated() const override { return authenticated; }
    std::string getHersteller() const override { return {}; }
    std::string getUebermittlungszeitpunkt() const override { return {}; }
    std::string getHashCode() const override { return {}; }
    std::string getVersandart() const override { return {}; }
    std::string getFileNameTag() const override { return {}; }

    // Tests that check permissions rely on this default and list it among the permitted
    // manufacturers.
    std::string herstellerId = "12345";
    std::string testmerker;
    bool authenticated = true;
};

// Keeps what a step sets as recipient, so that a test can read it from the parameters after the
// run.
struct FakeDatenart : IDatenart {
    std::string getName() const override { return "EUER"; }
    void setEmpfaenger(std::string_view text) override { empfaenger = text; }
    void setEmpfaengerId(std::string_view text) override { empfaengerId = text; }

    std::string empfaenger;
    std::string empfaengerId;
};

struct FakeParameters : IProcessingParameters {
    IDatenart& getDatenart() override { return datenart; }
    const ISenderInfo& getSenderInfo() const override { return sender; }
    bool wantsErrors() const override { return errors; }
    bool wantsHints() const override { return hints; }
    bool isTestfall() const override { return testfall; }
    bool isReleaseDateCheckOptional() const override { return releaseDateCheckOptional; }
    bool isManufacturerRestricted() const override { return manufacturerRestricted; }
    // The optional alone decides: an empty file name still counts as a request, although
    // getPrintFileName() then returns the same text as without one.
    bool isPrintRequested() const override { return printFileName.has_value(); }
    std::string getPrintFileName() const override { return printFileName.value_or(""); }
    bool getFileNameFlag() const override { return fileNameFlag; }
    bool isPreviewPrint() const override { return false; }
    bool withoutDocumentType() const override { return false; }
    std::string getFooterText() const override { return {}; }

    FakeDatenart datenart;
    FakeSender sender;
    // Errors and hints are both wanted unless a test switches them off.
    bool errors = true;
    bool hints = true;
    bool testfall = false;
    bool releaseDateCheckOptional = false;
    bool manufacturerRestricted = false;
    std::optional<std::string> printFileName;
    bool fileNameFlag = false;
};

// Owns the submission. The range and the result XML that a step hands over are discarded, so tests
// cannot check them here.
struct FakeData : IProcessingData {
    IProcessingParameters& getParameters() override { return parameters; }
    // Null until a submission is set, which is how a test runs a step without one.
    INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<INutzdaten> records) override { nutzdaten = std::move(records); }
    // The view refers to the field, so a test must not change inputXml while a step still uses it.
    std::string_view getInputXml() const override { return inputXml; }
    void setDatenTeilRange(std::string_view /*range*/) override {}
    void setResultXml(std::string /*xml*/) override {}

    std::string inputXml;
    FakeParameters parameters;
    std::unique_ptr<INutzdaten> nutzdaten;
};

/// Knows one Land, Bavaria, and in it the offices 9100 to 9199.
struct FakeDefdaten : IDefdaten {
    // Integer division cuts off the last two digits: 9198 gives 91 and is valid, 9200 gives 92 and
    // is not.
    bool isValidBufaNr(std::int32_t bufaNr) const override { return bufaNr / 100 == 91; }
    bool isValidEWAzFinanzamt(std::int32_t bufaNr) const override { return bufaNr == 9101; }
    bool isValidLandeskuerzel(std::string_view code) const override { return code == "BY"; }
    // An unknown land gives an empty text here, while the two functions below return null for it.
    std::string getLandeskuerzel(std::int32_t land) const override { return land == 91 ? "BY" : ""; }
    std::unique_ptr<ISteuernummerFormat> getSteuernummerFormat(std::int32_t land) const override;
    std::unique_ptr<IPruefziffernverfahren> getPruefziffernverfahren(std::int32_t land, std::int32_t bufaNr,
                                                                     std::int32_t bezirk) const override;
    // Answers for any number, even a land that the other functions do not know: 99 gives "990+".
    std::vector<std::string> getNegativmuster(std::int32_t land) const override {
        return {std::to_string(land) + "0+"};
    }
    std::set<std::string> getTeleNummerAusschluesse() const override { return ausschluesse; }
    std::optional<std::string> formatSteuernummer(std::string_view /*text*/) const override { return {}; }
    std::optional<std::string> convertToBescheidEWAz(std::string_view /*text*/) const override { return {}; }
    std::optional<FinanzamtDaten> getFinanzamtDaten(std::string_view /*bufaNr*/) const override { return {}; }

    // Empty by default, so nothing is excluded from the tele numbers unless a test adds it.
    std::set<std::string> ausschluesse;
};

/// The parts of a record that were set, by short names; a context appears under its own name.
using Finding = std::map<std::string, std::string>;

struct FakeSink : IResultSink {
    std::unique_ptr<IResultRecord> createRecord() override;
    void addError(const IResultRecord& record) override;
    void addHint(const IResultRecord& record) override;
    void addFormalError(const FormalError& error) override;
    // Block errors are kept apart from the findings as short texts, for example "T:10150", so that
    // a test can compare the whole list at once.
    void addBlockError(std::string_view ticket, BlockError error) override {
        blockErrors.push_back(std::string(ticket) + ":" + std::to_string(static_cast<int>(error)));
    }
    // Hints do not count. Both kinds of errors do, so a step that asks here sees what earlier
    // steps have reported since the last forgetReports().
    bool hasErrors() const override { return !errors.empty() || !blockErrors.empty(); }
    void setTeleNummer(std::string_view text, std::string_view ticket) override {
        // Keeps one number per ticket; a later one for the same ticket replaces it.
        teleNummern[std::string(ticket)] = text;
    }
    void setOrdnungsbegriff(std::string_view text, std::string_view ticket) override {
        ordnungsbegriffe[std::string(ticket)] = text;
    }

    std::vector<Finding> errors;
    std::vector<Finding> hints;
    /// "ticket:number"
    Lines blockErrors;
    std::map<std::string, std::string> teleNummern;
    std::map<std::string, std::string> ordnungsbegriffe;
};

// One object plays context, settings and logger, so a test sets up and inspects all three through
// the member host.
struct FakeHost : IPluginContext, IEinstellungen, IHostLogger {
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<bool> getBool(std::string_view key) const override;
    void log(LogLevel level, std::string_view text) override;
    // Relies on the levels being numbered by severity: with Info, which is 2, Debug as 1 is
    // refused. log() itself does not filter, so callers have to ask here first.
    bool isEnabled(LogLevel level) const override { return level >= logLevel; }

    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, std::string, std::less<>> settings;
    // Applies to the components that are created anew, not to settings and logger.
    std::set<ComponentId> missingComponents;
    std::set<std::string> permittedHersteller;
    LogLevel logLevel = LogLevel::Trace;

    /// "level text"
    Lines lines;
    /// "phase current/total"
    Lines progress;
};

// Gives each test its own host, data, sink and block, and connects them with the steps. The
// constructor registers the host for the factory and the destructor withdraws it, so two fixtures
// must not be alive at the same time.
class StepTest : public testing::Test {
public:
    StepTest();
    ~StepTest() override;

    // The base class of the step selects the overload: a step for the submission gets the data
    // with all its blocks, the other two kinds get the parameters and the single block.
    TeskErrorCode run(IProcessingStep& step) { return step.process(data, context, sink); }
    TeskErrorCode run(INutzdatenProcessingStep& step) { return step.process(parameters, block, context, sink); }
    TeskErrorCode run(IErklProcessingStep& step) { return step.process(parameters, block, context, sink); }

    /// Makes the submission a list of empty declarations with these tickets.
    QUONutzdatenListe& submit(const Lines& tickets);
    /// Forgets the log and the findings, for the next row of a table.
    void forgetReports();

    FakeHost host;
    FakeData data;
    // Another name for the parameters inside data, so changes here reach steps of all three kinds.
    // It must be declared after data.
    FakeParameters& parameters = data.parameters;
    FakeDefdaten defdaten;
    FakeSink sink;
    // Built from host and defdaten, which therefore have to be declared before it: members are
    // initialised in the order of their declaration.
    ProcessingContext context{host, defdaten};
    /// What steps below the level of the submission work on. Its ticket is "T".
    QUOEErklDaten block;
};

// Shortens the tables of the tests, which address a field by its path and mean its first
// occurrence.
inline QUOIdentifier first(std::string path) {
    return QUOIdentifier::firstOccurrence(std::move(path));
}

}  // namespace tesk::quo2::test
