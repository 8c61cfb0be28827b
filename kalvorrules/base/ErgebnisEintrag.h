#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

// One collected result of an ErgebnisFacade.
struct ErgebnisEintrag {
  enum Art : std::int32_t { kFehler = 0, kHinweis = 1, kInfo = 2 };

  ErgebnisEintrag(std::string regelSchluessel, std::int32_t art, std::string regelPfad,
                  std::string text, const RtInternalIdentifier& identifier)
      : regelSchluessel(std::move(regelSchluessel)),
        art(art),
        regelPfad(std::move(regelPfad)),
        text(std::move(text)),
        identifier(identifier) {}

  std::string regelSchluessel;
  // 0 error, 1 hint, 2 information.
  std::int32_t art;
  std::string regelPfad;
  std::string text;
  RtInternalIdentifier identifier;
};

}  // namespace kalvorrules_54_0
