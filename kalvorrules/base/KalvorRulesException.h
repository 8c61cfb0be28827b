#pragma once

#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {

// Base of the runtime's own failures: a runtime error that also names the dataset it arose in
// (application, application version, Datenart). Copyable, so a caught one can be kept.
class KalvorRulesException : public std::runtime_error {
 public:
  KalvorRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                       const std::string& message);
  ~KalvorRulesException() override = default;

  // The message, as given at construction.
  const char* what() const noexcept override;
  virtual std::string getMessage() const;

  const std::string& getAnwendung() const { return anwendung_; }
  const std::string& getAppVersion() const { return appVersion_; }
  const std::string& getDatenart() const { return datenart_; }

 private:
  std::string anwendung_;
  std::string appVersion_;
  std::string datenart_;
};

}  // namespace kalvorrules_54_0
