/*
 * Carries out one command from start to exit status. execute runs perform inside attempt, which
 * turns failing codes and exceptions into an Outcome, and then finishes the report, the output and
 * the log in that order. For a submission, perform goes on to handleSubmission, which reads and
 * processes it and then may write or print it. The steps share the two outputs, the log and the
 * sink, which are members of Run.
 */
#include "host/run_command.h"

#include <new>
#include <optional>
#include <utility>

#include <unistd.h>

#include "host/components.h"
#include "host/console_log.h"
#include "host/files.h"
#include "host/plugin.h"
#include "host/plugin_info.h"
#include "host/print/print_engine.h"
#include "host/report.h"
#include "host/schema_export.h"
#include "host/submission.h"
#include "host/tax_office_data.h"
#include "util/tesk_exception.h"
#include "util/xml/xerces_session.h"

namespace tesk::host {

using exception::TeskException;
using plugin2::iface::IVestraDataProcessingService;
using plugin2::iface::ServiceType;

namespace {

/// For the failures of which the plug-in logs nothing.
std::string silentReason(TeskErrorCode code) {
    return code == TESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE
               ? "the submission holds more than one Nutzdatenblock"
               : "the plug-in gave no reason; a lower --log-level may show one";
}

/// Printing replaces the PDF file, so it must not be the submission that is read, by whichever path it is named.
void refuseToPrintOverTheSubmission(const Command& command) {
    const std::string pdf = command.submission.pdfName.value_or("");
    // A submission named "-" comes from standard input and has no path to compare.
    if (command.action == Action::Print && command.path != "-" && isSameFile(pdf, command.path)) {
        throw TeskException(TESK_GLOBAL_UNGUELTIGER_PARAMETER, "the PDF file " + pdf + " is the submission "
                                                                   + command.path + ", which printing would replace");
    }
}

// The order of the members matters. The log is built on err_, the report on one of the outputs and
// the sink on the report, so each must be declared after what it uses. They are destroyed in
// reverse: the plug-in goes first, while Xerces-C, the sink and the log still exist.
class Run {
public:
    explicit Run(const Command& command)
        : command_(command), log_(err_, command.logLevel), logScope_(log_), report_(makeReport()), sink_(*report_) {}

    ExitStatus execute() {
        Outcome outcome = attempt([this] { return perform(); });
        // The report is finished even after a failure, with the findings counted up to then.
        if (takesSubmission(command_.action)) {
            outcome.tally = sink_.getTally();
            report_->finish(outcome);
        }
        // This flush follows the report, which may itself go to standard output. An error here
        // replaces a verdict but not an earlier failure, so the first cause is the one explained.
        if (const std::error_code error = out_.flush(); error && exitStatusOf(outcome.code) != ExitStatus::Failed) {
            outcome = {TESK_IO_FEHLER, {outputFailure(error)}};
        }
        // The log and the explanation share err_, so the log is finished first.
        log_.finish();
        if (exitStatusOf(outcome.code) == ExitStatus::Failed) {
            explain(outcome);
        }
        // If standard error itself cannot be written, the exit status is the only way left to
        // tell.
        return err_.flush() ? ExitStatus::Failed : exitStatusOf(outcome.code);
    }

private:
    static std::string outputFailure(std::error_code error) {
        return "cannot write to standard output: " + error.message();
    }

    std::unique_ptr<IReport> makeReport() {
        // Only a check leaves standard output free for the report. When writing, the blocks go
        // there, and findings among them would spoil the result.
        Output& output = command_.action == Action::Check ? out_ : err_;
        // Actions without a submission get a text report as well, since the sink needs a receiver,
        // but execute does not finish it.
        return command_.json && takesSubmission(command_.action)
                   ? makeJsonReport(output)
                   : makeTextReport(output, command_.path, command_.submission.wantsErrors);
    }

    // Failures come in two forms. A failing code that is returned takes its reasons from the
    // errors in the log, or from silentReason if there are none; an exception brings its own text.
    // The handlers for filesystem_error and bad_alloc must stand before the one for
    // std::exception, their base, or their codes would be lost.
    template <typename Work>
    Outcome attempt(Work work) {
        try {
            Outcome outcome{work()};
            if (exitStatusOf(outcome.code) == ExitStatus::Failed) {
                outcome.reasons = log_.takeErrors();
                if (outcome.reasons.empty()) {
                    outcome.reasons.push_back(silentReason(outcome.code));
                }
            }
            return outcome;
        } catch (const TeskException& error) {
            return {error.getErrorCode(), {error.getMessage()}};
        } catch (const std::filesystem::filesystem_error& error) {
            return {TESK_IO_FEHLER, {error.path1().string() + ": " + error.code().message()}};
        } catch (const std::bad_alloc&) {
            return {TESK_GLOBAL_NICHT_GENUEGEND_ARBEITSSPEICHER, {"out of memory"}};
        } catch (const std::exception& error) {
            return {TESK_GLOBAL_UNKNOWN, {error.what()}};
        } catch (...) {
            return {TESK_GLOBAL_UNKNOWN, {"the plug-in threw an unknown exception"}};
        }
    }

    TeskErrorCode perform() {
        if (!command_.usageError.empty()) {
            // Thrown here rather than handled earlier, so that a wrong command line is explained
            // and given an exit status like other failures.
            throw TeskException(TESK_GLOBAL_UNGUELTIGER_PARAMETER, command_.usageError);
        }
        // Help is answered before Xerces-C and the plug-in are loaded, so it works without a
        // plug-in.
        if (command_.action == Action::Help) {
            out_.write(command_.helpText);
            return TESK_OK;
        }
        // Done before anything is loaded or read, so a refusal leaves the files as they were.
        refuseToPrintOverTheSubmission(command_);
        xerces_.emplace();
        plugin_.emplace(command_.pluginPath.empty() ? defaultPluginPath() : std::filesystem::path(command_.pluginPath));
        if (takesSubmission(command_.action)) {
            return handleSubmission();
        }
        if (command_.action == Action::Schema) {
            const std::string& name = plugin_->getRegistration(ServiceType::SchemaResolver).pluginName;
            out_.write(exportSchemas(*plugin_->createSchemaResolverService(), name, command_.path).string(), "\n");
        } else {
            describePlugin(*plugin_, out_);
        }
        return TESK_OK;
    }

    TeskErrorCode handleSubmission() {
        SubmissionOptions options = command_.submission;
        // The value comes from the loaded plug-in and replaces what the command's options held;
        // the options are a copy, as the command is const.
        options.datenart = plugin_->getRegistration(ServiceType::DataProcessing).pluginName;
        Submission submission(command_.path == "-" ? readStandardInput() : readFile(command_.path), std::move(options));
        const auto service = plugin_->createDataProcessingService(command_.settings);
        // If reading fails, nothing is processed, and the report ends without findings from
        // process.
        if (const TeskErrorCode read = service->read(submission); read != TESK_OK) {
            return read;
        }
        const TeskErrorCode verdict = service->process(submission, taxOffices_, sink_);
        const ExitStatus status = exitStatusOf(verdict);
        // Force gets past errors found in the submission, but not past a failure of the processing
        // itself.
        const bool goesOn = status == ExitStatus::Accepted || (status == ExitStatus::ErrorsFound && command_.force);
        if (command_.action == Action::Check || !goesOn) {
            return verdict;
        }
        const TeskErrorCode delivered =
            command_.action == Action::Write ? write(*service, submission) : print(*service, submission);
        // Successful delivery does not hide the verdict: a forced print of a submission with
        // errors still ends with the code for those errors. Only a failed delivery replaces it.
        return delivered == TESK_OK ? verdict : delivered;
    }

    TeskErrorCode write(IVestraDataProcessingService& service, Submission& submission) {
        const TeskErrorCode code = service.write(submission);
        if (code == TESK_OK) {
            const auto [before, blocks, after] = submission.getWrittenEnvelope();
            out_.write(before, blocks, after);
            // Flushed here and not left to execute, whose flush comes after the report is
            // finished. That way the report already knows if the blocks could not be written.
            if (const std::error_code error = out_.flush()) {
                throw TeskException(TESK_IO_FEHLER, outputFailure(error));
            }
        }
        return code;
    }

    TeskErrorCode print(IVestraDataProcessingService& service, Submission& submission) {
        PrintEngine engine(log_);
        const TeskErrorCode code = service.print(submission, taxOffices_, engine);
        // The engine holds the documents until the service has succeeded, so a failed print
        // replaces no file.
        if (code == TESK_OK) {
            for (const PdfDocument& document : engine.getDocuments()) {
                replaceFile(document.fileName, document.content);
            }
        }
        return code;
    }

    void explain(const Outcome& outcome) {
        err_.write("teskhost: ");
        if (!command_.path.empty()) {
            err_.write(command_.path, ": ");
        }
        err_.write(util::errorCodeName(outcome.code), " (", std::to_string(static_cast<int>(outcome.code)), ")");
        // The first reason follows on the same line after ": ", and each further one starts a new
        // line indented by two blanks, because exchange hands out the old separator and leaves the
        // new one.
        std::string_view separator = ": ";
        for (const std::string& reason : outcome.reasons) {
            err_.write(std::exchange(separator, "\n  "));
            // Reasons can carry text from the log or from exceptions, so they are written through
            // writePrintable.
            err_.writePrintable(reason);
        }
        err_.write("\n");
    }

    const Command& command_;
    Output out_{STDOUT_FILENO};
    Output err_{STDERR_FILENO};
    ConsoleLog log_;
    LogScope logScope_;
    std::unique_ptr<IReport> report_;
    ResultSink sink_;
    TaxOfficeData taxOffices_;
    std::optional<util::xml::XercesSession> xerces_;
    /// A member, so that it is still loaded when one of its exceptions is caught.
    std::optional<Plugin> plugin_;
};

}  // namespace

ExitStatus runCommand(const Command& command) {
    // The temporary lives until execute has returned, so the plug-in is unloaded only after the
    // status is settled.
    return Run(command).execute();
}

}  // namespace tesk::host
