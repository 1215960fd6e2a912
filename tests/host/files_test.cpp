/*
 * Checks reading and replacing files at their limits: the largest size, links and permissions, a
 * full disk, and places that cannot be written. Each test works in a ScratchDirectory of its own.
 * Counting the entries left there shows whether a draft or a half-written file stayed behind.
 */
#include "host/files.h"

#include <csignal>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/host/scratch_directory.h"
#include "util/tesk_exception.h"

namespace tesk::host {
namespace {

namespace fs = std::filesystem;
using exception::TeskException;

/// Makes the disk look full after a few bytes.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignoring it
    // first makes the write fail with an error that replaceFile can report.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for the whole process, so it has to be lifted before the old handler returns
    // and before other code writes files.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    sighandler_t handler_;
};

TEST(ReadFile, TakesAsMuchAsTheLimitAndNoMore) {
    const ScratchDirectory directory;
    replaceFile(directory / "file", "");
    // Growing the file this way gives it the full size without writing the content. The limit
    // itself is still allowed, one byte more is not.
    fs::resize_file(directory / "file", kReadLimit);
    EXPECT_EQ(readFile(directory / "file").size(), kReadLimit);

    fs::resize_file(directory / "file", kReadLimit + 1);
    // Throws calls what it is given, so the read has to be wrapped in a lambda.
    EXPECT_THAT([&directory] { return readFile(directory / "file"); },
                testing::Throws<TeskException>(
                    testing::Property(&TeskException::getErrorCode, TESK_GLOBAL_DATENSATZ_ZU_GROSS)));
}

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const ScratchDirectory directory;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    replaceFile(directory / "file", "a longer first content");
    fs::permissions(directory / "file", ownerOnly);
    fs::create_symlink("file", directory / "link");

    // The new content is shorter than the old, so a tail left over from the first write would
    // show. Writing through the link must change its target and leave the link in place.
    replaceFile(directory / "link", "second");

    EXPECT_EQ(readFile(directory / "file"), "second");
    EXPECT_EQ(fs::status(directory / "file").permissions(), ownerOnly);
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
}

TEST(ReplaceFile, LeavesNoTraceOfAFailure) {
    const ScratchDirectory directory;
    replaceFile(directory / "existing", "old");
    {
        // The limit lasts only for this block, so the checks below run without it. Both texts are
        // longer than 4 bytes.
        const FileSizeLimit limit(4);
        EXPECT_THROW(replaceFile(directory / "existing", "more than fits"), TeskException);
        EXPECT_THROW(replaceFile(directory / "new", "more than fits"), TeskException);
    }
    EXPECT_EQ(readFile(directory / "existing"), "old");
    // The empty braces become the end iterator. One entry means that neither "new" nor a draft is
    // left.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), {}), 1);
}

TEST(CanReplace, AsksWhatTheWriteWillNeedAndLeavesNoTrace) {
    const ScratchDirectory directory;
    replaceFile(directory / "file", "content");
    // The fifth path runs through a regular file, so it has no folder to write in. /dev/null can
    // be written although it is no regular file.
    const std::pair<fs::path, bool> cases[] = {
        {directory / "new", true},
        {directory / "file", true},
        {"/dev/null", true},
        {directory / "missing" / "new", false},
        {directory / "file" / "new", false},
        // A writable file in a folder where not even root may make the draft.
        {"/proc/self/comm", false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(canReplace(path), expected) << path;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), {}), 1);
}

}  // namespace
}  // namespace tesk::host
