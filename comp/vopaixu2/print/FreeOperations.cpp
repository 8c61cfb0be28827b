/*
 * Replaces a tax-office receiver by its state before addressing the transfer header, draws short
 * random texts and computes decoded base64 sizes. The functions share no state;
 * mapEmpfaengerToLand builds on landeskuerzelOfFinanzamt and changes the caller's strings as well
 * as the header.
 */
#include "comp/vopaixu2/print/FreeOperations.h"

#include <random>
#include <utility>

#include "comp/vopaixu2/frame/ResultCodes.h"
#include "util/Conversion.h"
#include "util/RandomText.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
namespace {

constexpr std::string_view kFinanzamt = "F";
constexpr std::string_view kLand = "L";

// "=" is left out on purpose of the count: padding stands for no decoded data.
bool isBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::string landeskuerzelOfFinanzamt(std::string_view finanzamtNr,
                                     const plugin2::iface::IDefdaten& defdaten) {
  // A number such as "2866" is looked up as 28.
  return defdaten.getLandeskuerzel(util::toInt(util::leftChars(finanzamtNr, 2), 0));
}

plugin2::iface::ResultCode mapEmpfaengerToLand(plugin2::iface::ITransfer& transfer,
                                               std::string& empfaenger, std::string& empfaengerId,
                                               const plugin2::iface::IDefdaten& defdaten) {
  if (empfaengerId == kFinanzamt) {
    std::string land = landeskuerzelOfFinanzamt(empfaenger, defdaten);
    if (land.empty()) {
      empfaenger.clear();
      empfaengerId.clear();
      return kVopaGlobalBufaNrUnbekannt;
    }
    empfaenger = std::move(land);
  }
  empfaengerId = std::string(kLand);
  plugin2::iface::IRequestHeader& header = transfer.getRequestFlags().getHeader();
  header.setEmpfaenger(empfaenger);
  header.setEmpfaengerId(empfaengerId);
  return kVopaOk;
}

std::string randomText3(const std::set<std::string>& excluded) {
  std::mt19937 engine = util::createRandomEngine();
  return util::randomString(engine, 3, excluded);
}

std::uint64_t base64DecodedLength(const char* bytes, std::size_t length) {
  if (bytes == nullptr) return 0;
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (isBase64Char(bytes[i])) ++count;
  }
  // Multiplying first keeps the bytes of an incomplete group: "QUI=" has three counted characters,
  // so 3 * 3 / 4 = 2, where dividing first would give 0.
  return count * 3 / 4;
}

}  // namespace vopa::ixu2
