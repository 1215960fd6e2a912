/*
 * Provides the host side that the tests run against. The plug-in asks getFactoryFuncById for a
 * component and gets a creator: settings and logger lead to the FakeHost of the running test, the
 * other components are new fakes. What the plug-in reports ends up in the lists of FakeHost and
 * FakeSink, where the test reads it. The link between the free functions and the test is
 * currentHost, which StepTest sets and clears.
 */
#include "tests/comp/teskquo2/pipeline/fake_host.h"

#include <filesystem>
#include <fstream>

namespace tesk::quo2::test {

namespace {

// The creators are plain function pointers and cannot capture a host, so they find it here. It is
// not owned, and it is null when no StepTest is alive.
FakeHost* currentHost = nullptr;

struct FakeRecord : IResultRecord {
    void setNutzdatenTicket(std::string_view text) override { finding["ticket"] = text; }
    void setFeld(std::string_view text) override { finding["field"] = text; }
    void setLetzterIndex(std::string_view text) override { finding["last"] = text; }
    void setErsterIndex(std::string_view text) override { finding["first"] = text; }
    void setZeilennummer(std::string_view text) override { finding["line"] = text; }
    // insert() keeps entries that exist, so a context named like one of the short names, such as
    // "text", does not replace a value set earlier.
    void setKontexte(Kontexte kontexte) override { finding.insert(kontexte.begin(), kontexte.end()); }
    void setLieferung(std::string_view text) override { finding["delivery"] = text; }
    void setPrivateKennnummer(std::string_view text) override { finding["alias"] = text; }
    void setRegelname(std::string_view text) override { finding["rule"] = text; }
    void setFehlerKennung(std::string_view text) override { finding["key"] = text; }
    void setText(std::string_view text) override { finding["text"] = text; }
    // Throws std::out_of_range if no key was set. The view points into the map and ends with the
    // record.
    std::string_view getFehlerKennung() const override { return finding.at("key"); }

    Finding finding;
};

struct FakeFormat : ISteuernummerFormat {
    std::int32_t getStellenBezirk() const override { return 1; }
    std::int32_t getStellenFinanzamt() const override { return 2; }
    std::int32_t getStellenZusatz() const override { return 3; }
    std::int32_t getStellenUnterscheidung() const override { return 4; }
    std::string getPraefix() const override { return "a"; }
    std::string getTrennerNachFinanzamt() const override { return "b"; }
    std::string getTrennerNachBezirk() const override { return "c"; }
    std::string getTrennerVorPruefziffer() const override { return "d"; }
};

/// Its factors are the numbers that it was asked for.
struct FakeVerfahren : IPruefziffernverfahren {
    explicit FakeVerfahren(std::vector<std::int32_t> asked) : faktoren(std::move(asked)) {}
    std::string getVerfahren() const override { return "2er-Verfahren"; }
    std::vector<std::int32_t> getFaktoren() const override { return faktoren; }
    std::vector<std::int32_t> getSummanden() const override { return {7}; }

    std::vector<std::int32_t> faktoren;
};

struct FakeProgress : IProgress {
    void report(ProgressPhase phase, std::uint32_t current, std::uint32_t total) override {
        currentHost->progress.push_back(std::to_string(static_cast<int>(phase)) + " " + std::to_string(current) + "/"
                                        + std::to_string(total));
    }
};

/// Works on real files, all of which it takes for writable.
struct FakeFile : IFileSystemObject {
    void setPath(std::string_view text) override { path = text; }
    std::string getPath() const override { return path; }
    // The mode is ignored: a file that exists counts as accessible in each of them.
    bool access(AccessMode /*mode*/) const override { return std::filesystem::exists(path); }
    // Opening the stream also empties a file that exists already. The result is false if, for
    // example, the directory is missing.
    bool create() override { return std::ofstream(path).good(); }
    bool remove() override { return std::filesystem::remove(path); }
    std::optional<std::string> readFile() const override { return {}; }

    std::string path;
};

struct FakeHersteller : IHersteller {
    void setHerstellerId(std::string_view text) override { id = text; }
    bool isPermitted(std::int32_t permission) const override {
        // Permission 4 is the one that this fake grants. The ID is compared as text, so leading
        // zeros or blanks would make it unknown.
        return permission == 4 && currentHost->permittedHersteller.contains(id);
    }

    std::string id;
};

struct FakeSchluesselPruefer : ISchluesselPruefer {
    TeskErrorCode check(std::string_view key) override { return key == "secret" ? TESK_OK : TESK_CRYPT_E_P7_DECODE; }
};

// Wraps the making of a Fake in the creator type of its component. The cast to FactoryFunc erases
// that type, so the caller must cast back to exactly ComponentCreator<Component> before the call.
template <typename Component, typename Fake>
FactoryFunc creatorOf() {
    const ComponentCreator<Component> create = [](IPluginContext&) -> std::unique_ptr<Component> {
        return std::make_unique<Fake>();
    };
    // Null stands for a component that the host lacks. This is decided when the creator is
    // requested, so a test must fill missingComponents before that.
    return currentHost->missingComponents.contains(Component::kId) ? nullptr : reinterpret_cast<FactoryFunc>(create);
}

FactoryFunc creatorOf(ComponentId id) {
    switch (id) {
        case ComponentId::Einstellungen:
            // Returns the host itself as a plain pointer, since the test owns it and the receiver
            // must not delete it. The plus sign turns the lambda into a function pointer, which
            // the cast requires. missingComponents has no effect on settings and logger.
            return reinterpret_cast<FactoryFunc>(+[](IPluginContext&) -> IEinstellungen* { return currentHost; });
        case ComponentId::Logger:
            return reinterpret_cast<FactoryFunc>(+[]() -> IHostLogger* { return currentHost; });
        case ComponentId::FileSystemObject:
            return creatorOf<IFileSystemObject, FakeFile>();
        case ComponentId::Progress:
            return creatorOf<IProgress, FakeProgress>();
        case ComponentId::SchluesselPruefer:
            return creatorOf<ISchluesselPruefer, FakeSchluesselPruefer>();
        case ComponentId::Hersteller:
            return creatorOf<IHersteller, FakeHersteller>();
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ISteuernummerFormat> FakeDefdaten::getSteuernummerFormat(std::int32_t land) const {
    return land == 91 ? std::make_unique<FakeFormat>() : nullptr;
}

std::unique_ptr<IPruefziffernverfahren> FakeDefdaten::getPruefziffernverfahren(std::int32_t land, std::int32_t bufaNr,
                                                                               std::int32_t bezirk) const {
    return land == 91 ? std::make_unique<FakeVerfahren>(std::vector{land, bufaNr, bezirk}) : nullptr;
}

std::unique_ptr<IResultRecord> FakeSink::createRecord() {
    return std::make_unique<FakeRecord>();
}

void FakeSink::addError(const IResultRecord& record) {
    // Takes a copy, so the record may be changed or destroyed afterwards. A record that is not a
    // FakeRecord makes the cast throw std::bad_cast.
    errors.push_back(dynamic_cast<const FakeRecord&>(record).finding);
}

void FakeSink::addHint(const IResultRecord& record) {
    hints.push_back(dynamic_cast<const FakeRecord&>(record).finding);
}

void FakeSink::addFormalError(const FormalError& error) {
    // Goes through a record so that formal errors look like other findings. Parts that are not set
    // here, such as "line" or "rule" contexts, have no entry in the map.
    FakeRecord record;
    record.setNutzdatenTicket(error.nutzdatenTicket);
    record.setFeld(error.feld);
    record.setLetzterIndex(error.letzterIndex);
    record.setErsterIndex(error.ersterIndex);
    record.setRegelname(error.regelname);
    record.setFehlerKennung(error.fehlerKennung);
    record.setText(error.text);
    addError(record);
}

std::optional<std::string> FakeHost::getString(std::string_view key) const {
    const auto setting = settings.find(key);
    return setting != settings.end() ? std::optional(setting->second) : std::nullopt;
}

std::optional<bool> FakeHost::getBool(std::string_view key) const {
    const std::optional<std::string> text = getString(key);
    // A missing setting stays distinguishable from a false one. Any text but "true" is false, so
    // "1" is too.
    return text ? std::optional(*text == "true") : std::nullopt;
}

void FakeHost::log(LogLevel level, std::string_view text) {
    lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(text));
}

StepTest::StepTest() {
    // Has to happen before a step runs, since the plug-in reaches settings and logger through this
    // pointer.
    currentHost = &host;
    block.setNutzdatenTicket("T");
}

StepTest::~StepTest() {
    currentHost = nullptr;
}

QUONutzdatenListe& StepTest::submit(const Lines& tickets) {
    auto liste = std::make_unique<QUONutzdatenListe>();
    for (const std::string& ticket : tickets) {
        auto erklaerung = std::make_unique<QUOEErklDaten>();
        erklaerung->setNutzdatenTicket(ticket);
        liste->add(std::move(erklaerung));
    }
    // The reference is taken before the move. Moving the pointer leaves the list where it is, so
    // the reference holds until the next submission replaces the list.
    QUONutzdatenListe& submitted = *liste;
    data.setNutzdaten(std::move(liste));
    return submitted;
}

void StepTest::forgetReports() {
    host.lines.clear();
    // Assigns to the same object, so references to the sink stay valid. Settings, block and
    // progress are kept.
    sink = FakeSink();
}

}  // namespace tesk::quo2::test

namespace tesk::plugin2::iface {

// The name and the C linkage are what the plug-in is linked against, so this definition takes the
// place of the host's factory in the test program.
extern "C" FactoryFunc getFactoryFuncById(ComponentId id) {
    return quo2::test::creatorOf(id);
}

}  // namespace tesk::plugin2::iface
