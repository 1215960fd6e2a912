// How steps reach the records of a submission, which the host keeps as an object of unknown type.
// A function without state of its own.
#pragma once

#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "hostapi/processing_data.h"

namespace tesk::quo2 {

/// Null, after an error in the log, if `data` holds no records or those of another plug-in.
QUONutzdatenListe* findNutzdatenListe(plugin2::iface::IProcessingData& data);

}  // namespace tesk::quo2
