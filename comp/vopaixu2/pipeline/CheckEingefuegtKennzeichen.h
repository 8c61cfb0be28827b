#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "util/KeyedHash.h"

namespace vopa::ixu2 {

// No field that the metadata marks as inserted ("J" or "P") may be delivered. (The values of
// fields the metadata does not know are bounded by the reading, QXMLUnusableValues.)
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
 public:
  // The metadata is borrowed, must outlive the step and not change while it lives; so must the
  // blocks it has run over, whose names it keeps as views.
  explicit CheckEingefuegtKennzeichen(const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
      : metadata_(metadata) {}

  // kVopaIoReaderUnerwarteteElemente after logging every marked field of the block,
  // kVopaGlobalInternerFehler for a broken iterator or metadata, else 0.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  // What the metadata says of a field name.
  enum class Mark { kUnknown, kFree, kInserted };

  struct Known {
    Mark mark;
  };

  Known& markOf(const std::string& name);

  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
  // The answers so far: a step serves the blocks of one transfer, which deliver mostly the same
  // fields, and the metadata does not change meanwhile. Keyed by every delivered path, unknown
  // ones too, so hashed with the process's key; the keys are the blocks' own names.
  std::unordered_map<std::string_view, Known, util::KeyedHash, std::equal_to<>> marks_;
  // The field names of the block before, in its order, with their answers: a block that
  // delivers the same fields in the same order needs a comparison per value, no look-up. The
  // blocks of a transfer mostly share their names, so that most comparisons are of addresses.
  std::vector<std::pair<const std::string*, Known*>> previous_;

 public:
  // The type of the marks' table, for its test.
  using MarkTable = decltype(marks_);
};

}  // namespace vopa::ixu2
