// The main attendant of a declaration. It also remembers the last printed Sachbereich, for the conditions.
// The engine owns it for one block; one thread uses it.
#pragma once

#include "comp/teskquo2/print/basic_iterator_attendant.h"

namespace tesk::print2 {

class ErklIteratorAttendant final : public BasicIteratorAttendant {
public:
    void afterItem(FormatState& state, const DataField& field) override;
};

}  // namespace tesk::print2
