#pragma once

#include <cstdint>

namespace vopa::plugin2::iface {

// A host result number; 0 is success. The plug-in answers every host call with one.
using ResultCode = std::int32_t;

// The codes the host itself interprets when it decides what a processing run gave.
inline constexpr ResultCode kVopaOk = 0;
inline constexpr ResultCode kVopaGlobalUnknown = 610001001;
inline constexpr ResultCode kVopaGlobalPruefFehler = 610001002;
inline constexpr ResultCode kVopaGlobalHinweise = 610001003;
inline constexpr ResultCode kVopaGlobalOeffentlicherSchluesselUngueltig = 610001048;

}  // namespace vopa::plugin2::iface
