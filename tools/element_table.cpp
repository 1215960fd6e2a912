/*
 * Reads a tab-separated table of form elements into a flat vector in which parents and children
 * refer to each other by index. Each row is parsed by itself and then attached to a group among
 * the rows before it, so the order of rows carries the structure. Once all rows are in, groups
 * without content are refused and fields receive unique names. Any violation throws a
 * DescriptionError with the place in the source.
 */
#include "tools/element_table.h"

#include <algorithm>
#include <map>

#include "util/text.h"

namespace tesk::tools {
namespace {

constexpr std::string_view kHeading = "path\tmax\tformat\tflags\tline\tcode\tannotations\tcaption";
// The order must follow the heading, since the values index the cells of a row. The last entry is
// the number of columns, 8.
enum Column : std::size_t { kPath, kMax, kFormat, kFlags, kLine, kCode, kAnnotations, kCaption, kColumnCount };

void readFlags(Element& element, std::string_view cell) {
    constexpr std::string_view kInserted = "inserted=";
    for (const std::string& flag : splitList(cell, ',')) {
        if (flag == "index") {
            element.isIndex = true;
        } else if (flag == "mandatory") {
            element.isMandatory = true;
        } else if (flag == "transient") {
            element.isTransient = true;
        } else if (flag.starts_with(kInserted)) {
            // The mark is what follows the equals sign, so "inserted=x" stores "x".
            element.insertedMark = flag.substr(kInserted.size());
        } else {
            throw DescriptionError(element.where, "unknown flag '" + flag + "'");
        }
    }
}

void readCode(Element& element, const std::string& cell) {
    if (cell.empty()) {
        return;
    }
    // A code such as "12/345" gives the two parts 12 and 345. Any other number of parts is
    // refused.
    const std::vector<std::string> parts = splitList(cell, '/');
    if (parts.size() != 2) {
        throw DescriptionError(element.where, "the code '" + cell + "' is not Sachbereich/Kennzahl");
    }
    element.sachbereich = parts[0];
    element.kennzahl = parts[1];
}

void readAnnotations(Element& element, std::string_view cell) {
    for (const std::string& annotation : splitList(cell, ',')) {
        const auto [key, value] = util::utf8str::splitOnce("=", annotation);
        element.annotations.push_back({.key = std::string(key), .value = std::string(value)});
    }
}

Element readRow(const Line& line) {
    const std::vector<std::string> cells = splitList(line.text, '\t');
    // This comes before any access by column, so the indexing below stays in range.
    if (cells.size() != kColumnCount) {
        throw DescriptionError(
            line.where, "expected " + std::to_string(kColumnCount) + " columns, found " + std::to_string(cells.size()));
    }
    Element element{.where = line.where,
                    .path = cells[kPath],
                    .name = std::string(util::utf8str::substringAfterLast(cells[kPath], "/")),
                    .maxOccurs = parseInteger(cells[kMax], line.where),
                    .format = cells[kFormat],
                    .line = cells[kLine],
                    .caption = cells[kCaption]};
    requireIdentifier(element.name, line.where);
    if (element.maxOccurs < 1) {
        throw DescriptionError(line.where, "max must be at least 1");
    }
    // A group is a row without a format. Joining the three cells tests in one go that all of them
    // are empty.
    if (!element.isField() && !(cells[kFlags] + cells[kLine] + cells[kCode]).empty()) {
        throw DescriptionError(line.where, "flags, line and code are for fields, and a field needs a format");
    }
    readFlags(element, cells[kFlags]);
    readCode(element, cells[kCode]);
    readAnnotations(element, cells[kAnnotations]);
    return element;
}

/// The group that the next row belongs to. In payload order it is the last row or a group around that.
std::optional<std::size_t> findParent(const std::vector<Element>& rows, const Element& next) {
    // Only a group may stand directly below the root. A field there goes on to the search, finds
    // no group and is refused.
    if (next.path == "/" + next.name && !next.isField()) {
        return std::nullopt;
    }
    // The search climbs from the last row through its parents. After /a, /a/b and the field
    // /a/b/c, a row /a/d skips c, does not fit /a/b and lands in /a. From then on /a/b is no
    // longer on the way up, so a later /a/b/e is refused: the rows of a group must stand together.
    std::optional<std::size_t> open = rows.empty() ? std::nullopt : std::optional(rows.size() - 1);
    for (; open; open = rows[*open].parent) {
        if (!rows[*open].isField() && rows[*open].path + "/" + next.name == next.path) {
            return open;
        }
    }
    throw DescriptionError(next.where, next.path + " does not stand within its group");
}

void append(std::vector<Element>& rows, Element next) {
    if (std::ranges::find(rows, next.path, &Element::path) != rows.end()) {
        throw DescriptionError(next.where, next.path + " is listed twice");
    }
    // This has to happen before the row is added, because the search starts at the last row
    // present.
    next.parent = findParent(rows, next);
    if (next.parent) {
        // The reference points into rows and may dangle once push_back reallocates, so the child
        // is entered first. Looking at the last sibling is enough, as no field can have followed a
        // group.
        std::vector<std::size_t>& siblings = rows[*next.parent].children;
        // The payload writer puts fields first, and the schema must accept what it writes.
        if (next.isField() && !siblings.empty() && !rows[siblings.back()].isField()) {
            throw DescriptionError(next.where, "the fields of a group come before its groups");
        }
        // The current size is the index that the new row is about to get.
        siblings.push_back(rows.size());
    }
    rows.push_back(std::move(next));
}

/// Fields that share a name are numbered in the order of their paths.
void assignUniqueNames(std::vector<Element>& rows) {
    // The pointers into rows hold because nothing is added any more. Paths are unique, so no field
    // overwrites another.
    std::map<std::string, std::map<std::string, Element*>> fieldsByName;
    for (Element& row : rows) {
        if (row.isField()) {
            fieldsByName[row.name][row.path] = &row;
        }
    }
    for (const auto& [name, fieldsByPath] : fieldsByName) {
        int number = 0;
        for (const auto& [path, field] : fieldsByPath) {
            // Two fields date under /a and /b become date_0 and date_1, while a name used once
            // stays as it is.
            field->uniqueName = fieldsByPath.size() == 1 ? name : name + "_" + std::to_string(number++);
        }
    }
}

}  // namespace

std::vector<Element> readElements(const SourceFile& file) {
    const std::vector<Line> lines = file.lines();
    if (lines.empty() || lines.front().text != kHeading) {
        throw DescriptionError(lines.empty() ? Location{file.name, 1} : lines.front().where,
                               "expected the heading '" + std::string(kHeading) + "'");
    }
    std::vector<Element> rows;
    std::for_each(lines.begin() + 1, lines.end(), [&rows](const Line& line) { append(rows, readRow(line)); });
    // This has to wait until the end, since the children of a group come in later rows.
    for (const Element& row : rows) {
        if (!row.isField() && row.children.empty()) {
            throw DescriptionError(row.where, row.path + " has neither a format nor rows below it");
        }
    }
    assignUniqueNames(rows);
    return rows;
}

}  // namespace tesk::tools
