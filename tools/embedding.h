// Turns the content of a file into C++ source that carries it compressed.
// A pure function.
#pragma once

#include <string>
#include <string_view>

namespace tesk::tools {

/// The definition of `Resource function()`, which `header` declares. `function` is qualified by its namespace, where
/// `Resource` is an aggregate of the zlib stream and the inflated size.
std::string writeEmbedding(std::string_view content, std::string_view header, std::string_view function);

}  // namespace tesk::tools
