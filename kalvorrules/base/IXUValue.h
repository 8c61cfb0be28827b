#pragma once

namespace kalvorrules_54_0 {

// Abstract base of every rule value: besides its content a value says whether it may be used
// at all and whether it rests on absent fields. Values are plain, freely copied objects.
class IXUValue {
 public:
  virtual ~IXUValue() = default;
  // The value must not be used; tests that meet it give their false result.
  virtual bool isInvalid() const = 0;
  // The value is incomplete: it stands for an absent field, carries a default or may differ
  // from what it shows.
  virtual bool isMissing() const = 0;
  // The value carries usable content.
  virtual bool hasValue() const = 0;

 protected:
  // Copying goes through the concrete types; this keeps a base reference from slicing.
  IXUValue() = default;
  IXUValue(const IXUValue&) = default;
  IXUValue& operator=(const IXUValue&) = default;
};

}  // namespace kalvorrules_54_0
