#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace vopa::util {

// A version number of four 16-bit parts in the style "43, 4, 4, 0". Only the first four
// parts count; more may be read from a text but play no role.
class Version {
 public:
  Version();
  Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth);
  // Reads the parts from the digit runs of the text (see parse).
  explicit Version(const std::string& text);
  // A null pointer reads as the empty text.
  explicit Version(const char* text);
  Version(const Version&) = default;
  Version& operator=(const Version&) = default;
  virtual ~Version();

  void setFirst(std::int16_t value) { parts_[0] = value; }
  void setSecond(std::int16_t value) { parts_[1] = value; }
  void setThird(std::int16_t value) { parts_[2] = value; }
  void setFourth(std::int16_t value) { parts_[3] = value; }

  // Every run of ASCII digits becomes a part; any other byte separates runs. A run above
  // 32767 ends the reading, keeping the parts before it. Pads with zeros to four parts.
  void parse(const std::string& text);

  // The four parts joined by ", "; the empty text when all four are 0.
  std::string toString() const;

  // -1, 0 or 1 by the first of the four parts that differs.
  int compare(const Version& other) const;

 private:
  std::vector<std::int16_t> parts_;
};

inline bool operator==(const Version& a, const Version& b) { return a.compare(b) == 0; }
inline bool operator!=(const Version& a, const Version& b) { return a.compare(b) != 0; }
inline bool operator<(const Version& a, const Version& b) { return a.compare(b) < 0; }
inline bool operator<=(const Version& a, const Version& b) { return a.compare(b) <= 0; }
inline bool operator>(const Version& a, const Version& b) { return a.compare(b) > 0; }
inline bool operator>=(const Version& a, const Version& b) { return a.compare(b) >= 0; }

std::ostream& operator<<(std::ostream& out, const Version& version);

// "2026, 43, 4, 4"; a new object owned by the caller.
std::unique_ptr<Version> getFileVersion();
// "43, 4, 4, 0"; a new object owned by the caller.
std::unique_ptr<Version> getProductVersion();
// The plug-in API version registered with the host: "42.0.0.0".
std::string getApiVersionText();

}  // namespace vopa::util
