#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvorrules_54_0 {

class IterationState;

// Restricts an iteration: the generated filter classes read a referenced value for the state
// and compare it with a literal.
class FilterPredicate {
 public:
  virtual ~FilterPredicate() = default;
  // True when the occurrence of the state passes; the state's parent is the state the
  // iteration was derived from (may be null).
  virtual bool evaluate(const IterationState& state) = 0;
  // True when the answer depends only on the state's indices and the run's data: not on the
  // parent or the key, not on what was asked before, and asking changes nothing. A run may then
  // ask it once per occurrence and keep the answer while its data stay unchanged.
  virtual bool answersPerOccurrence() const { return false; }
};

// The answers a run's controller keeps of the filters that answer per occurrence, by filter and
// index tuple: several rules walk the same filtered group, and each asked the filter again for
// every candidate. Other filters are asked every time, in the order the walk asks them. An open
// table of slots over an array of answers, so that keeping an answer allocates nothing but the
// table's growth.
class FilterAnswers {
 public:
  // The filter's answer for the tuple [begin, end): kept, or ask() (which asks the filter) when
  // there is none yet or the filter does not answer per occurrence. What ask throws propagates
  // and keeps nothing.
  template <typename Ask>
  bool answer(FilterPredicate& filter, const int* begin, const int* end, Ask&& ask) {
    const auto levels = static_cast<std::size_t>(end - begin);
    if (levels > kMaxLevels || !filter.answersPerOccurrence()) return ask();
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(&filter);
    for (const int* p = begin; p != end; ++p) {
      h = (h ^ static_cast<std::uint32_t>(*p)) * 0x9e3779b97f4a7c15ULL;
    }
    const auto hash = static_cast<std::uint32_t>(h ^ (h >> 32));
    if (slots_.empty()) slots_.resize(kInitialSlots);
    if (const std::uint32_t slot = slots_[find(&filter, hash, begin, levels)]; slot != 0) {
      return answers_[slot - 1].passes;
    }
    const bool passes = ask();
    // ask may have kept answers of its own (a filter walking a filtered group): look again.
    if ((answers_.size() + 1) * 2 > slots_.size()) grow();
    Answer& kept = answers_.emplace_back();
    kept.filter = &filter;
    kept.hash = hash;
    kept.levels = static_cast<std::uint8_t>(levels);
    kept.passes = passes;
    std::copy(begin, end, kept.indices);
    slots_[find(&filter, hash, begin, levels)] = static_cast<std::uint32_t>(answers_.size());
    return passes;
  }
  // The data changed: every kept answer goes.
  void clear() {
    if (answers_.empty()) return;
    std::fill(slots_.begin(), slots_.end(), 0);
    answers_.clear();
  }

 private:
  // Longer tuples are asked every time.
  static constexpr std::size_t kMaxLevels = 8;
  static constexpr std::size_t kInitialSlots = 256;
  struct Answer {
    const FilterPredicate* filter;
    std::uint32_t hash;
    std::uint8_t levels;
    bool passes;
    int indices[kMaxLevels];
  };
  // The slot of the key, else the free slot where it belongs.
  std::size_t find(const FilterPredicate* filter, std::uint32_t hash, const int* begin,
                   std::size_t levels) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      if (slots_[i] == 0) return i;
      const Answer& a = answers_[slots_[i] - 1];
      if (a.hash == hash && a.filter == filter && a.levels == levels &&
          std::equal(begin, begin + levels, a.indices)) {
        return i;
      }
    }
  }
  void grow() {
    slots_.assign(slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < answers_.size(); ++k) {
      std::size_t i = answers_[k].hash & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = static_cast<std::uint32_t>(k + 1);
    }
  }

  // Entry + 1 of the answer in each slot, 0 for a free one; a power of two long.
  std::vector<std::uint32_t> slots_;
  std::vector<Answer> answers_;
};

}  // namespace kalvorrules_54_0
