// Buffered writing to standard output or standard error. Writing never throws, because findings are written while
// rules run, and a rule would take the exception for its own. It does not own the descriptor; one thread uses it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tesk::host {

std::error_code writeAll(int descriptor, std::string_view text);

class Output {
public:
    explicit Output(int descriptor) : descriptor_(descriptor) {}

    template <typename... Texts>
    void write(const Texts&... texts) {
        (append(texts), ...);
    }

    /// Writes a blank for every control character, so that a text from the submission stays on its line.
    void writePrintable(std::string_view text);

    /// The first failure so far. After it, nothing more is written.
    std::error_code flush();

private:
    void append(std::string_view text);

    int descriptor_;
    std::string buffer_;
    std::error_code error_;
};

}  // namespace tesk::host
