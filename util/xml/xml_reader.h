// Reads selected values out of an XML document in memory, in one pass and without building a tree.
// Xerces-C must have been initialised. Reads share nothing, so threads may read at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/xml/guarded_parser.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xpath_query.h"

namespace tesk::util::xml {

class TransformationRegistry;
class XmlReaderState;

/// Keeps a parse alive, so that the next read of the same buffer goes on where a stop path ended the last one.
/// It starts empty, and is empty again after a failed read.
using XmlReaderStateHandle = std::shared_ptr<XmlReaderState>;

struct XmlReadOptions {
    /// The read ends at the start tag of the first element with this path.
    std::string_view stopPath;
    XmlReaderStateHandle* state = nullptr;
    /// The document is decoded in this encoding, and refused if it declares another. If this is UTF-8, the document
    /// is refused before it is parsed if it is not: at the line and column of the first byte that is no UTF-8.
    std::string_view expectedEncoding;
    /// A document type declaration fails the read.
    DocumentType documentType = DocumentType::Guarded;
};

/// The results view `document`. A failure of the parser is an error code in the results, and so is a document that
/// declares entities or is nested more than 256 levels deep. If every query has a maximum, the read ends as soon as
/// all have reached it. Throws boost::bad_lexical_cast for a position in a path that is not a number.
[[nodiscard]] XmlResultSet readXmlResultSet(std::string_view document, const XPathQuery& root,
                                            const XmlReadOptions& options = {});

/// The same read, which also appends the document to `output` with the registry's transformations applied.
[[nodiscard]] XmlResultSet readXmlResultSet(std::string_view document, const XPathQuery& root,
                                            const XmlReadOptions& options, TransformationRegistry& registry,
                                            std::string& output);

/// The text of the first match, or the empty text. Throws std::runtime_error if the read fails before a match.
[[nodiscard]] std::string readXmlValue(std::string_view document, std::string_view xpath);

/// Like readXmlValue, but the source text as it stands.
[[nodiscard]] std::string readXmlRawValue(std::string_view document, std::string_view xpath);

/// The document with the content of every element at `path` replaced. Throws std::runtime_error if the read fails.
[[nodiscard]] std::string transformXml(std::string_view document, std::string_view path, std::string replacement);

}  // namespace tesk::util::xml
