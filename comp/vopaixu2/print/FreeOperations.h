#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "host/iface/IDefdaten.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"

namespace vopa::ixu2 {

// The free operations the plug-in offers beside its print classes. The plug-in itself calls
// none of them; the pipeline steps share the receiver look-up and the base64 count with them.

// The Landeskuerzel of the state a tax-office number belongs to: its first two characters as a
// number (0 when they are none), as the host's definitions name it; empty when they know none.
std::string landeskuerzelOfFinanzamt(std::string_view finanzamtNr,
                                     const plugin2::iface::IDefdaten& defdaten);

// Addresses the transfer's header to a Land. A receiver of kind "F" (a tax-office number) becomes
// the Landeskuerzel of its state; any other keeps its value. Then the kind becomes "L" and the
// header gets value and kind as its Empfaenger: kVopaOk. An "F" number of a state the host does
// not know empties value and kind and leaves the header: kVopaGlobalBufaNrUnbekannt.
plugin2::iface::ResultCode mapEmpfaengerToLand(plugin2::iface::ITransfer& transfer,
                                               std::string& empfaenger, std::string& empfaengerId,
                                               const plugin2::iface::IDefdaten& defdaten);

// Three random characters (util::randomString with a fresh engine) containing none of the
// excluded texts, which must leave some text of three characters possible.
std::string randomText3(const std::set<std::string>& excluded);

// The decoded size of base64 bytes: three per four characters of the base64 alphabet, whatever
// else (padding, line breaks) they hold. Null bytes or a length of 0 give 0.
std::uint64_t base64DecodedLength(const char* bytes, std::size_t length);

}  // namespace vopa::ixu2
