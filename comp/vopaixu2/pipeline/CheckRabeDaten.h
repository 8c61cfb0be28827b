#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// Whether the value is one of the "|"-separated list elements: false for an empty value, true
// for an empty list.
bool isInPipeList(const std::string& value, const std::string& list);

// A RabeId: "rc", a day number 001 to 366, 26 further characters of the RABE alphabet and a check
// character over the first 31.
bool isValidRabeId(const std::string& text);

// A version-4 UUID of 36 characters; false with the reason in error otherwise.
bool checkUuidFormat(const std::string& text, std::string& error);

// Whether a block may carry RABE information (rabeId, verifikationsId, referenzIds) and, where it
// may, whether the information is well formed.
class CheckRabeDaten final : public INutzdatenProcessingStep {
 public:
  // testmerker: the permitted test marks, "|"-separated, when restricted to them. The metadata
  // is borrowed and must outlive the step.
  CheckRabeDaten(const kalvorrules_54_0::IMetaDatenartVZApp& metadata, bool rabeErlaubt,
                 bool nurTestmerker, std::string testmerker);

  // 0 for a block without RABE information or with well-formed, permitted information; else one of
  // kVopaIoReaderRabeFehler to kVopaIoReaderRabeReferenzIdsNichtEindeutig or
  // kVopaGlobalInternerFehler with its log line.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  plugin2::iface::ResultCode checkReferenzIds(const IXUDaten& block) const;

  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
  bool rabeErlaubt_;
  bool nurTestmerker_;
  std::string testmerker_;
};

}  // namespace vopa::ixu2
