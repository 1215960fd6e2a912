// The name of the PDF file of one data block, for the write check before processing and for printing alike.
// Pure functions; any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::quo2 {

/// A sender must have no say in where a file is written: whatever could make `text` more than a name becomes "_".
std::string toBareFileName(std::string_view text);

/// With `ticketAsName` the name is the ticket. Otherwise it is `pdfName`, into which a submission of several blocks
/// puts the ticket: in place of "%t", or else before the extension. A ticket never leads out of the directory.
std::string makePdfFileName(std::string_view pdfName, std::string_view ticket, bool ticketAsName, bool severalBlocks);

}  // namespace tesk::quo2
