/*
 * Turns a test's command into a shell script, runs it and collects status and both streams.
 * Commands work in one scratch directory, where save, load and exists look too; the streams go to
 * another, so a test that lists its files does not see them.
 */
#include "tests/e2e/teskhost_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>

#include "host/files.h"
#include "util/text.h"

namespace tesk::e2e {

namespace {

// Within single quotes the shell leaves all else alone, so just the quote needs care: it's becomes
// 'it'\''s'.
std::string shellWord(const std::filesystem::path& path) {
    return "'" + util::utf8str::replaceAll(path.native(), "'", R"('\'')") + "'";
}

}  // namespace

std::string minimalSubmission(std::initializer_list<Edit> edits) {
    std::string xml = host::readFile(TESK_EXAMPLES_DIR "/minimal.xml");
    for (const auto& [from, to] : edits) {
        // An edit that finds nothing would leave the test with a valid submission, hence the
        // exception. Later edits see the result of earlier ones.
        if (!util::utf8str::contains(xml, from)) {
            throw std::invalid_argument("the example has no " + std::string(from));
        }
        xml = util::utf8str::replaceAll(xml, from, to);
    }
    return xml;
}

Finished Teskhost::run(const std::string& command) const {
    const std::filesystem::path out = streams_ / "out";
    const std::filesystem::path err = streams_ / "err";
    // The parentheses put a whole pipeline or list under the redirections. EXAMPLES is not
    // exported: the shell expands it, but programs it starts do not see it.
    const std::string script = "PATH=" + shellWord(std::filesystem::path(TESK_HOST_PATH).parent_path()) + ":$PATH"
                               + " EXAMPLES=" + shellWord(TESK_EXAMPLES_DIR) + "; cd " + shellWord(directory_.path())
                               + " && (" + command + ") </dev/null >" + shellWord(out) + " 2>" + shellWord(err);
    const int status = std::system(script.c_str());  // NOLINT(cert-env33-c, concurrency-mt-unsafe)
    // A shell killed by signal 9 gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), host::readFile(out), host::readFile(err)};
}

void Teskhost::save(const std::string& name, std::string_view content) const {
    host::replaceFile(directory_ / name, content);
}

std::string Teskhost::load(const std::string& name) const {
    return host::readFile(directory_ / name);
}

bool Teskhost::exists(const std::string& name) const {
    return std::filesystem::exists(directory_ / name);
}

}  // namespace tesk::e2e
