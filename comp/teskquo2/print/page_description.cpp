/*
 * Chooses the template text in stages: the setting is read, taken as XML or as a file path, and
 * replaced by the unpacked embedded resource if no text results. The helpers log the cause of a
 * failure, and getPageDescription turns an unusable path into null.
 */
#include "comp/teskquo2/print/page_description.h"

#include <optional>
#include <utility>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/host_settings.h"
#include "util/compression.h"
#include "util/file_path.h"
#include "util/text.h"

namespace tesk::quo2 {

using namespace plugin2::iface;

namespace {

std::string readTemplateSetting(IPluginContext& context) {
    if (const IEinstellungen* const settings = getHostSettings(context)) {
        return settings->getString(kSettingDruckvorlage).value_or("");
    }
    // Without a creator two error lines appear, this one and the next. Both cases return empty
    // text, which the caller treats like an empty setting, so printing goes on with the embedded
    // template.
    if (findSettingsCreator() == nullptr) {
        logLine(LogLevel::Error, "Factory fuer TesK-Einstellungen koennen nicht instanziiert werden");
    }
    logLine(LogLevel::Error, "Kann Objekt fuer TesK-Einstellungen nicht instanziieren");
    return {};
}

std::optional<std::string> readTemplateFile(IPluginContext& context, std::string_view path) {
    const auto file = createComponent<IFileSystemObject>(context);
    if (!file) {
        logLine(LogLevel::Error, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return std::nullopt;
    }
    file->setPath(path);
    // A missing path or a directory ends here without a log line; the caller reports it.
    if (util::getFileStatus(util::FilePath(file->getPath())) != util::FileStatus::File) {
        return std::nullopt;
    }
    logLine(LogLevel::Info,
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
            "Dateipfad.");
    std::optional<std::string> content = file->readFile();
    if (!content) {
        logLine(LogLevel::Error, "Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
    }
    return content;
}

}  // namespace

std::optional<std::string> PrintUtils::getPageDescription(IPluginContext& context, tesk_e77_2025::Resource embedded) {
    std::string text = readTemplateSetting(context);
    // The marker may stand anywhere in the text, so characters before it do no harm. A setting
    // such as "/tmp/a.xml" lacks it and is read as a path.
    if (!text.empty() && !util::utf8str::contains(text, "<?xml")) {
        std::optional<std::string> content = readTemplateFile(context, text);
        if (!content) {
            logLine(LogLevel::Error, "Die in den Einstellungen uebergebene Druckvorlage \"", text,
                    "\" ist weder eine lesbare Datei noch eine Druckvorlage");
            return std::nullopt;
        }
        text = std::move(*content);
    }
    // Tested after the file is read, so an empty file leads to the embedded template too.
    if (text.empty()) {
        return util::uncompress(embedded.compressed, embedded.inflatedSize).text;
    }
    logLine(LogLevel::Info, "tesk::quo2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return text;
}

}  // namespace tesk::quo2
