#include "util/platform/xmllimits/TagCache.h"

#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {
namespace {

#if defined(__SSE2__)
// The "<" among the 64 bytes at `at`, one bit each.
[[gnu::always_inline]] inline std::uint64_t opensAt(const char* at) {
  const __m128i open = _mm_set1_epi8('<');
  const auto part = [&](int n) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * n));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, open))));
  };
  return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
}
#endif

// Where the walk goes on past the tag at `open`, an end tag or a start tag that the cache
// holds; 0 where it is another.
[[gnu::always_inline]] inline std::size_t pastKnownTag(std::string_view text, std::size_t open,
                                                       const TagCache& cache,
                                                       DeclarationWalk& walk) {
  const char* const data = text.data();
  const char next = data[open + 1];
  if (next == '/') {
    walk.end();
    return open + 2;
  }
  if (next == '?' || next == '!') return 0;
  std::size_t length = firstCloseOrEquals(data + open + 1);
  if (length == 32 || data[open + 1 + length] != '>') {
    // Attributes, or a long name: the whole tag, past its values.
    const std::size_t close = tagEnd(text, open);
    if (close == npos) return 0;
    length = close - open - 1;
  }
  const TagCache::Walk* const known = cache.find(data + open + 1, length);
  if (known == nullptr ||
      !walk.start(open, known->resolved, known->declarations, data[open + length] == '/')) {
    return 0;
  }
  return open + length + 2;
}

}  // namespace

// Not inlined: in the walk it costs more instructions.
[[gnu::noinline]] std::size_t passKnownTags(std::string_view text, std::size_t from,
                                            const TagCache& cache, DeclarationWalk& walk) {
  const char* const data = text.data();
  const std::size_t n = text.size();
#if defined(__SSE2__)
  // The "<" of 64 bytes at a time.
  while (from + 64 + 33 <= n) {
    std::uint64_t opens = opensAt(data + from);
    std::size_t next = from + 64;
    while (opens != 0) {
      const std::size_t open = from + static_cast<std::size_t>(__builtin_ctzll(opens));
      const std::size_t past = pastKnownTag(text, open, cache, walk);
      if (past == 0) return open;
      if (past >= from + 64) {
        next = past;
        break;
      }
      opens &= ~std::uint64_t{0} << (past - from);
    }
    from = next;
  }
#endif
  for (;;) {
    const std::size_t open = findOpen(text, from);
    if (open == npos || open + 33 > n) return open;
    const std::size_t past = pastKnownTag(text, open, cache, walk);
    if (past == 0) return open;
    from = past;
  }
}

}  // namespace vopa::xmllimits
