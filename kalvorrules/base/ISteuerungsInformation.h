#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The control values of one Nutzdaten document, filled by the QXML reader and implemented by the
// plug-in. A getter answers the last value set.
class ISteuerungsInformation {
 public:
  virtual ~ISteuerungsInformation() = default;

  // Attribute "art" of the Nutzdaten root element.
  virtual std::string getArt() const = 0;
  // Attribute "version" of the Nutzdaten root element.
  virtual std::string getVersion() const = 0;
  virtual void setArt(const std::string& art) = 0;
  virtual void setVersion(const std::string& version) = 0;
  // Attribute "version" of the element "Anhaenge".
  virtual std::string getAnhaengeVersion() const = 0;
  virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace kalvorrules_54_0
