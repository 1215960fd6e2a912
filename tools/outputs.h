// The files that are written from a form's description. Each has a source file of its own and a command in main.cpp.
// Pure functions.
#pragma once

#include <string>

#include "tools/form_description.h"

namespace tesk::tools {

/// A header with one `FieldKey` for each field.
std::string writeFieldKeys(const FormDescription& form);
/// A header with the constants `kBeschreibung`, `kContainer` and `kFelder`, for one source file to include.
std::string writeTables(const FormDescription& form);
/// The XML schema of the payload.
std::string writeSchema(const FormDescription& form);
/// The skeleton, whose head explains its instructions, with the run of the form filled in.
std::string writePrintTemplate(const FormDescription& form, const SourceFile& skeleton);

}  // namespace tesk::tools
