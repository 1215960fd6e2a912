/*
 * Keeps a path as text with backslashes and answers most questions by searching that text; only
 * what calls `platform` asks the system. Text enters through `append`, which turns slashes round,
 * so the other methods look for the backslash alone, and `systemPath` turns it back for the file
 * system. `rootEnd` marks the part that `removeLastComponent` and the resolving in `absolute` must
 * not cut, and `toWide` builds on `absolute`. Where a `std::system_error` is caught, it leaves as
 * a `TeskException` with a German message.
 */
#include "util/file_path.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

#include "util/ascii.h"
#include "util/tesk_exception.h"
#include "util/text.h"
#include "util/utf16.h"

namespace tesk::util {
namespace {

using exception::TeskException;

constexpr char kSeparator = '\\';
constexpr std::string_view kSeparatorText = "\\";
// The colon counts too, so the name in "C:a.txt" is "a.txt".
constexpr std::string_view kNameDelimiters = ":\\";
constexpr std::string_view kNetworkPrefix = R"(\\)";
constexpr std::string_view kExtendedLengthPrefix = R"(\\?\)";
// Compared with the number of UTF-8 bytes, which is never smaller than the number of UTF-16 units
// for the same text.
constexpr std::size_t kLongestPath = 32'767;
constexpr std::size_t kNone = std::string::npos;

TeskException systemFailure(TeskErrorCode code, const std::string& message, int systemError) {
    return {code, message + ", Systemfehlercode " + std::to_string(systemError)};
}

FilePath askForDirectory(std::string (*ask)(), const char* failureMessage) {
    try {
        return FilePath(ask());
    } catch (const std::system_error& error) {
        throw systemFailure(TESK_GLOBAL_DATEI_NICHT_GEFUNDEN, failureMessage, error.code().value());
    }
}

TeskException notCanonical(const std::string& path) {
    return {TESK_GLOBAL_DATEIZUGRIFF_VERWEIGERT, "Der Dateipfad von \"" + path + "\" konnte nicht kanonisiert werden"};
}

// Accepts any character before the colon; `kind` checks separately that it is a letter.
bool hasDriveRoot(std::string_view path) noexcept {
    return path.size() > 2 && path[1] == ':' && path[2] == kSeparator;
}

/// Resolves ".", ".." and doubled separators after the root. A final separator stays.
FilePath withoutDetours(const FilePath& path) {
    const std::size_t rootEnd = path.rootEnd();
    if (rootEnd == kNone) {
        return path;
    }
    const std::string_view text = path.text();
    std::vector<std::string_view> names;
    for (const std::string_view name : utf8str::splitAny(text.substr(rootEnd + 1), kSeparatorText)) {
        if (name == "..") {
            // A ".." with nothing left to drop is ignored, so the result stays within the root:
            // "C:\..\a" gives "C:\a", and "C:\a\..\b\.\c\" gives "C:\b\c\".
            names.resize(names.empty() ? 0 : names.size() - 1);
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
    }
    FilePath result(text.substr(0, rootEnd + 1));
    for (const std::string_view name : names) {
        result.join(name);
    }
    if (!names.empty() && text.ends_with(kSeparator)) {
        result.append(kSeparator);
    }
    return result;
}

}  // namespace

FilePath::FilePath(KnownDirectory directory) {
    if (directory == KnownDirectory::Temporary) {
        *this = tempDirectory();
    } else if (directory == KnownDirectory::Current) {
        *this = currentDirectory();
    }
}

std::string FilePath::systemPath() const {
    std::string path = text_;
    std::ranges::replace(path, kSeparator, platform::kPathSeparator);
    return path;
}

FilePath& FilePath::append(std::string_view text) {
    text_.append(text);
    slashesToBackslashes();
    return *this;
}

FilePath& FilePath::join(const FilePath& other) {
    // The texts are joined, not resolved: "C:\a" with "\b" gives "C:\a\b", and "a\" with "\b"
    // keeps both separators.
    const bool needsSeparator =
        !text_.empty() && !other.text_.empty() && !text_.ends_with(kSeparator) && !other.text_.starts_with(kSeparator);
    text_ += needsSeparator ? kSeparator + other.text_ : other.text_;
    return *this;
}

std::size_t FilePath::nameStart() const noexcept {
    const std::size_t delimiter = text_.find_last_of(kNameDelimiters);
    return delimiter == kNone ? 0 : delimiter + 1;
}

// The last point counts: "a.tar.gz" has the extension ".gz", and ".profile" is all extension with
// an empty stem. The names "." and ".." are exempt, as their points belong to the name.
std::size_t FilePath::extensionStart() const noexcept {
    const std::size_t start = nameStart();
    const std::string_view name = std::string_view(text_).substr(start);
    const std::size_t point = name.rfind('.');
    return point == kNone || name == "." || name == ".." ? text_.size() : start + point;
}

FilePath::Components FilePath::split() const {
    std::size_t rootSeparator = 0;
    if (const std::size_t colon = text_.find(':'); colon != kNone) {
        rootSeparator = text_[colon + 1] == kSeparator ? colon + 1 : colon;
    }
    const std::size_t name = nameStart();
    const std::size_t extension = extensionStart();
    // The separator before the name goes unless it ends the root. In "C:\out\a.pdf" the root
    // separator is at 2 and the name at 7, so the directory is "C:\out". In "C:\a.pdf" the name is
    // at 3, and the directory keeps its separator as "C:\".
    Components components{.directory = text_.substr(0, name > rootSeparator + 1 ? name - 1 : name),
                          .stem = text_.substr(name, extension - name),
                          .extension = text_.substr(extension)};
    if (text_.ends_with(kSeparator) && !components.directory.ends_with(kSeparator)) {
        components.stem = '.';
    }
    return components;
}

std::string FilePath::fileName() const {
    const Components components = split();
    return components.stem + components.extension;
}

// Repeated calls come to rest at the root: "C:\out\" gives "C:\out", that gives "C:\", and that
// stays as it is. A lone name gives the empty path.
FilePath& FilePath::removeLastComponent() {
    if (text_.ends_with(kSeparator)) {
        text_ += '.';
    }
    const std::size_t delimiter = text_.find_last_of(kNameDelimiters);
    const std::size_t root = rootEnd();
    if (delimiter == kNone) {
        text_.clear();
    } else {
        // The test against `kNone` is needed because that is the largest value: it would pass the
        // comparison, and `root + 1` would wrap to 0 and empty the path.
        text_.resize(root != kNone && root >= delimiter ? root + 1 : delimiter);
    }
    return *this;
}

FilePath& FilePath::replaceExtension(std::string_view extension) {
    // Copied before the resize, so `extension` may point into this path's own text.
    const std::string replacement = extension.empty() ? std::string() : utf8str::ensurePrefix(extension, ".");
    text_.resize(extensionStart());
    return append(replacement);
}

void FilePath::slashesToBackslashes() noexcept {
    std::ranges::replace(text_, '/', kSeparator);
}

std::size_t FilePath::rootEnd() const noexcept {
    if (text_.size() > 4 && text_.starts_with(kNetworkPrefix)) {
        const std::size_t serverEnd = text_.find(kSeparator, kNetworkPrefix.size());
        // In "\\server\share\a" the server ends at 8 and the separator after the share is at 14,
        // which is the result. When nothing follows the share, the search fails and `std::min`
        // picks the last character. A server without a share has no root.
        return serverEnd == kNone ? kNone : std::min(text_.find(kSeparator, serverEnd + 1), text_.size() - 1);
    }
    if (hasDriveRoot(text_)) {
        return 2;
    }
    return text_.starts_with(kSeparator) ? 0 : kNone;
}

FilePath::Kind FilePath::kind() const noexcept {
    if (text_.size() > 2 && text_.starts_with(kNetworkPrefix)) {
        return text_[2] == '?' || text_[2] == '.' ? Kind::Device : Kind::Network;
    }
    const bool isDrive = hasDriveRoot(text_) && ascii::isLetter(text_[0]);
    return isDrive ? Kind::Drive : Kind::Other;
}

FilePath FilePath::absolute() const {
    if (text_.empty()) {
        return currentDirectory();
    }
    try {
        // A path such as "\tmp\a" has the kind `Other` and yet a root, hence the second test;
        // without it the path would land under the current directory.
        const bool hasRoot = isAbsolute() || rootEnd() != kNone;
        FilePath result = withoutDetours(hasRoot ? *this : FilePath(platform::currentDirectory()) / *this);
        if (result.text_.size() >= kLongestPath) {
            throw notCanonical(text_);
        }
        return result;
    } catch (const std::system_error&) {
        throw notCanonical(text_);
    }
}

std::u16string FilePath::toWide() const {
    // Windows takes a path with the extended-length prefix literally, so "." and ".." must be
    // resolved before the prefix is added: "C:\a\..\b" becomes "\\?\C:\b".
    std::string path = absolute().text_;
    if (!path.starts_with(kNetworkPrefix)) {
        path.insert(0, kExtendedLengthPrefix);
    }
    if (auto wide = utf16::fromUtf8(path)) {
        return std::move(*wide);
    }
    throw systemFailure(TESK_GLOBAL_UNKNOWN, "Fehler bei der Pfadkonvertierung von " + text_ + " nach UTF-16", EILSEQ);
}

std::string FilePath::fromWide(const char16_t* text) {
    if (auto narrow = utf16::toUtf8(text != nullptr ? text : u"")) {
        return std::move(*narrow);
    }
    throw TeskException(TESK_GLOBAL_DATEI_NICHT_GEFUNDEN,
                        "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
}

FilePath FilePath::currentDirectory() {
    return askForDirectory(platform::currentDirectory, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
}

FilePath FilePath::tempDirectory() {
    const FilePath directory = askForDirectory(
        platform::tempDirectory, "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln");
    return FilePath(utf8str::ensureSuffix(directory.text_, kSeparatorText));
}

FilePath FilePath::executablePath() {
    return FilePath(platform::executablePath());
}

FilePath FilePath::modulePath(const void* address) {
    // Its address lies in the module that this code is linked into, which is how null comes to
    // mean this library.
    static constexpr char kInsideThisLibrary = 0;
    return FilePath(platform::modulePath(address != nullptr ? address : &kInsideThisLibrary));
}

std::ostream& operator<<(std::ostream& stream, const FilePath& path) {
    return stream << path.text();
}

FileStatus getFileStatus(const FilePath& path) {
    try {
        // The system gets its own separators, while the message below shows the path with
        // backslashes.
        return platform::fileStatus(path.systemPath());
    } catch (const std::system_error& error) {
        throw systemFailure(TESK_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
                            "Die Dateiattribute von " + path.text() + " konnten nicht gelesen werden",
                            error.code().value());
    }
}

}  // namespace tesk::util
