#include "host/command_line.h"

#include <array>
#include <vector>

#include <CLI/CLI.hpp>

namespace tesk::host {

namespace {

constexpr const char* kSummary = "Checks, enriches and prints the income-surplus annex (EÜR, data type E77, 2025).";

constexpr const char* kFooter = R"(FILE may be - for standard input. Options may stand anywhere.

Settings:
  test.datum=YYYYMMDDhhmmss     the moment that counts as now; needs --test-case
  log.detail=true               log every rule; needs --log-level 0
  druck.vorlage=FILE            a print template in place of the plug-in's own
  hersteller.id=NUMBER          the id of the sender's software manufacturer
  hersteller.pk=NUMBER          the manufacturer who may ask for the notification "PK"
  hersteller.freigabe1=NUMBER   a manufacturer who is spared the release-date checks
  hersteller.freigabe2=NUMBER   a second one

Exit status: 0 accepted (hints allowed), 1 errors found, 2 anything else.)";

struct ActionSyntax {
    Action action;
    const char* name;
    /// Null if the action takes none.
    const char* operand;
    const char* description;
};

constexpr auto kActions = std::to_array<ActionSyntax>({
    {Action::Check, "check", "FILE", "Check FILE and list the findings"},
    {Action::Write, "write", "FILE", "Check FILE, then write the enriched submission to standard output"},
    {Action::Print, "print", "FILE", "Check FILE, then print it; needs --pdf"},
    {Action::Schema, "schema", "DIR", "Write the XML schemas into DIR and name the one to validate against"},
    {Action::Info, "info", nullptr, "Show the plug-in's versions, services and processing information"},
});

void assignSettings(const std::vector<std::string>& assignments, Command& command) {
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw CLI::ValidationError("--set", "expected KEY=VALUE, not " + assignment);
        }
        command.settings.set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    command.submission.herstellerId = command.settings.getString("hersteller.id").value_or("");
}

void addOptions(CLI::App& app, Command& command) {
    const auto selectRules = [&command](const std::string& kind) {
        command.submission.wantsErrors = kind == "errors";
        command.submission.wantsHints = kind == "hints";
    };
    const auto setLogLevel = [&command](int level) { command.logLevel = plugin2::iface::LogLevel{level}; };
    const auto set = [&command](const std::vector<std::string>& assignments) { assignSettings(assignments, command); };

    // Taken at once, so that a mistake in another argument is reported as JSON too.
    app.add_flag("--json", command.json, "Report the findings as one JSON object")->trigger_on_parse();
    app.add_option_function<std::string>("--only", selectRules, "Run only these rules (default: both)")
        ->check(CLI::IsMember({"errors", "hints"}))
        ->option_text("errors|hints");
    app.add_flag("--test-case", command.submission.testCase, "Treat the submission as a test case");
    app.add_option_function<std::vector<std::string>>("--set", set, "Set a host setting; may be repeated")
        ->allow_extra_args(false)
        ->option_text("KEY=VALUE");
    app.add_option_function<int>("--log-level", setLogLevel, "Log from this level on to standard error (default: 4)")
        ->check(CLI::Range(0, 4))
        ->option_text("0..4");
    app.add_flag("--force", command.force, "Write or print even if errors were found");
    app.add_option("--pdf", command.submission.pdfName, "The PDF file to print to")->option_text("OUT");
    app.add_flag("--preview", command.submission.preview, "Mark the printout as a preview");
    app.add_option("--plugin", command.pluginPath, "Load this plug-in library")->option_text("PATH");
}

/// The options belong to the program and not to an action, which lets them stand before it as well as after.
void addAction(CLI::App& app, const ActionSyntax& syntax, Command& command) {
    const Action action = syntax.action;
    CLI::App& subcommand = *app.add_subcommand(syntax.name, syntax.description)->fallthrough();
    subcommand.preparse_callback([&command, action](std::size_t /*remaining*/) { command.action = action; });
    if (syntax.operand != nullptr) {
        subcommand.add_option(syntax.operand, command.path)->required();
    }
    if (action == Action::Print) {
        subcommand.needs(app.get_option("--pdf"));
    } else {
        subcommand.excludes(app.get_option("--pdf"));
    }
    if (!takesSubmission(action)) {
        subcommand.excludes(app.get_option("--json"));
    }
}

}  // namespace

Command parseCommandLine(std::span<const char* const> arguments) {
    Command command;
    CLI::App app(kSummary, "teskhost");
    app.require_subcommand(1)->footer(kFooter);
    addOptions(app, command);
    for (const ActionSyntax& syntax : kActions) {
        addAction(app, syntax, command);
    }
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        command.action = Action::Help;
        // One page serves all actions.
        command.helpText = app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
    } catch (const CLI::ParseError& error) {
        command.usageError = std::string(error.what()) + " (try --help)";
    }
    return command;
}

}  // namespace tesk::host
