#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// The runtime's plain, copyable identifier of one occurrence as the data sees it.
class RtExternalIdentifier final : public IIdentifier {
 public:
  // Copies name, indices and root index of any identifier.
  explicit RtExternalIdentifier(const IIdentifier& other);
  RtExternalIdentifier(const RtExternalIdentifier&) = default;
  RtExternalIdentifier(RtExternalIdentifier&&) = default;
  RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
  RtExternalIdentifier& operator=(RtExternalIdentifier&&) = default;
  RtExternalIdentifier(std::string name, std::vector<int> indices, int rootIndex);
  // The two indices a and b.
  RtExternalIdentifier(std::string name, int a, int b, int rootIndex);

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return indices_; }
  int getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<IIdentifier> clone() const override;
  virtual void setRootIndex(int rootIndex) { rootIndex_ = rootIndex; }

  void setIndizes(std::vector<int> indices) { indices_ = std::move(indices); }

  bool operator==(const RtExternalIdentifier& other) const;
  // By name (unsigned bytes, a prefix first), then root index, then indices (a prefix first).
  bool operator<(const RtExternalIdentifier& other) const;

 private:
  int rootIndex_;
  std::vector<int> indices_;
  std::string name_;
};

}  // namespace kalvorrules_54_0
