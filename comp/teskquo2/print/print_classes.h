// The print classes that the plug-in offers the engine, under the names by which a template asks for them.
// The caller owns the factory; any thread may ask for one.
#pragma once

#include "hostapi/print/object_factory.h"

namespace tesk::quo2 {

print2::ObjectFactory makePrintClassFactory();

}  // namespace tesk::quo2
