/*
 * Turns the program's arguments into a Command. The options and actions are registered with CLI11
 * as targets and callbacks that write straight into that Command, so nearly all the work happens
 * during the parse. The tables of settings and actions drive both what is accepted and what the
 * help shows. A request for help and a mistake in the arguments are not passed on as CLI11 parse
 * errors but are recorded in the Command that is returned.
 */
#include "host/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

namespace tesk::host {

namespace {

constexpr const char* kSummary = "Checks, enriches and prints the income-surplus annex (EÜR, data type E77, 2025).";

struct SettingSyntax {
    const char* key;
    const char* value;
    /// Lines after the first begin with a line break.
    const char* description;
};

// A key must stand here for --set to accept it; the help text and the error message for unknown
// keys are made from the same rows.
constexpr auto kSettings = std::to_array<SettingSyntax>({
    {"test.datum", "YYYYMMDDhhmmss",
     "the moment that the checks take as now; needs --test-case\nthe printout is dated the day it is printed"},
    {"log.detail", "true", "log every rule; needs --log-level 0"},
    {"druck.vorlage", "FILE", "a print template in place of the plug-in's own"},
    {"hersteller.id", "NUMBER", "the id of the sender's software manufacturer"},
    {"hersteller.pk", "NUMBER", "the manufacturer who may ask for the notification \"PK\""},
    {"hersteller.freigabe1", "NUMBER", "a manufacturer who is spared the release-date checks"},
    {"hersteller.freigabe2", "NUMBER", "a second one"},
});

std::string makeFooter() {
    // "  log.detail=true" has 17 characters and gets 15 spaces. The longest row now has 29;
    // resize() would cut off anything beyond 32, so a longer key needs a wider column.
    constexpr std::size_t kDescriptionColumn = 32;
    std::string footer = "FILE may be - for standard input. Options may stand anywhere.\n\nSettings:\n";
    for (const SettingSyntax& setting : kSettings) {
        std::string line = std::string("  ") + setting.key + "=" + setting.value;
        line.resize(kDescriptionColumn, ' ');
        for (const char* character = setting.description; *character != '\0'; ++character) {
            line += *character;
            // Indents the continuation, so that it starts below the first line of the description.
            if (*character == '\n') {
                line.append(kDescriptionColumn, ' ');
            }
        }
        footer += line + "\n";
    }
    return footer + "\nExit status: 0 accepted (hints allowed), 1 errors found, 2 anything else.";
}

struct ActionSyntax {
    Action action;
    const char* name;
    /// Null if the action takes none.
    const char* operand;
    const char* description;
};

// Each row becomes a subcommand. The operand's name is also the name under which it is registered;
// without leading dashes, CLI11 takes it as positional.
constexpr auto kActions = std::to_array<ActionSyntax>({
    {Action::Check, "check", "FILE", "Check FILE and list the findings"},
    {Action::Write, "write", "FILE", "Check FILE, then write the enriched submission to standard output"},
    {Action::Print, "print", "FILE", "Check FILE, then print it; needs --pdf"},
    {Action::Schema, "schema", "DIR", "Write the XML schemas into DIR and name the one to validate against"},
    {Action::Info, "info", nullptr, "Show the plug-in's versions, services and processing information"},
});

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Fourteen digits that name a moment of the calendar: YYYYMMDDhhmmss.
bool isMoment(std::string_view text) {
    constexpr std::size_t kLength = 14;
    // Must come first: the fixed positions below rely on fourteen characters, and the arithmetic
    // relies on digits.
    if (text.size() != kLength || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const auto number = [text](std::size_t start, std::size_t length) {
        int value = 0;
        for (const char digit : text.substr(start, length)) {
            value = 10 * value + (digit - '0');
        }
        return value;
    };
    constexpr std::array kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    // The month is checked before it serves as an index. Month 00 would otherwise become -1, then
    // a huge index, and at() would throw std::out_of_range.
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    // 20240229120000 passes with a last day of 29, while 20250229120000 is refused with 28.
    const int lastDay = kDaysInMonth.at(static_cast<std::size_t>(month - 1)) + (month == 2 && isLeapYear(year) ? 1 : 0);
    return day <= lastDay && number(8, 2) < 24 && number(10, 2) < 60 && number(12, 2) < 60;
}

std::string knownSettings() {
    std::string keys;
    for (const SettingSyntax& setting : kSettings) {
        keys += (keys.empty() ? "" : ", ") + std::string(setting.key);
    }
    return keys;
}

/// A mistyped key would otherwise be ignored, and a malformed date be refused by the plug-in in terms of its parser.
void checkSetting(const std::string& key, const std::string& value) {
    if (!std::ranges::any_of(kSettings, [&key](const SettingSyntax& setting) { return key == setting.key; })) {
        // A ValidationError is one of CLI11's parse errors, so parseCommandLine() catches it and
        // turns it into the usage message.
        throw CLI::ValidationError("--set", "unknown setting " + key + "; the settings are " + knownSettings());
    }
    // Empty, the setting names no moment at all.
    if (key == "test.datum" && !value.empty() && !isMoment(value)) {
        throw CLI::ValidationError("--set",
                                   "test.datum must be a date and time of day as YYYYMMDDhhmmss, not " + value);
    }
}

void assignSettings(const std::vector<std::string>& assignments, Command& command) {
    for (const std::string& assignment : assignments) {
        // Splits at the first equals sign, so a value may contain more of them:
        // "druck.vorlage=a=b" gives the value "a=b". An empty key is refused, an empty value is
        // not.
        const std::size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw CLI::ValidationError("--set", "expected KEY=VALUE, not " + assignment);
        }
        std::string key = assignment.substr(0, equals);
        std::string value = assignment.substr(equals + 1);
        // Has to precede the next line, which moves key and value away.
        checkSetting(key, value);
        command.settings.set(std::move(key), std::move(value));
    }
    // The submission carries the manufacturer's id as well as the settings do. It is copied after
    // all assignments are in, and is empty if none of them names it.
    command.submission.herstellerId = command.settings.getString("hersteller.id").value_or("");
}

void addOptions(CLI::App& app, Command& command) {
    // Sets both switches, so that exactly one is on. Without --only this does not run, and the
    // defaults of the Command stand.
    const auto selectRules = [&command](const std::string& kind) {
        command.submission.wantsErrors = kind == "errors";
        command.submission.wantsHints = kind == "hints";
    };
    // CLI11 applies the range check before it calls this, so only 0 to 4 are converted.
    const auto setLogLevel = [&command](int level) { command.logLevel = plugin2::iface::LogLevel{level}; };
    const auto set = [&command](const std::vector<std::string>& assignments) { assignSettings(assignments, command); };

    // Taken at once, so that a mistake in another argument is reported as JSON too.
    app.add_flag("--json", command.json, "Report the findings as one JSON object")->trigger_on_parse();
    app.add_option_function<std::string>("--only", selectRules, "Run only these rules (default: both)")
        ->check(CLI::IsMember({"errors", "hints"}))
        ->option_text("errors|hints");
    app.add_flag("--test-case", command.submission.testCase, "Treat the submission as a test case");
    // Each --set takes a single value. Otherwise the option, being a list, would swallow the
    // action and the file that follow it.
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
    // fallthrough() hands options that the action does not know to the program, which is what
    // allows them after the action's name.
    CLI::App& subcommand = *app.add_subcommand(syntax.name, syntax.description)->fallthrough();
    // Runs when the action's name is met and not at the end of the parse, so the action is
    // recorded even if a later argument turns out to be wrong.
    subcommand.preparse_callback([&command, action](std::size_t /*remaining*/) { command.action = action; });
    if (syntax.operand != nullptr) {
        subcommand.add_option(syntax.operand, command.path)->required();
    }
    if (action == Action::Print) {
        // get_option() throws if the option is not registered yet, so addOptions() must have run
        // before. Printing demands --pdf, and every other action refuses it.
        subcommand.needs(app.get_option("--pdf"));
    } else {
        subcommand.excludes(app.get_option("--pdf"));
    }
    // Actions that take no submission have no findings to report, so --json is refused for them.
    if (!takesSubmission(action)) {
        subcommand.excludes(app.get_option("--json"));
    }
}

}  // namespace

// The first argument is the program's name, as in argv, and CLI11 skips it. The callbacks hold
// references to `command`, which therefore has to exist before the options are added and stay in
// place until the parse is over.
Command parseCommandLine(std::span<const char* const> arguments) {
    Command command;
    CLI::App app(kSummary, "teskhost");
    app.require_subcommand(1)->footer(makeFooter());
    addOptions(app, command);
    for (const ActionSyntax& syntax : kActions) {
        addAction(app, syntax, command);
    }
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        // This handler must stand before the next one, because CallForHelp is itself a ParseError
        // and would otherwise be reported as a usage mistake.
        command.action = Action::Help;
        // One page serves all actions.
        command.helpText = app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
    } catch (const CLI::ParseError& error) {
        // The Command keeps what was set before the mistake, --json among it, so the caller can
        // still see which form of report was asked for.
        command.usageError = std::string(error.what()) + " (try --help)";
    }
    return command;
}

}  // namespace tesk::host
