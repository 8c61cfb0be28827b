#include "kalvorrules/base/RegexCache.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace kalvorrules_54_0 {

const Regex& getCachedRegex(const std::string& pattern) {
  static std::shared_mutex cacheMutex;
  // Node-based, so references to entries survive later insertions.
  static std::unordered_map<std::string, Regex> cache;
  {
    std::shared_lock lock(cacheMutex);
    if (auto it = cache.find(pattern); it != cache.end()) return it->second;
  }
  // Compiled outside the lock; a pattern that does not compile throws and is not kept.
  Regex compiled(pattern);
  std::unique_lock lock(cacheMutex);
  return cache.try_emplace(pattern, std::move(compiled)).first->second;
}

}  // namespace kalvorrules_54_0
