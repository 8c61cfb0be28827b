/*
 * Defines the constructors and destructors out of line; being defaulted, they leave fields at
 * their in-class initial values.
 */
#include "host/sim/RequestFlags.h"

namespace vopa::hostsim {

TransferHeader::TransferHeader() = default;
TransferHeader::~TransferHeader() = default;

RequestHeader::RequestHeader() = default;
RequestHeader::~RequestHeader() = default;

RequestFlags::RequestFlags() = default;
RequestFlags::~RequestFlags() = default;

}  // namespace vopa::hostsim
