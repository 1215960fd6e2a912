// A print template as the engine has understood it, with the objects of the plug-in's classes that it names.
// The engine owns it for one block; one thread uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/layout.h"
#include "hostapi/print/fixation_external_class.h"
#include "hostapi/print/iterator_attendant.h"

namespace tesk::host {

/// An element of `laufdaten`. Only what leads to a value is printed.
struct RunNode {
    enum class Kind : std::uint8_t {
        /// `vordruck`: its layout is drawn before each instance.
        Vordruck,
        /// `block`: its layout sets off its heading, and is drawn only with that.
        Block,
        /// `wiederholungsblock`: a block for each row of the group `kontext`, up to `max`.
        Repetition,
        /// `statischerinhalt`: a heading or note.
        StaticText,
        /// `feld`: its attributes are variables of its scope.
        Field,
        /// `vorlagentrigger`: draws its layout.
        Trigger,
    };

    Kind kind = Kind::Block;
    /// The name of a Vordruck, or the path of a field or repeated group.
    std::string name;
    /// Null if it names none.
    const Layout* layout = nullptr;
    std::vector<Definition> variables;
    std::vector<RunNode> children;
    /// Which level of a path counts the rows, from 1, and the last row that is printed.
    std::size_t level = 1;
    std::int32_t lastRow = INT32_MAX;
    /// `ersetzen`: the heading gives way to a field that follows at once and says the same.
    bool givesWay = false;
    /// Fields are numbered in the order of the template. This is the number of the first one after the node.
    std::size_t fieldsEnd = 0;
};

/// An `ausgabe`, for the pages of its "druckbereich": "1", "2-" or "2-5". It sees the variables "seite", "seiten" and
/// "kolumnentitel".
struct PageOutput {
    const Layout* layout = nullptr;
    std::size_t firstPage = 1;
    std::size_t lastPage = SIZE_MAX;
};

template <typename Object>
struct Component {
    std::unique_ptr<Object> object;
    std::vector<Definition> variables;
};

struct PageTemplate {
    /// Throws `TeskException` for bad XML, an unknown class or layout, and any other fault, giving its line.
    static PageTemplate read(std::string_view text, const print2::ObjectFactory& factory);

    Layouts layouts;
    /// In the order in which they are called.
    std::vector<Component<print2::IteratorAttendant>> attendants;
    std::vector<Component<print2::FormatFixationExternalClass>> fixations;
    std::vector<Definition> globals;
    std::vector<PageOutput> outputs;
    RunNode run;
    /// By the fields' numbers.
    std::vector<std::string> fieldPaths;
};

}  // namespace tesk::host
