// formgen: the program that the build runs to turn a form's description into code, and to embed files.

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/embedding.h"
#include "tools/outputs.h"

namespace {

using namespace tesk::tools;

// Chooses a generator by the first argument, builds the whole text in memory and then writes it to
// the path given last. Commands that need only a description folder share this table of names and
// functions, from which both the dispatch and their usage lines are made. Embedding and the print
// template take further inputs and are handled apart.
struct Output {
    std::string_view command;
    std::string (*write)(const FormDescription&);
};

constexpr std::array kOutputs = {
    Output{"keys", writeFieldKeys},
    Output{"tables", writeTables},
    Output{"schema", writeSchema},
};

/// The text that the arguments ask for; nothing if they make no command.
std::optional<std::string> generate(const std::vector<std::string_view>& arguments) {
    // The counts include the output path, which `main` uses: `embed` and its four operands make 5.
    if (arguments.size() == 5 && arguments[0] == "embed") {
        return writeEmbedding(SourceFile::read(arguments[1]).text, arguments[2], arguments[3]);
    }
    if (arguments.size() == 4 && arguments[0] == "template") {
        return writePrintTemplate(FormDescription::read(arguments[1]), SourceFile::read(arguments[2]));
    }
    for (const Output& output : kOutputs) {
        if (arguments.size() == 3 && arguments[0] == output.command) {
            return output.write(FormDescription::read(arguments[1]));
        }
    }
    return std::nullopt;
}

void printUsage() {
    std::cerr << "usage: formgen embed FILE HEADER FUNCTION OUTPUT\n"
              << "       formgen template DESCRIPTION_FOLDER SKELETON OUTPUT\n";
    for (const Output& output : kOutputs) {
        std::cerr << "       formgen " << output.command << " DESCRIPTION_FOLDER OUTPUT\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        if (const std::optional<std::string> text = generate(arguments)) {
            // Reached only once the text is complete, so a faulty description leaves an existing
            // output file untouched.
            writeFile(arguments.back(), *text);
            return EXIT_SUCCESS;
        }
        // Unknown commands and wrong counts end here, and fail as an exception does.
        printUsage();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
