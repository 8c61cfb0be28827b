#pragma once

#include <boost/any.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

namespace kalvorrules_54_0 {

// A value of a metadata adapter made on first request, under its own lock, and then kept:
// every reader gets the same stored value.
class EBilanzCachedValue {
 public:
  EBilanzCachedValue() = default;
  EBilanzCachedValue(const EBilanzCachedValue&) = delete;
  EBilanzCachedValue& operator=(const EBilanzCachedValue&) = delete;

  // The stored value; compute() makes it while none is stored.
  template <class Compute>
  const boost::any& get(Compute compute) const {
    boost::lock_guard<boost::mutex> lock(mutex_);
    if (value_.empty()) value_ = compute();
    return value_;
  }

 private:
  mutable boost::mutex mutex_;
  mutable boost::any value_;
};

}  // namespace kalvorrules_54_0
