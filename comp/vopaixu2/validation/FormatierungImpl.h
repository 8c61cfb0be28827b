/*
 * Passes a tax-number format on to the rule library: each getter reads straight from one private
 * copy, with no checks or conversion.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/iface/IDefdaten.h"
#include "kalvorrules/base/IFormatierung.h"

namespace vopa::ixu2 {

// The runtime's view of one state's tax-number layout: a copy of the host's record.
class FormatierungImpl final : public kalvorrules_54_0::IFormatierung {
 public:
  FormatierungImpl() = default;
  explicit FormatierungImpl(const plugin2::iface::SteuernummerFormat& format) : format_(format) {}

  std::int32_t getDigits1() const override { return format_.digits1; }
  std::int32_t getDigits2() const override { return format_.digits2; }
  std::int32_t getDigits3() const override { return format_.digits3; }
  std::int32_t getDigits4() const override { return format_.digits4; }
  // The strings come back as references into format_, so a caller may use them only while this
  // object lives and is not assigned to.
  const std::string& getPrefix() const override { return format_.prefix; }
  const std::string& getSeparator1() const override { return format_.separator1; }
  const std::string& getSeparator2() const override { return format_.separator2; }
  const std::string& getSeparator3() const override { return format_.separator3; }

 private:
  plugin2::iface::SteuernummerFormat format_;
};

}  // namespace vopa::ixu2
