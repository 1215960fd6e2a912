/*
 * Generates annexes for many partners and puts them into the text of an existing submission, just
 * before its `<Vorsatz>` element. `addPartners` walks the annexes in the form's metadata and, for
 * each partner, joins a key with the item lists that `itemLists` finds by descending through the
 * groups. `row` fills the fields of one group, and `element` adds the tags at every level. The row
 * count of the next list is passed down by reference, so it carries over from one annex to the
 * next.
 */
#include "bench/partnership.h"

#include <utility>

#include "form/meta_tesk_e77_2025.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "util/concat.h"

namespace tesk::bench {
namespace {

using util::concat;
using vestrarules_54_0::FormElement;
using vestrarules_54_0::letzterPfadteil;

constexpr int kUsualRows = 2;
constexpr int kMostRows = 99;

// Empty content gives no element at all, so groups without anything to fill vanish from the text.
// The content goes in unescaped, because it is often markup from a deeper level.
std::string element(const FormElement& form, std::string_view content) {
    const std::string_view name = letzterPfadteil(form.path);
    return content.empty() ? "" : concat("<", name, ">", content, "</", name, ">");
}

// Gives every number field of the group the same amount, with a decimal comma: 100 becomes
// "100,00". Fields that are neither numbers nor of type "String" are left out.
std::string row(const FormElement& group, int euros) {
    std::string fields;
    for (const FormElement* field : group.children) {
        if (isNumberField(*field)) {
            fields += element(*field, std::to_string(euros) + ",00");
        } else if (field->format->getFeldtyp() == "String") {
            fields += element(*field, "Posten");
        }
    }
    return element(group, fields);
}

/// The item lists in and below a group. The first gets `nextRows` rows.
std::string itemLists(const FormElement& group, int& nextRows) {
    std::string content;
    int rows = 0;
    for (const FormElement* child : group.children) {
        if (child->path.ends_with("/Einz")) {
            // Hands out the pending row count and resets it to two, so a count of 99 serves one
            // list and each later list gets 2 rows.
            rows = std::exchange(nextRows, kUsualRows);
            for (int written = 0; written < rows; ++written) {
                content += row(*child, 100);
            }
        } else if (child->path.ends_with("/Sum")) {
            // Every row holds 100 in each number field, so the total is 200,00 for 2 rows and
            // 9900,00 for 99. This relies on the total following its rows among the children, as
            // `rows` is 0 until then.
            content += row(*child, 100 * rows);
        } else if (!child->isField) {
            content += element(*child, itemLists(*child, nextRows));
        }
    }
    return content;
}

}  // namespace

std::string addPartners(std::string_view submission, const Partnership& partnership) {
    const auto& meta = tesk_e77_2025::Meta_tesk_e77_2025::getInstance().getValidierung();
    // The annexes go in at this position. A submission without the tag ends in `std::out_of_range`
    // from the last `substr`.
    const std::size_t header = submission.find("<Vorsatz>");
    std::string text(submission.substr(0, header));
    // Declared outside both loops, so that the long list occurs once in the text and not once per
    // partner or annex.
    int nextRows = partnership.hasLongList ? kMostRows : kUsualRows;
    for (const std::string_view path : {"/SE", "/AVSE", "/ER"}) {
        const FormElement& annex = meta.getElement(path);
        for (int partner = 1; partner <= partnership.partners; ++partner) {
            // The index field tells the partners of an annex apart and is written ahead of the
            // lists. With equal keys each partner gets 1.
            const std::string key =
                element(*annex.indexFields.front(), std::to_string(partnership.hasEqualKeys ? 1 : partner));
            text += element(annex, key + itemLists(annex, nextRows)) + '\n';
        }
    }
    return text.append(submission.substr(header));
}

}  // namespace tesk::bench
