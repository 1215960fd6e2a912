#include <csignal>

#include "host/command_line.h"
#include "host/run_command.h"

int main(int argc, char** argv) {
    // A closed pipe or a file size limit shall fail the write, which is then reported, and not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    using namespace tesk::host;
    return static_cast<int>(runCommand(parseCommandLine({argv, static_cast<std::size_t>(argc)})));
}
