// Brings the values of a data block into print order: the rows of a group with an index field by that field's value.
// A pure function, which leaves the block as it is; any thread may call it.
#pragma once

#include "comp/teskquo2/quo_daten.h"
#include "rulesruntime/value_map.h"

namespace vestrarules_54_0 {
class IMetaDataValidierung;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

struct PrintValues {
    vestrarules_54_0::ValueMap werte;
    vestrarules_54_0::ValueMap referenzIds;
};

/// A copy of the block's values under new identifiers, whose Lieferung index is the Untersachbereich (USB) number.
/// Rows with equal keys keep their order, and those without a usable key come last: no two rows ever merge.
PrintValues reindexForPrint(const QUODaten& block, const vestrarules_54_0::IMetaDataValidierung& form);

}  // namespace tesk::quo2
