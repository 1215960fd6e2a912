// The print variables that the printout of any declaration needs, whatever its form.
// A form's own fixation keeps one on its stack for one evaluation; one thread uses it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hostapi/print/fixation_external_class.h"
#include "hostapi/print/variable_names.h"

namespace tesk::print2::businesslogic {

/// The fixation variables that hold the texts of the signature block. A signed case gets the long ones.
struct SignatureBlockNames {
    std::string_view authenticatedLong;
    std::string_view authenticatedShort;
    std::string_view unauthenticatedLong;
    std::string_view unauthenticatedShort;
    std::string_view signatureLine;
};

/// One of the sender blocks of a document, whose variables are named "export.absender.<number>.…".
struct SenderBlock {
    FormatState& state;
    const SimplyTypedMap& fixationVariables;
    SimplyTypedMap& exportVariables;
    std::int32_t number = 1;
    std::string_view heading;
};

// In these three, a field that the form does not have is left empty.

/// What follows a base path in the ids of a sender's fields, in the order in which forms list them.
using SenderSuffixes = std::array<std::string_view, 33>;

/// The ids of the fields of a sender with up to three kinds of address or a post box.
struct SenderAddressFields {
    std::string_view namePart1;
    std::string_view namePart2;
    std::string_view namePart3;
    std::string_view street;
    std::string_view houseNumber;
    std::string_view houseNumberAddition;
    std::string_view postalCodeA;
    std::string_view city;
    std::string_view cityAdditionB;
    std::string_view postalCodeB;
    std::string_view postBoxNumber;
    std::string_view postBoxPostalCode;
    std::string_view cityC;
    std::string_view postalCodeC;
    std::string_view telephone;
    std::string_view eMail;
};

/// The ids of the fields of a sender whose lines need no putting together.
struct SenderFields {
    std::string_view name;
    std::string_view streetLine;
    std::string_view postalCode;
    std::string_view city;
    std::string_view telephone;
    std::string_view eMail;
};

class BaseFixation2 : public FormatFixationExternalClass {
public:
    using IPrintDaten = plugin2::iface::IPrintDaten;

    /// Throws `PrintException` if the state lacks the data-set service, the data or the global variables.
    void evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                  SimplyTypedMap& exportVariables) override;

    // What a form's fixation may add to that.

    static void exportTaxOfficeName(const IPrintDaten& daten, SimplyTypedMap& exportVariables);
    static void exportTaxpayerNames(const DataSetServiceTesKDataImpl& service, const SimplyTypedMap& fixationVariables,
                                    SimplyTypedMap& exportVariables);
    static void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportVariables);
    static void exportSignatureBlock(bool isAuthenticated, bool isSigned, const SignatureBlockNames& names,
                                     const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables);
    /// The result is a bare file name, whatever the submission holds.
    static void exportOutputFileName(const plugin2::iface::IProcessingParameters& parameters, std::string_view zeitraum,
                                     std::string_view nameStem, SimplyTypedMap& exportVariables);
    /// False if the host cannot convert the number.
    static bool exportTaxNumber(const plugin2::iface::IDefdaten& defdaten, std::string_view taxNumber,
                                const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                                std::string_view variable);
    /// Throws `boost::bad_lexical_cast` for a code that is neither empty nor a number.
    static bool exportRegistrationPeriod(SimplyTypedMap& exportVariables, std::string_view variable,
                                         std::string_view year, std::string_view periodCode);

    /// `kind`, from 0 to 3, says which fields make up the name. These two answer false for a sender without a name.
    static bool exportSender(const SenderBlock& block, std::int32_t kind, std::string_view basePath,
                             const SenderSuffixes& suffixes);
    static bool exportSenderAddress(const SenderBlock& block, const SenderAddressFields& fields);
    static void exportSenderFromFields(const SenderBlock& block, const SenderFields& fields);

    static bool isSigned(const IPrintDaten& daten);
    /// "43, 2, 4, 0" gives "43.2.4".
    static std::string formatVersion(std::string_view version);
    static std::string_view displayPluginName(std::string_view name);

protected:
    virtual void onClientMode(FormatStateVariables& /*globals*/) {}
    virtual void onServerMode(FormatStateVariables& /*globals*/) {}

private:
    static void exportSignatureState(FormatStateVariables& globals, const IPrintDaten& daten);
    static void exportTestCase(const plugin2::iface::ISenderInfo& taxCase, SimplyTypedMap& exportVariables);
    void exportOperatingMode(FormatStateVariables& globals);
    static void exportProgramVersion(const IPrintDaten& daten, const FormatStateVariables& globals,
                                     SimplyTypedMap& exportVariables);
    static void exportHashCode(std::string_view hashCode, SimplyTypedMap& exportVariables);
    static void exportTransmissionTime(const plugin2::iface::ISenderInfo& taxCase, SimplyTypedMap& exportVariables);
    static void exportFieldVariables(FormatState& state, const SimplyTypedMap& fixationVariables,
                                     SimplyTypedMap& exportVariables, std::string_view listName, bool optional);
    static void exportDebugVariables(const DataSetServiceTesKDataImpl& service, PrintMode mode,
                                     SimplyTypedMap& exportVariables);
    static void exportPrintMode(PrintMode mode, SimplyTypedMap& exportVariables);

    /// Null, and a log line, if the state has none.
    static const DataSetServiceTesKDataImpl* getSenderService(const SenderBlock& block);
    static void exportSenderContact(const SenderBlock& block, std::string_view telephoneId, std::string_view eMailId);
};

}  // namespace tesk::print2::businesslogic
