#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "generated/common/RuleToolkit.h"

// The filter predicates of the rules that pick the occurrences of a repeated group by a code the
// occurrence carries (a device entry by its category): one parameterised predicate instead of a
// class per rule. A filter is an object of static storage that lives as long as the library (the
// references carrying it are built once); it reads the data through the controller of the rule
// that runs on the calling thread, which the rule binds with a FilterBinding before any test.
namespace vopa::generated {

class CodeFilter final : public FilterPredicate {
 public:
  // What the filter asks of a second field of the occurrence once the code matched.
  enum class Second { none, absent, present };

  // Passes an occurrence whose `codeField` (unique name; layers with -1 at the group's level,
  // which takes the candidate's index) holds exactly `code`: compareStrings(==), so an absent,
  // empty or otherwise spelled code never passes; then, unless `second` is none, whose
  // `secondField` (same layers) is absent or present.
  constexpr CodeFilter(const char* codeField, Layers layers, const char* code,
                       const char* secondField = nullptr, Second second = Second::none)
      : codeField_(codeField),
        layers_(layers),
        code_(code),
        secondField_(secondField),
        second_(second) {}

  // Throws std::logic_error when no FilterBinding is alive on the calling thread.
  bool evaluate(const IterationState& state) override;
  // Its fields are read at the candidate's own indices, and reading changes nothing.
  bool answersPerOccurrence() const override { return true; }

 private:
  // What evaluate reads, built on its first call and shared by every thread after: the
  // runtime asks a filter once per candidate occurrence, so nothing is built per call.
  struct Built {
    FieldReference code;
    std::string codeText;
    RefList second;
  };
  const Built& built();

  const char* codeField_;
  Layers layers_;
  const char* code_;
  const char* secondField_;
  Second second_;
  std::once_flag once_;
  std::optional<Built> built_;
};

// Binds the filters to the rule's controller on this thread for the life of the binding.
class FilterBinding {
 public:
  explicit FilterBinding(MainValidatorController& controller);
  ~FilterBinding();
  FilterBinding(const FilterBinding&) = delete;
  FilterBinding& operator=(const FilterBinding&) = delete;

 private:
  MainValidatorController* previous_;
};

}  // namespace vopa::generated
