/*
 * Shares compiled patterns through one map, which is searched and filled under a single lock.
 * Entries are never removed, so a returned reference stays usable after the lock is released.
 */
#include "kalvorrules/formats/RegexCache.h"

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>
#include <unordered_map>

namespace kalvorrules_54_0 {

const Regex& getCachedRegex(const std::string& pattern) {
  static boost::mutex cacheMutex;
  // Node-based, so references to entries survive later insertions.
  static std::unordered_map<std::string, Regex> cache;
  boost::lock_guard<boost::mutex> lock(cacheMutex);
  auto it = cache.find(pattern);
  if (it == cache.end()) {
    it = cache.emplace(pattern, Regex(pattern)).first;
  }
  return it->second;
}

}  // namespace kalvorrules_54_0
