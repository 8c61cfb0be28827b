#pragma once

#include <memory>

#include "kalvorrules/base/IDatenIterator.h"
#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/ILogger.h"

namespace kalvorrules_54_0 {

// The formal check's walk over every value of a block, with each step traced.
class FeldWerteIteratorWrapper {
 public:
  // logger is borrowed and may be null; the iterator is owned.
  FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);
  FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
  FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
  virtual ~FeldWerteIteratorWrapper() = default;

  bool hasNext() const { return iterator_->hasNext(); }
  // The identifier of the current value, owned by the block; throws std::runtime_error when the
  // iterator stands on no value.
  const IIdentifier* current() const;
  // The value of the current entry, read from the iterator instead of looked up in the block;
  // only while hasNext.
  std::string currentWert() const { return iterator_->getWert(); }
  void next();
  // Whether the logger traced when the walk began: asked once, as the level holds for a walk.
  bool traceEnabled() const { return trace_; }

 private:
  ILogger* logger_;
  std::unique_ptr<IDatenIterator> iterator_;
  bool trace_;
};

}  // namespace kalvorrules_54_0
