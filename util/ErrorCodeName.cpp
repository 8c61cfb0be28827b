#include "util/ErrorCodeName.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace vopa::util {
namespace {

struct ErrorCodeEntry {
  std::int32_t code;
  const char* name;
};

constexpr std::array kErrorCodes{
#define LM_RESULT_CODE(number, name, constant, meaning) ErrorCodeEntry{number, #name},
#include "util/ResultCodes.def"
};

// Strictly increasing: sorted for the search, and every code listed once.
static_assert(std::adjacent_find(kErrorCodes.begin(), kErrorCodes.end(),
                                 [](const ErrorCodeEntry& a, const ErrorCodeEntry& b) {
                                   return a.code >= b.code;
                                 }) == kErrorCodes.end());

}  // namespace

const char* errorCodeName(std::int32_t code) {
  const auto* it = std::lower_bound(
      kErrorCodes.begin(), kErrorCodes.end(), code,
      [](const ErrorCodeEntry& entry, std::int32_t value) { return entry.code < value; });
  if (it == kErrorCodes.end() || it->code != code) return "UNKNOWN_ERROR_CODE";
  return it->name;
}

std::ostream& writeErrorCodeName(std::ostream& out, std::int32_t code) {
  return out << errorCodeName(code);
}

}  // namespace vopa::util
