/*
 * Turns short lists of path and value pairs into a data block, runs a validator or a bare rule set
 * over it, and flattens what comes back into plain records that tests can compare. Paths are split
 * into a name plus one index per element on the way in, and joined again when a finding arrives,
 * so input and findings use the same notation. The run functions all pass a sink that writes
 * straight into the caller's run record. The remaining functions edit value lists before a run, or
 * filter findings and trace lines after it, working on copies.
 */
#include "tests/generated/common/support/ValidatorTestSupport.h"

#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <map>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/ValidationCommand.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace vopa::generated::testing {
namespace {

using namespace kalvorrules_54_0;

// "/A/B[2]/C" gives "/A/B/C" with one index per element: {1, 2, 1}.
vopa::ixu2::IXUIdentifier identifier(const std::string& path) {
  // Each segment keeps its leading slash, so joining the segments rebuilds the path. In
  // "/A/B[2]/C" the second segment is "/B[2]": the text after the bracket is "2]", std::stoi stops
  // at "]" and gives 2, and the erase leaves "/B". An empty path gives an empty name and no
  // indices.
  std::string name;
  std::vector<int> indices;
  std::size_t pos = 0;
  while (pos < path.size()) {
    // The search starts behind the current slash. On the last segment find returns npos, which
    // std::min cuts down to the path's length, ending the loop.
    const std::size_t next = std::min(path.find('/', pos + 1), path.size());
    std::string segment = path.substr(pos, next - pos);
    int index = 1;
    if (const std::size_t open = segment.find('['); open != std::string::npos) {
      index = std::stoi(segment.substr(open + 1));
      segment.erase(open);
    }
    name += segment;
    indices.push_back(index);
    pos = next;
  }
  return vopa::ixu2::IXUIdentifier(name, indices);
}

// The path with the occurrence of each element that is not the first: "/A/B[2]/C".
std::string designation(const IIdentifier& identifier) {
  // The reverse of identifier, except that an index of 1 is dropped: "/A[1]/B" comes back as
  // "/A/B". Elements beyond the end of the index list get no bracket either.
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndizes();
  std::string text;
  std::size_t segment = 0;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t next = std::min(name.find('/', pos + 1), name.size());
    text += name.substr(pos, next - pos);
    if (segment < indices.size() && indices[segment] != 1) {
      text += "[" + std::to_string(indices[segment]) + "]";
    }
    ++segment;
    pos = next;
  }
  return text;
}

// Writes into a vector owned by the caller, which must outlive the sink. Infos are dropped, hints
// and errors are both kept in the order they arrive, and only errors raise the count that
// getAnzahlFehler returns.
class CollectingSink final : public IErgebnis {
 public:
  explicit CollectingSink(std::vector<Finding>& findings) : findings_(findings) {}
  void addInfo(const std::string&, const std::string&, const IIdentifier&,
               const std::string&) override {}
  void addHinweis(const std::string& path, const std::string& id, const IIdentifier& identifier,
                  const std::string& text) override {
    findings_.push_back({path, id, designation(identifier), text, false});
  }
  void addFehler(const std::string& path, const std::string& id, const IIdentifier& identifier,
                 const std::string& text) override {
    findings_.push_back({path, id, designation(identifier), text, true});
    ++errors_;
  }
  std::int32_t getAnzahlFehler() const override { return errors_; }

 private:
  std::vector<Finding>& findings_;
  std::int32_t errors_ = 0;
};

}  // namespace

// Values are added in list order, and repeated paths are passed on as they are.
vopa::ixu2::IXUDaten block(const Values& values) {
  vopa::ixu2::IXUDaten data("/Nutzdaten");
  for (const Value& value : values) data.addWert(identifier(value.path), value.value);
  return data;
}

// Paths are compared as text, so "/A[1]/B" does not match "/A/B" although both name the same
// occurrence. Only the first match is replaced.
Values with(Values values, const std::string& path, const std::string& value) {
  auto it =
      std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.path == path; });
  if (it == values.end()) {
    values.push_back({path, value});
  } else {
    it->value = value;
  }
  return values;
}

// Drops every entry with that path, not just the first.
Values without(Values values, const std::string& path) {
  std::erase_if(values, [&](const Value& v) { return v.path == path; });
  return values;
}

Values operator+(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void PrintTo(const Finding& finding, std::ostream* out) {
  *out << (finding.isError ? "Fehler " : "Hinweis ") << finding.ruleId << " @" << finding.field
       << " (" << finding.rulePath << "): " << finding.text;
}

// Nothing in the record is cleared, so a second call with the same run appends its findings to the
// earlier ones.
void checkInto(ValidationRun& run, IXRValidator& validator, const Values& values,
               const ValidationParameters& parameters, bool trace) {
  run.log.errorOn = true;
  run.log.traceOn = trace;
  vopa::ixu2::IXUDaten data = block(values);
  // The sink holds run.findings by reference, which is why findings filed before an exception stay
  // in the caller's record.
  CollectingSink sink(run.findings);
  validator.checkAll(&data, {}, &sink, parameters, &run.log);
}

void checkInto(ValidationRun& run, IXRValidator& validator, const Values& values, int ruleKind,
               bool trace, int mode) {
  ValidationParameters parameters;
  parameters.regelart = ruleKind;
  parameters.modus = mode;
  checkInto(run, validator, values, parameters, trace);
}

ValidationRun checkWith(IXRValidator& validator, const Values& values, int ruleKind) {
  ValidationRun run;
  checkInto(run, validator, values, ruleKind, false, 2);
  return run;
}

ValidationRun checkOn(IXRValidator& validator, const Values& values, int year, int month, int day,
                      int ruleKind) {
  ValidationParameters parameters;
  parameters.regelart = ruleKind;
  parameters.modus = 2;
  // Only the reference time sets this apart from checkWith; the other overload leaves it at its
  // default.
  parameters.referenzzeit = boost::posix_time::ptime(boost::gregorian::date(year, month, day),
                                                     boost::posix_time::hours(12));
  ValidationRun run;
  checkInto(run, validator, values, parameters);
  return run;
}

ValidationRun checkRuleSet(const IValidatorIntern& rules, const IMetaDataValidierung& metadata,
                           const Values& values) {
  ValidationRun run;
  run.log.errorOn = true;
  vopa::ixu2::IXUDaten data = block(values);
  CollectingSink sink(run.findings);
  // The rule set goes straight into the command, without a validator around it, so a test can pass
  // a hand-picked set of rules.
  ValidationCommand command(rules, {}, metadata, &run.log);
  command.validate(data, {}, sink);
  return run;
}

std::vector<Finding> findingsOf(const ValidationRun& run, const std::string& ruleId) {
  // The set is named explicitly so that the call picks the other overload instead of calling
  // itself.
  return findingsOf(run, std::set<std::string>{ruleId});
}

std::vector<Finding> findingsOf(const ValidationRun& run, const std::set<std::string>& ruleIds) {
  std::vector<Finding> result;
  for (const Finding& f : run.findings) {
    if (ruleIds.count(f.ruleId) != 0) result.push_back(f);
  }
  return result;
}

std::vector<Finding> ruleFindings(const ValidationRun& run) {
  std::vector<Finding> result;
  for (const Finding& f : run.findings) {
    // Formal findings are recognised by their rule path, because their rule ids vary with the kind
    // of error.
    if (f.rulePath != "formalePruefung") result.push_back(f);
  }
  return result;
}

std::vector<std::string> rulesRun(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const auto& line : run.log.lines) {
    // Needs a run with trace on; otherwise no line qualifies and the result is empty. The key is
    // the text before the first colon, or the whole line if it has none.
    if (line.level != "trace" || !line.text.starts_with("rkz_")) continue;
    result.push_back(line.text.substr(0, line.text.find(':')));
  }
  return result;
}

std::vector<std::string> atIndexZero(const std::vector<std::string>& keys) {
  std::vector<std::string> result;
  for (const std::string& key : keys) result.push_back(key + "(0)");
  return result;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> result;
  for (const auto& list : lists) result.insert(result.end(), list.begin(), list.end());
  return result;
}

}  // namespace vopa::generated::testing
