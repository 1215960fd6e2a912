/*
 * Prints the report of one file as lines of text that start with the file's name. Findings and
 * block errors are written as soon as they are added, and nothing is stored or sorted, so the
 * lines appear in the order of the calls. `finish` adds the closing verdict with the counts from
 * the outcome, so it belongs after the last finding. The report counts nothing itself.
 */
#include <utility>

#include "host/report.h"

namespace tesk::host {

using plugin2::iface::BlockError;

namespace {

std::string_view blockErrorText(BlockError error) {
    switch (error) {
        case BlockError::ReceiverDiffersFromTaxNumber:
            return "Der Empfänger im NutzdatenHeader stimmt nicht mit den ersten vier Stellen der Steuernummer "
                   "überein.";
        case BlockError::ReturnTransmissionInvalid:
            return "Die Art der Rückübermittlung passt nicht zur Angabe, ob eine Bescheidabholung gewünscht ist.";
        case BlockError::ReceiverIsNoTaxOffice:
            return "Als Empfänger ist im NutzdatenHeader die Nummer eines Finanzamts anzugeben.";
        case BlockError::FieldNeedsAuthentication:
            return "Eine Angabe ist nur bei einer authentifizierten Übermittlung zulässig.";
        case BlockError::AuthenticationNeedsField:
            return "Es fehlt eine Angabe, die bei einer authentifizierten Übermittlung erforderlich ist.";
    }
    // Reached only by a value that matches no case above, so the caller still gets a printable
    // sentence.
    return "Der Nutzdatenblock ist fehlerhaft.";
}

// Gives "1 error" but "0 errors" and "2 hints"; the noun must form its plural with a plain "s".
std::string counted(std::size_t count, std::string_view noun) {
    return std::to_string(count).append(" ").append(noun).append(count == 1 ? "" : "s");
}

class TextReport final : public IReport {
public:
    TextReport(Output& output, std::string file, bool errorRulesRun)
        : output_(output), file_(std::move(file)), errorRulesRun_(errorRulesRun) {}

    void addFinding(Severity severity, const Finding& finding) override {
        output_.write(file_, ": ", severityName(severity), " ", finding.key, ": ");
        // A finding without a line number leaves this part out, so the field follows the key
        // directly.
        if (!finding.line.empty()) {
            output_.write("line ", finding.line, ": ");
        }
        output_.write(finding.field, ": ");
        output_.writePrintable(finding.text);
        output_.write("\n");
    }

    void addBlockError(BlockError error) override {
        output_.write(file_, ": error ", std::to_string(static_cast<int>(error)), ": ", blockErrorText(error), "\n");
    }

    void finish(const Outcome& outcome) override {
        const ExitStatus status = exitStatusOf(outcome.code);
        // The binding goes by position, so the tally must hold the errors before the hints.
        const auto [errors, hints] = outcome.tally;
        // A failure has its own message, to which an empty list adds nothing.
        if (status != ExitStatus::Failed || errors + hints > 0) {
            output_.write(file_, ": ", verdict(status), " (", counted(errors, "error"), ", ", counted(hints, "hint"),
                          ")\n");
        }
    }

private:
    // `errorRulesRun_` changes only the wording of an accepted result: without the error rules,
    // acceptance says nothing about errors.
    std::string_view verdict(ExitStatus status) const {
        if (status == ExitStatus::Accepted) {
            return errorRulesRun_ ? "accepted" : "checked for hints only";
        }
        // A failed run that had already reported two errors closes with "not finished (2 errors, 0
        // hints)".
        return status == ExitStatus::ErrorsFound ? "rejected" : "not finished";
    }

    Output& output_;
    std::string file_;
    bool errorRulesRun_;
};

}  // namespace

// The report keeps a reference to `output`, which must therefore outlive it; the file name is its
// own copy.
std::unique_ptr<IReport> makeTextReport(Output& output, std::string file, bool errorRulesRun) {
    return std::make_unique<TextReport>(output, std::move(file), errorRulesRun);
}

}  // namespace tesk::host
