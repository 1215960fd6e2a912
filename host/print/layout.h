// The layouts of a print template: what to draw, by the first alternative whose condition holds.
// Immutable once read, but they own their conditions, so one thread uses them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/print/conditions.h"
#include "host/print/styles.h"
#include "host/print/variables.h"

namespace tesk::host {

/// What an element prints: the variable that `inhalt` names, or else its `text`.
struct Content {
    std::string resolve(const Variables& variables) const {
        return isVariable ? variables.show(source) : variables.expand(source);
    }

    std::string source;
    bool isVariable = false;
};

/// Takes `x`, `breite`, `ausrichtung` (links, mitte, rechts), `schrift` (normal, fett, kursiv), `groesse` and `farbe`.
/// Missing attributes come from the earlier `HaruDruckSpalteDef` that `spalte` names.
struct Text {
    Content content;
    TextStyle style;
};

/// `HaruTabellenZeile` with its `HaruDruckSpalte`s, `HaruDruckText` (one column) or `HaruDruckTrennlinie` (none). It
/// takes `rand`, `hintergrund`, `linieOben`, `linieUnten`, `zusammenhalten`, `beiVorigerHalten`, `anschliessen` and
/// `kolumnentitel`, and is left out if its last column is empty.
struct Row {
    RowStyle style;
    std::vector<Text> columns;
};

/// `HaruDruckZeile`: an empty line of the `hoehe`, or with `neueSeite` the end of the page.
struct Gap {
    float height = 0;
    bool breaksPage = false;
};

/// `HaruDruckTextFrei`: one line on the baseline `y`, cut off where it does not fit.
struct Label {
    Text text;
    float baseline = 0;
};

/// `HaruDruckRechteck` of the `hoehe`, or `HaruDruckLinie` of the `staerke`.
struct Shape {
    Box box;
    Colour colour = Colour::Black;
};

struct Alternative {
    /// Null for the one alternative of a plain `vorlage`.
    std::unique_ptr<Condition> condition;
    /// Drawn where the run of the form refers to the layout.
    std::vector<std::variant<Row, Gap>> flow;
    /// Drawn on the pages for which an `ausgabe` refers to it.
    std::vector<Shape> shapes;
    std::vector<Label> labels;
};

struct Layout {
    /// Null if no condition holds.
    const Alternative* choose(print2::FormatState& state) const;

    std::vector<Alternative> alternatives;
    /// The `folgevorlage`, drawn after this one. It must be defined earlier, so that no chain is endless.
    const Layout* next = nullptr;
};

struct Layouts {
    /// Reads `formatvorlagen`, with the drawing elements under the names that the template's root registers.
    static Layouts read(const XmlNode& root, const print2::ObjectFactory& factory);

    /// The layout that an attribute of the element names; null without the attribute. Rejects an unknown name.
    const Layout* find(const XmlNode& element, std::string_view attribute = "vorlageRef") const;

    std::map<std::string, Layout, std::less<>> byId;
    /// Set by `HaruLaufdatenbereich` and `HaruErstelleDokument`, in whichever layout they stand.
    Box body{57, 57, kPageWidth - 2 * 57, kPageHeight - 2 * 57};
    Content documentTitle;
};

}  // namespace tesk::host
