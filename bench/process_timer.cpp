/*
 * Runs a command in a forked child, taking the wall time from the steady clock and the peak memory
 * from the usage that `wait4` reports for that child.
 */
#include "bench/process_timer.h"

#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesk::bench {

Cost measure(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        // `execvp` wants pointers to writable characters. They point into `command`, which must
        // stay unchanged until then.
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only if the program could not be started. `_exit` skips the exit handlers and
        // stream buffers inherited from the parent, and 127 is above 1, so the parent throws.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Status 1 still counts as a completed run. A child ended by a signal has no exit status and
    // is a failure.
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        throw std::runtime_error(command.front() + " failed on " + command.back());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // Linux gives `ru_maxrss` in units of 1024 bytes: 250000 becomes 256 MB.
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) * 1024 / 1e6};
}

}  // namespace tesk::bench
