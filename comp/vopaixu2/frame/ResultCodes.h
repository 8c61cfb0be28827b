#pragma once

#include "host/iface/ResultCode.h"

// The host result codes by name, expanded from the one table of codes. The few the host
// interface names itself are the same numbers.
namespace vopa::ixu2 {

using plugin2::iface::ResultCode;

#define LM_RESULT_CODE(number, name, constant, meaning) \
  inline constexpr ResultCode constant = number;
#include "util/ResultCodes.def"

static_assert(kVopaOk == plugin2::iface::kVopaOk);
static_assert(kVopaGlobalUnknown == plugin2::iface::kVopaGlobalUnknown);
static_assert(kVopaGlobalPruefFehler == plugin2::iface::kVopaGlobalPruefFehler);
static_assert(kVopaGlobalHinweise == plugin2::iface::kVopaGlobalHinweise);
static_assert(kVopaGlobalOeffentlicherSchluesselUngueltig ==
              plugin2::iface::kVopaGlobalOeffentlicherSchluesselUngueltig);

}  // namespace vopa::ixu2
