#pragma once

// Runs a dataset's real validator over small blocks and collects what it reports. Written once
// for every dataset: a dataset's tests instantiate ValidatorTestSupport with its validator and
// rule set and give only their valid example block (tests/generated/<dataset>/support/).

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "generated/common/RuleSetFrame.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/IXRValidator.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "tests/kalvorrules/core/ControllerFixture.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa::generated::testing {

// One value of a block. The path names the field from the context root; an element may carry
// its occurrence in brackets ("/Anhaenge/Anhaenge/Anhang[2]/Dateibezeichnung"), else it is 1.
struct Value {
  std::string path;
  std::string value;
};
using Values = std::vector<Value>;

// The block as the plug-in hands it to the validator.
vopa::ixu2::IXUDaten block(const Values& values);
// The values with the one of that path replaced (appended when absent), or dropped.
Values with(Values values, const std::string& path, const std::string& value);
Values without(Values values, const std::string& path);
Values operator+(Values a, const Values& b);

// One result in the sink: the rule path ("formalePruefung" for the formal check), the reported
// id, the reported occurrence written as the paths of the values ("/Anmeldung_der_KTT/StNr",
// "/Anmeldung_der_KTT/BehBet[2]/NichtNurNatuerlichePerson/Name"), the text and whether it came
// as an error or as a hint.
struct Finding {
  std::string rulePath;
  std::string ruleId;
  std::string field;
  std::string text;
  bool isError;
  bool operator==(const Finding&) const = default;
};
void PrintTo(const Finding& finding, std::ostream* out);

struct ValidationRun {
  std::vector<Finding> findings;
  // Every line of the run's logger; with trace on, one timing line per rule that ran.
  kalvorrules_54_0::fakes::RecordingLogger log;
};

// checkAll of the validator over the block with the rule kind (0 errors, 1 hints, 3 both) and
// the run mode (2: the rules run even after formal errors; 0: the formal check only), into the
// given record, which keeps what the run filed and logged when it throws. The run's logger has
// errors on, trace as asked. What the run throws propagates.
void checkInto(ValidationRun& run, kalvorrules_54_0::IXRValidator& validator, const Values& values,
               int ruleKind = 3, bool trace = false, int mode = 2);
// The same with the request parameters as given (rule kind, run mode, reference time).
void checkInto(ValidationRun& run, kalvorrules_54_0::IXRValidator& validator, const Values& values,
               const kalvorrules_54_0::ValidationParameters& parameters, bool trace = false);
// checkInto with a fresh record, without trace, in run mode 2.
ValidationRun checkWith(kalvorrules_54_0::IXRValidator& validator, const Values& values,
                        int ruleKind = 3);
// checkWith with the run's reference date at noon of that day.
ValidationRun checkOn(kalvorrules_54_0::IXRValidator& validator, const Values& values, int year,
                      int month, int day, int ruleKind = 3);
// A rule set run directly through the validation command over the metadata's facade, after the
// real formal check, in run mode 2.
ValidationRun checkRuleSet(const kalvorrules_54_0::IValidatorIntern& rules,
                           const kalvorrules_54_0::IMetaDataValidierung& metadata,
                           const Values& values);

// The findings filed under that rule id, or under any of those ids.
std::vector<Finding> findingsOf(const ValidationRun& run, const std::string& ruleId);
std::vector<Finding> findingsOf(const ValidationRun& run, const std::set<std::string>& ruleIds);
// The findings of the rules, without those of the formal check.
std::vector<Finding> ruleFindings(const ValidationRun& run);
// The timing keys of the rules that ran, in order, with "(0)" behind the document-level ones.
std::vector<std::string> rulesRun(const ValidationRun& run);
// The keys as the timing lines of a document-level or structural list show them: each followed by
// "(0)", the index they run with.
std::vector<std::string> atIndexZero(const std::vector<std::string>& keys);
// The key lists one after the other.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists);

// The support of one dataset: Validator its XRValidator (default-constructible), RuleSet its rule
// set over Validator's metadata (Meta::instance()).
template <class Validator, class RuleSet, class Meta>
struct ValidatorTestSupport {
  using Rule = void (RuleSet::*)(Controller&, const ContextIndex&) const;

  // The process-wide validator of the tests.
  static Validator& validator() {
    static Validator instance;
    return instance;
  }

  static ValidationRun check(const Values& values, int ruleKind = 3, bool trace = false,
                             int mode = 2) {
    ValidationRun run;
    checkInto(run, values, ruleKind, trace, mode);
    return run;
  }
  static void checkInto(ValidationRun& run, const Values& values, int ruleKind = 3,
                        bool trace = false, int mode = 2) {
    testing::checkInto(run, validator(), values, ruleKind, trace, mode);
  }
  static ValidationRun checkOn(const Values& values, int year, int month, int day,
                               int ruleKind = 3) {
    return testing::checkOn(validator(), values, year, month, day, ruleKind);
  }

  // Only the given own rules of the real rule set, with the context index {1}, after the real
  // formal check, so that a family's tests see its own rules whatever the other families do.
  static ValidationRun checkRules(std::vector<Rule> rules, const Values& values) {
    const Selection selection(std::move(rules));
    return checkRuleSet(selection, *Meta::instance()->getMetaDataValidierung(), values);
  }

  // The timing keys of one list as Rules.def expands it, in the order it runs them
  // (RuleKind::Alle: the error list, then the hint list).
  static std::vector<std::string> listKeys(typename RuleSet::Context context, RuleKind kind) {
    std::vector<std::string> keys;
    for (const RuleKind part : {RuleKind::Fehler, RuleKind::Hinweis, RuleKind::Vk}) {
      if (kind == RuleKind::Alle ? part == RuleKind::Vk : part != kind) continue;
      for (const auto& entry : RuleTables<RuleSet>::rules) {
        if (entry.context == static_cast<int>(context) && entry.kind == part) {
          keys.emplace_back(entry.key);
        }
      }
    }
    return keys;
  }

 private:
  class Selection final : public kalvorrules_54_0::IValidatorIntern {
   public:
    explicit Selection(std::vector<Rule> rules) : rules_(std::move(rules)) {}
    void runVkRegeln(Controller&) const override {}
    void runRegeln(Controller& controller,
                   const kalvorrules_54_0::ValidationParameters&) const override {
      for (const Rule rule : rules_) (ruleSet_.*rule)(controller, {1});
    }

   private:
    RuleSet ruleSet_{Meta::instance()};
    std::vector<Rule> rules_;
  };
};

// Values stored straight into a data context and a rule set's own rules run over it, with no
// formal check before them: for what the formal check never lets through. Every field is stored
// at occurrence 1 of every level of its path.
template <class RuleSet, class Meta>
class UncheckedRun {
 public:
  using Rule = void (RuleSet::*)(Controller&, const ContextIndex&) const;

  // The values are read from the block the context is set on, as in a run.
  UncheckedRun() { data_.setDaten(&block_); }
  UncheckedRun(const UncheckedRun&) = delete;
  UncheckedRun& operator=(const UncheckedRun&) = delete;

  void store(const std::string& uniqueName, const std::string& value) {
    const std::string& path = metadata_.getPfadName(uniqueName);
    const auto levels = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
    storeAt(uniqueName, std::vector<int>(levels, 1), value);
  }
  // The field at the given occurrences, one per level of its path.
  void storeAt(const std::string& uniqueName, std::vector<int> occurrences,
               const std::string& value) {
    data_.storeValue(kalvorrules_54_0::RtInternalIdentifier(uniqueName, std::move(occurrences), -2),
                     value, value);
  }
  // The rule's findings as "F <id> <field path>" or "H <id> <field path>", with those of the
  // rules run before on this context.
  std::vector<std::string> run(Rule rule, const ContextIndex& contextIndex = {1}) {
    (rules_.*rule)(controller_, contextIndex);
    return findings();
  }
  // The rule path and text of every finding filed on this context, in the order filed.
  std::vector<std::pair<std::string, std::string>> pathsAndTexts() const {
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& filed : sink_.filed) result.emplace_back(filed.rulePath, filed.text);
    return result;
  }
  // The same for a shared rule (generated/common/AttachmentRules.h).
  std::vector<std::string> run(void (*rule)(Controller&, const ContextIndex&),
                               const ContextIndex& contextIndex = {1}) {
    rule(controller_, contextIndex);
    return findings();
  }

 private:
  std::vector<std::string> findings() const {
    std::vector<std::string> result;
    for (const auto& filed : sink_.filed) {
      result.push_back((filed.kind == "Hinweis" ? "H " : "F ") + filed.ruleKey + " " +
                       filed.identifier.getName());
    }
    return result;
  }

  const Meta* meta_ = Meta::instance();
  const kalvorrules_54_0::IMetaDataValidierung& metadata_ = *meta_->getMetaDataValidierung();
  kalvorrules_54_0::LoggerImpl nullLogger_;
  kalvorrules_54_0::ValidationLogger logger_{&nullLogger_};
  kalvorrules_54_0::ValidationParameters parameters_;
  kalvorrules_54_0::testing::RecordingErgebnis sink_;
  kalvorrules_54_0::testing::RecordingReporter reporter_;
  kalvorrules_54_0::DatenImpl block_;
  kalvorrules_54_0::RuntimeDataContext data_{metadata_, nullptr, nullptr};
  Controller controller_{&sink_, &data_, &logger_, &parameters_, &metadata_, &reporter_};
  const RuleSet rules_{meta_};
};

}  // namespace vopa::generated::testing
