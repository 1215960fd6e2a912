// What the host asks of one submission, and what it knows of the data type and of the sender.
// The host owns all three objects, which live as long as the submission; one thread uses them at a time.
#pragma once

#include <string>
#include <string_view>

namespace tesk::plugin2::iface {

class IDatenart {
public:
    virtual ~IDatenart() = default;

    virtual std::string getName() const = 0;
    /// The receiver of the submission as a whole.
    virtual void setEmpfaenger(std::string_view empfaenger) = 0;
    virtual void setEmpfaengerId(std::string_view empfaengerId) = 0;
};

/// The sender and the tax case. What the host does not know is the empty text.
class ISenderInfo {
public:
    virtual ~ISenderInfo() = default;

    virtual std::string getHerstellerId() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual bool isAuthenticated() const = 0;
    /// Fourteen digits, year to second; empty for a case that has not been transmitted.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHashCode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual std::string getFileNameTag() const = 0;
};

class IProcessingParameters {
public:
    virtual ~IProcessingParameters() = default;

    virtual IDatenart& getDatenart() = 0;
    virtual const ISenderInfo& getSenderInfo() const = 0;

    virtual bool wantsErrors() const = 0;
    virtual bool wantsHints() const = 0;
    virtual bool isTestfall() const = 0;
    virtual bool isReleaseDateCheckOptional() const = 0;
    /// Whether only certain manufacturers may do without the release-date checks.
    virtual bool isManufacturerRestricted() const = 0;

    virtual bool isPrintRequested() const = 0;
    /// The name of the PDF file; with several blocks, a pattern in which "%t" stands for the ticket.
    virtual std::string getPrintFileName() const = 0;
    /// Whether a PDF is named by its block's ticket instead.
    virtual bool getFileNameFlag() const = 0;
    virtual bool isPreviewPrint() const = 0;
    virtual bool withoutDocumentType() const = 0;
    virtual std::string getFooterText() const = 0;
};

}  // namespace tesk::plugin2::iface
