#include "util/file_path.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "util/tesk_exception.h"

namespace tesk::util {
namespace {

using exception::TeskException;

TEST(FilePath, JoinsWithOneSeparatorWhereNoneIs) {
    EXPECT_EQ(FilePath("C:/out") / "x.pdf", R"(C:\out\x.pdf)");
    EXPECT_EQ(FilePath("C:/out/") / "x.pdf", R"(C:\out\x.pdf)");
    EXPECT_EQ(FilePath("C:/out") / "/x.pdf", R"(C:\out\x.pdf)");
    EXPECT_EQ(FilePath("C:/out/") / "/x.pdf", R"(C:\out\\x.pdf)");
    EXPECT_EQ(FilePath() / "x.pdf" / "", "x.pdf");
    EXPECT_EQ(FilePath("report") + "_1/", R"(report_1\)");
    EXPECT_EQ(FilePath("/tmp/a.pdf").systemPath(), "/tmp/a.pdf");
}

TEST(FilePath, SplitsIntoDirectoryStemAndExtension) {
    const struct {
        const char* path;
        const char* directory;
        const char* stem;
        const char* extension;
    } cases[] = {
        {"C:/out/report.final.pdf", R"(C:\out)", "report.final", ".pdf"},
        {"C:/report.pdf", R"(C:\)", "report", ".pdf"},
        {"C:report", "C:", "report", ""},
        {"/a.pdf", R"(\)", "a", ".pdf"},
        {"dir.old/a", "dir.old", "a", ""},
        {".profile", "", "", ".profile"},
        {"a/..", "a", "..", ""},
        {"C:/out/", R"(C:\out)", ".", ""},
        {"C:/", R"(C:\)", "", ""},
        {"", "", "", ""},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(FilePath(row.path).split(), testing::FieldsAre(row.directory, row.stem, row.extension)) << row.path;
    }
    EXPECT_EQ(FilePath("a.txt").replaceExtension("pdf"), "a.pdf");
    EXPECT_EQ(FilePath("dir.old/a").replaceExtension(".pdf"), R"(dir.old\a.pdf)");
    EXPECT_EQ(FilePath("a.txt").replaceExtension(""), "a");
}

TEST(FilePath, TheParentKeepsTheRoot) {
    using enum FilePath::Kind;
    const struct {
        const char* path;
        const char* parent;
        FilePath::Kind kind;
    } cases[] = {
        {"C:/a/b", "C:/a", Drive},
        {"C:/a", "C:/", Drive},
        {"C:/a/", "C:/a", Drive},
        {"//srv/share/x", "//srv/share/", Network},
        {"//srv/share", "//srv/share", Network},
        {"//?/C:/a/b", "//?/C:/a", Device},
        {"/a", "/", Other},
        {"a/b", "a", Other},
        {"file", "", Other},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FilePath(row.path).parent(), FilePath(row.parent)) << row.path;
        EXPECT_EQ(FilePath(row.path).kind(), row.kind) << row.path;
    }
}

TEST(FilePath, TheAbsoluteFormHasNoDetours) {
    const std::filesystem::path current = std::filesystem::current_path();
    EXPECT_EQ(FilePath().absolute().systemPath(), current);
    EXPECT_EQ(FilePath("a/./b/../c").absolute().systemPath(), current / "a/c");
    EXPECT_EQ(FilePath("/../a//b/").absolute().systemPath(), "/a/b/");
    EXPECT_THROW((void)FilePath(std::string(40'000, 'a')).absolute(), TeskException);
}

TEST(FilePath, ConvertsToAndFromUtf16) {
    EXPECT_EQ(FilePath("C:/ä😀").toWide(), uR"(\\?\C:\ä😀)");
    EXPECT_EQ(FilePath("//srv/share/f").toWide(), uR"(\\srv\share\f)");
    EXPECT_THROW((void)FilePath("/\xFF").toWide(), TeskException);
    EXPECT_EQ(FilePath::fromWide(u"ä😀"), "ä😀");
    EXPECT_EQ(FilePath::fromWide(nullptr), "");
    EXPECT_THROW((void)FilePath::fromWide(u"a\xD83D"), TeskException);
}

TEST(FilePath, FindsTheRunningModule) {
    EXPECT_EQ(FilePath::executablePath().fileName(), "util_test");
    EXPECT_EQ(FilePath::modulePath(), FilePath::executablePath());
    const int onTheStack = 0;
    EXPECT_EQ(FilePath::modulePath(&onTheStack), "");
}

class FileStatusTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(directory.systemPath()); }
    void TearDown() override { std::filesystem::remove_all(directory.systemPath()); }

    const FilePath directory = FilePath::tempDirectory() + ("tesk_status_" + std::to_string(platform::processId()));
};

TEST_F(FileStatusTest, TellsFilesFromDirectoriesAndNothing) {
    const FilePath file = directory / std::string(250, 'f');
    std::ofstream(file.systemPath()) << "x";
    const FilePath pipe = directory / "pipe";
    ASSERT_EQ(::mkfifo(pipe.systemPath().c_str(), 0600), 0);
    EXPECT_EQ(getFileStatus(directory), FileStatus::Directory);
    EXPECT_EQ(getFileStatus(file), FileStatus::File);
    EXPECT_EQ(getFileStatus(pipe), FileStatus::Other);
    EXPECT_EQ(getFileStatus(FilePath("/dev/zero")), FileStatus::Other);
    for (const FilePath& path : {directory / "missing", file / "below", file + "-is-too-long", FilePath()}) {
        EXPECT_FALSE(fileExists(path)) << path;
    }
}

TEST_F(FileStatusTest, ReportsAPathThatCannotBeExamined) {
    const FilePath loop = directory / "loop";
    std::filesystem::create_symlink("loop", loop.systemPath());
    const std::string message = "Die Dateiattribute von " + loop.text()
                                + " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP);
    EXPECT_THAT([&loop] { return getFileStatus(loop); },
                testing::Throws<TeskException>(
                    testing::AllOf(testing::Property(&TeskException::getErrorCode, TESK_GLOBAL_DATEIZUGRIFF_VERWEIGERT),
                                   testing::Property(&TeskException::getMessage, message))));
}

}  // namespace
}  // namespace tesk::util
