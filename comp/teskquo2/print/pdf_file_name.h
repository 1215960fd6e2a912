// The name of the PDF file of one data block, for the write check before processing and for printing alike.
// Nothing is kept between calls; any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::quo2 {

bool isPlainAscii(std::string_view text);

/// The text in the code page of file names. That is UTF-8 itself here, so that all it lacks are bytes that spell no
/// character: each of them becomes "_", and a warning is logged.
std::string convertUtf8ToAnsi(std::string_view text);

/// A sender must have no say in where a file is written: whatever could make `text` more than a name becomes "_".
std::string toBareFileName(std::string_view text);

/// With `ticketAsName` the name is the ticket. Otherwise it is `pdfName`, into which a submission of several blocks
/// puts the ticket: in place of "%t", or else before the extension. A ticket never leads out of the directory.
std::string makePdfFileName(std::string_view pdfName, std::string_view ticket, bool ticketAsName, bool severalBlocks);

}  // namespace tesk::quo2
