// Keeps Xerces-C initialised for as long as it lives. Programs and tests own one; the plug-in leaves that to its host.
// Sessions may nest, but must not begin or end while another thread uses Xerces-C.
#pragma once

namespace tesk::util::xml {

class XercesSession {
public:
    /// Throws std::runtime_error if Xerces-C cannot be initialised.
    XercesSession();
    ~XercesSession();

    XercesSession(const XercesSession&) = delete;
    XercesSession& operator=(const XercesSession&) = delete;
};

}  // namespace tesk::util::xml
