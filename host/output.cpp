/*
 * Collects text in a buffer of 64 KiB and writes it to the descriptor when the next text does not
 * fit or `flush` is called. The first error is kept and stops all later writing. Destruction does
 * not flush, so the last text needs an explicit `flush`.
 */
#include "host/output.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace tesk::host {

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

std::error_code writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

void Output::writePrintable(std::string_view text) {
    while (true) {
        const std::string_view printable(text.begin(), std::ranges::find_if(text, isControl));
        append(printable);
        if (printable.size() == text.size()) {
            return;
        }
        append(" ");
        text.remove_prefix(printable.size() + 1);
    }
}

std::error_code Output::flush() {
    if (!error_) {
        error_ = writeAll(descriptor_, buffer_);
    }
    // Cleared after a failure too, so that text which can no longer be written does not pile up.
    buffer_.clear();
    return error_;
}

void Output::append(std::string_view text) {
    if (buffer_.size() + text.size() <= kBufferSize) {
        buffer_ += text;
    } else if (!flush()) {
        // A text that does not fit goes out directly, but only after the buffered text, which
        // keeps the order.
        error_ = writeAll(descriptor_, text);
    }
}

}  // namespace tesk::host
