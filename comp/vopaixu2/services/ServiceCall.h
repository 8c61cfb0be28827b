#pragma once

#include <string_view>

#include "host/iface/ResultCode.h"

namespace vopa::ixu2 {

// The code of the exception being handled, logged at level 4 as the prefix followed by the
// exception's text: a VopaException's own code, kVopaGlobalUnknown for any other. Call only
// from inside a catch block; throws nothing.
plugin2::iface::ResultCode answerCaughtException(std::string_view prefix) noexcept;

// Runs one operation the host called and answers its code. No exception leaves it: the host
// gets a code for a failure the operation does not expect, as for those it reports itself.
template <class Call>
plugin2::iface::ResultCode answerServiceCall(std::string_view prefix, Call&& call) noexcept {
  try {
    return call();
  } catch (...) {
    return answerCaughtException(prefix);
  }
}

}  // namespace vopa::ixu2
