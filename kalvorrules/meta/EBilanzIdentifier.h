#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// An occurrence named with points and colons, as the data name it.
class EBilanzExternalIdentifier final : public IIdentifier {
 public:
  // Translates the name to the point-and-colon form; copies indices and root index.
  explicit EBilanzExternalIdentifier(const IIdentifier& identifier);
  EBilanzExternalIdentifier(const EBilanzExternalIdentifier&) = default;
  EBilanzExternalIdentifier& operator=(const EBilanzExternalIdentifier&) = default;

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<IIdentifier> clone() const override;

  // By name bytes, then indices, then root index; a proper prefix goes first.
  bool operator<(const EBilanzExternalIdentifier& other) const;

 private:
  std::string name_;
  std::vector<int> indizes_;
  int rootIndex_;
};

// The same occurrence named with substitutes, as the rules name it.
class EBilanzIdentifier final : public IIdentifier {
 public:
  explicit EBilanzIdentifier(const IIdentifier& identifier);

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return extern_.getIndizes(); }
  int getRootIndex() const override { return extern_.getRootIndex(); }
  std::unique_ptr<IIdentifier> clone() const override;

  // The point-and-colon form.
  const EBilanzExternalIdentifier& getExternalIdentifier() const { return extern_; }

 private:
  std::string name_;
  EBilanzExternalIdentifier extern_;
};

}  // namespace kalvorrules_54_0
