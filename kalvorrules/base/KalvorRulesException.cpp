#include "kalvorrules/base/KalvorRulesException.h"

#include <utility>

namespace kalvorrules_54_0 {

KalvorRulesException::KalvorRulesException(std::string anwendung, std::string appVersion,
                                           std::string datenart, const std::string& message)
    : std::runtime_error(message),
      anwendung_(std::move(anwendung)),
      appVersion_(std::move(appVersion)),
      datenart_(std::move(datenart)) {}

const char* KalvorRulesException::what() const noexcept { return std::runtime_error::what(); }

std::string KalvorRulesException::getMessage() const { return what(); }

}  // namespace kalvorrules_54_0
