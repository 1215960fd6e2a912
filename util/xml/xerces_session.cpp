/*
 * Ties the start and end of Xerces-C to the lifetime of an object.
 */
#include "util/xml/xerces_session.h"

#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace tesk::util::xml {

XercesSession::XercesSession() {
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& error) {
        // Only the number is reported, because converting the message text needs the library that
        // has just failed to start.
        throw std::runtime_error("Xerces-C konnte nicht initialisiert werden. Code: "
                                 + std::to_string(error.getCode()));
    }
}

XercesSession::~XercesSession() {
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace tesk::util::xml
