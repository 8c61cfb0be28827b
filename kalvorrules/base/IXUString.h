#pragma once

#include <string>
#include <utility>

#include "kalvorrules/base/IXUValue.h"

namespace kalvorrules_54_0 {

// The text rule value: the data's UTF-8 bytes, unchanged, with two independent flags.
class IXUString final : public IXUValue {
 public:
  // missing: the field is absent or empty and text is a default; invalid: the field does not
  // apply and text must not be used.
  IXUString(std::string text, bool missing, bool invalid)
      : text_(std::move(text)), missing_(missing), invalid_(invalid) {}

  bool isInvalid() const override { return invalid_; }
  bool isMissing() const override { return missing_; }
  bool hasValue() const override { return !text_.empty(); }

  const std::string& getText() const { return text_; }

  // Order and equality look at the bytes only (unsigned, shorter text first on a common
  // prefix); the flags play no part. This is the order of every set of strings in the runtime.
  bool operator<(const IXUString& other) const { return text_ < other.text_; }
  bool operator==(const IXUString& other) const { return text_ == other.text_; }

  // Missing only when both sides are; invalid when either side is.
  friend IXUString operator+(const IXUString& left, const IXUString& right) {
    return IXUString(left.text_ + right.text_, left.missing_ && right.missing_,
                     left.invalid_ || right.invalid_);
  }
  // A non-empty plain text makes the result present.
  friend IXUString operator+(const IXUString& left, const std::string& right) {
    return IXUString(left.text_ + right, left.missing_ && right.empty(), left.invalid_);
  }

 private:
  std::string text_;
  bool missing_;
  bool invalid_;
};

// The string value of an absent or empty field.
inline const IXUString MISSING_STRING{std::string(), true, false};
// The string value of a field that does not apply.
inline const IXUString INVALID_STRING{std::string(), false, true};

}  // namespace kalvorrules_54_0
