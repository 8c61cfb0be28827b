// One validation run over a synthetic block: the formal check of a few thousand values, then a
// few hundred rules of the kinds the generated rule sets write (row tests, sums, duplicates).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/core/ComparisonOperator.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"
#include "kalvorrules/core/ValidationCommand.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace {

using namespace kalvorrules_54_0;

constexpr int kRows = 300;
constexpr int kNumberColumns = 6;
constexpr int kTextColumns = 4;
constexpr int kRules = 300;

// The metadata ties this name to a path: column 0 is "Zahl0_1" to the rules but "/B/Zahl0" to the
// stored values. Both spellings must be built from the same c.
std::string numberColumn(int c) { return "Zahl" + std::to_string(c) + "_1"; }
std::string textColumn(int c) { return "Text" + std::to_string(c) + "_1"; }

// /B/Zahl<c> and /B/Text<c>: columns of up to 400 rows; every row of a column filled, a few
// texts with a leading blank that the formal check refuses.
struct Dataset {
  fakes::FakeMetaDataValidierung metadata;
  // The metadata's fields keep plain pointers to the two formats, so these must live as long as
  // the metadata, and a copied Dataset would still point into the one it came from.
  FormatDefinitionZahl zahl{
      FormatZahlDef{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""}};
  FormatDefinitionString text{FormatStringDef{-1, 72, 1, 72, "", "", false, false}};
  DatenImpl daten;

  Dataset() {
    metadata.setErlaubteZeichen(kErlaubteZeichenbereiche.data(),
                                kErlaubteZeichenbereiche.data() + kErlaubteZeichenbereiche.size());
    metadata.hModell = false;
    metadata.addContainer("/B", {1});
    for (int c = 0; c < kNumberColumns; ++c) {
      // The second bound, 400, is the most rows a column may have; kRows must stay within it, and
      // allRows spans the same range.
      auto& feld = metadata.addFeld("/B/Zahl" + std::to_string(c), numberColumn(c), {1, 400});
      feld.format = &zahl;
      feld.metaFeldEindeutig = true;
    }
    for (int c = 0; c < kTextColumns; ++c) {
      auto& feld = metadata.addFeld("/B/Text" + std::to_string(c), textColumn(c), {1, 400});
      feld.format = &text;
      feld.metaFeldEindeutig = true;
    }
    for (int row = 1; row <= kRows; ++row) {
      for (int c = 0; c < kNumberColumns; ++c) {
        // Column c holds row * (c + 3) modulo 997: row 250 gives 750 in column 0, but 1000 % 997 =
        // 3 in column 1. The wrap keeps the columns from simply rising together.
        daten.addWert(RtExternalIdentifier("/B/Zahl" + std::to_string(c), {1, row}, -2),
                      std::to_string((row * (c + 3)) % 997));
      }
      for (int c = 0; c < kTextColumns; ++c) {
        // Rows 97, 194 and 291 get the leading blank, so row 97 reads " Ort 47". The number
        // repeats after 50 rows, so rows 1 and 51 both read "Ort 1", which gives the duplicate
        // checks something to find.
        const std::string value = (row % 97 == 0 ? " Ort " : "Ort ") + std::to_string(row % 50);
        daten.addWert(RtExternalIdentifier("/B/Text" + std::to_string(c), {1, row}, -2), value);
      }
    }
  }
};

// The last layer is -1 instead of a row number: the row comes from the iteration state, so one
// reference serves all steps of forEachRow.
FieldReference currentRow(const std::string& name) {
  return FieldReferenceBuilder()
      .setName(name)
      .setKind(1)
      .setFirstLayer(-2)
      .addLayer(1)
      .addLayer(-1)
      .build();
}

// The range names the rows itself, so this reference is used with a state that ends above the row
// layer, {-2, 1}.
FieldReference allRows(const std::string& name) {
  return FieldReferenceBuilder()
      .setName(name)
      .setKind(1)
      .setFirstLayer(-2)
      .addLayer(1)
      .addLayerRange(1, 400)
      .build();
}

using Rule = std::function<void(MainValidatorController&, int)>;

// Every row of the table, as a generated rule iterates its context.
template <typename Body>
void forEachRow(MainValidatorController& context, Body&& body) {
  // Start and end differ in the last layer only, so the walk moves through the rows of the single
  // container occurrence.
  const IterationSpec rows({-2, 1, 1}, {-2, 1, context.getMaxRow()});
  IterationState state;
  for (IterationStateIterator it(rows); it.hasNext();) {
    // The same state object is refilled at each step; a body must use it at once and not keep the
    // reference.
    it.next(state);
    body(state);
  }
}

// Rule k, one of four kinds over columns chosen by k.
Rule makeRule(int k) {
  // For k = 7 this picks Zahl1_1, Zahl2_1 and Text3_1. As kTextColumns is 4, like the number of
  // kinds, the text column follows the kind: kind 1 reads Text1_1 and the duplicate kind Text3_1.
  const std::string a = numberColumn(k % kNumberColumns);
  const std::string b = numberColumn((k + 1) % kNumberColumns);
  const std::string t = textColumn(k % kTextColumns);
  const std::string key = "R" + std::to_string(k);
  switch (k % 4) {
    case 0:  // a row's first amount may not exceed the second by more than k
      // The captures are by value because the rule is stored and called long after makeRule's
      // locals are gone. The inner lambda may capture by reference, since it runs only inside
      // forEachRow.
      return [=](MainValidatorController& context, int) {
        const std::vector<FieldReference> refs{currentRow(a), currentRow(b)};
        const IXURationalNumber limit(std::to_string(k));
        forEachRow(context, [&](const IterationState& state) {
          // The return ends the work for this row only; the walk goes on with the next one.
          if (context.isPresent(state, {refs[0]}) == COND_FALSE) return;
          const IXURationalNumber difference =
              context.getNumberValue(state, refs[0])
                  .subtract(context.getNumberValue(state, refs[1]));
          // With k = 0 the limit is 0 and the columns are 0 and 1: row 1 gives 3 - 4 = -1 and
          // passes, row 250 gives 750 - 3 = 747 and is reported.
          if (context.compareNumbers(OP_GREATER, difference, limit) == COND_TRUE) {
            context.reportViolation(a, state, key, "Betrag $" + a + "$ zu hoch");
          }
        });
      };
    case 1:  // a filled text needs an amount
      return [=](MainValidatorController& context, int) {
        const FieldReference text = currentRow(t);
        const FieldReference amount = currentRow(a);
        forEachRow(context, [&](const IterationState& state) {
          // Both tests compare with COND_FALSE, so an answer that is neither true nor false counts
          // as fulfilled here, unlike in the number comparison above, which asks for COND_TRUE.
          if (context.isPresent(state, {text}) != COND_FALSE &&
              context.isAbsent(state, {amount}) != COND_FALSE) {
            context.reportViolation(a, state, key, "Betrag fehlt");
          }
        });
      };
    case 2:  // the column's sum stays below a bound
      return [=](MainValidatorController& context, int) {
        const IterationState state({-2, 1}, "");
        const IXURationalNumber total = context.sum(state, {allRows(a)});
        // This kind has an even k and so sums columns 0, 2 and 4. All of them exceed the bound
        // (column 0 adds up to 3 * 45150 = 135450), so each such rule takes the reporting path.
        if (context.compareNumbers(OP_GREATER, total, IXURationalNumber("100000")) == COND_TRUE) {
          // A sum belongs to no single row, so the finding is pinned to row 1.
          context.reportViolation(a, IterationState({-2, 1, 1}, ""), key, "Summe zu hoch");
        }
      };
    default:  // no text twice
      return [=](MainValidatorController& context, int) {
        const IterationState state({-2, 1}, "");
        if (context.hasDuplicates(state, {allRows(t)}) != COND_FALSE) {
          context.reportViolation(t, IterationState({-2, 1, 1}, ""), key, "Text doppelt");
        }
      };
  }
}

// The rule set under test. The rules are built once in the constructor, so the timed loop pays for
// running them and not for making them.
class BenchRegeln final : public IValidatorIntern {
 public:
  BenchRegeln() {
    for (int k = 0; k < kRules; ++k) rules_.push_back(makeRule(k));
  }

  // The uniqueness check of the first text column.
  void runVkRegeln(MainValidatorController& context) const override {
    context.setCurrentRule("/B/vk_Text0_unq", 0, false);
    // The cache spans all rows of one run and is local, so the next validation starts with an
    // empty one.
    RepetitionNotUniqueErrorCache cache;
    const std::vector<FieldReference> refs{currentRow(textColumn(0))};
    forEachRow(context, [&](const IterationState& state) {
      if (context.isRepetitionNotUnique(state, refs, {2}, cache, -1) == COND_TRUE) {
        context.reportFormalError(textColumn(0), state, "uniqueIndex", 95);
      }
    });
  }

  void runRegeln(MainValidatorController& context, const ValidationParameters&) const override {
    for (int k = 0; k < kRules; ++k) {
      // This must come before the rule is called: the rule passes only field, state, key and text
      // to reportViolation, not its own path.
      context.setCurrentRule("/B/R" + std::to_string(k), k % 3 == 0 ? 1 : 0, false);
      const ValidationLogger::TimePoint mark = context.startTiming();
      rules_[static_cast<std::size_t>(k)](context, k);
      context.logTiming("rkz_R" + std::to_string(k), 1, mark);
    }
  }

 private:
  std::vector<Rule> rules_;
};

// Mode 0 stops after the formal check; mode 2 runs the rules as well.
void BM_Validate(benchmark::State& state) {
  // Data, rules and logger are set up ahead of the counter reading and the loop, and all
  // iterations share them; validation must leave the dataset unchanged for the iterations to be
  // comparable.
  Dataset dataset;
  const BenchRegeln regeln;
  LoggerImpl logger;
  ValidationParameters parameters;
  parameters.modus = static_cast<std::int32_t>(state.range(0));
  std::size_t results = 0;
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    // A fresh sink per iteration keeps the errors from adding up, so the counter "results" shows
    // those of one run, the last.
    ErgebnisFacade ergebnis;
    ValidationCommand command(regeln, parameters, dataset.metadata, &logger);
    command.validate(dataset.daten, {}, ergebnis);
    results = static_cast<std::size_t>(ergebnis.getAnzahlFehler());
    benchmark::DoNotOptimize(results);
  }
  state.counters["results"] = static_cast<double>(results);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(lm_bench::allocations.load() - before),
                         benchmark::Counter::kAvgIterations);
  // An item is one stored value, 300 * (6 + 4) = 3000 per iteration. Mode 2 counts the same items,
  // so its rate falls by the time the rules take.
  state.SetItemsProcessed(state.iterations() * kRows * (kNumberColumns + kTextColumns));
}
BENCHMARK(BM_Validate)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
