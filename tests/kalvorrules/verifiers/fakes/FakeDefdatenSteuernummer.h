/*
 * Answers questions about tax numbers from in-memory tables in place of a host. A test fills the
 * public maps and sets, or starts from hamburg() with state 22 loaded, and passes the object on as
 * an IDefdatenSteuernummer. The interface calls go through pruefen() first, so werfen fails them
 * before a table is read. Lookups hand out references to stored entries, so the object must
 * outlive their use.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/IDefdatenSteuernummer.h"

namespace kalvorrules_54_0::fakes {

class FakeFormatierung final : public IFormatierung {
 public:
  FakeFormatierung(std::int32_t finanzamt, std::int32_t bezirk, std::int32_t unterscheidung,
                   std::string prefix, std::string sep1, std::string sep2, std::string sep3)
      : finanzamt_(finanzamt),
        bezirk_(bezirk),
        unterscheidung_(unterscheidung),
        prefix_(std::move(prefix)),
        sep1_(std::move(sep1)),
        sep2_(std::move(sep2)),
        sep3_(std::move(sep3)) {}

  // The numbering differs from the constructor's order: the first count is the district, the
  // second the tax office. FakeFormatierung(2, 3, 4, ...) therefore answers 3 here and 2 from
  // getDigits2().
  std::int32_t getDigits1() const override { return bezirk_; }
  std::int32_t getDigits2() const override { return finanzamt_; }
  std::int32_t getDigits3() const override { return 0; }
  std::int32_t getDigits4() const override { return unterscheidung_; }
  const std::string& getPrefix() const override { return prefix_; }
  const std::string& getSeparator1() const override { return sep1_; }
  const std::string& getSeparator2() const override { return sep2_; }
  const std::string& getSeparator3() const override { return sep3_; }

 private:
  std::int32_t finanzamt_;
  std::int32_t bezirk_;
  std::int32_t unterscheidung_;
  std::string prefix_;
  std::string sep1_;
  std::string sep2_;
  std::string sep3_;
};

class FakeVerfahren final : public IPruefziffernverfahrenDefinition {
 public:
  // Summands may be left out for a procedure that works with factors alone.
  FakeVerfahren(std::string name, std::vector<std::int32_t> faktoren,
                std::vector<std::int32_t> summanden = {})
      : name_(std::move(name)), faktoren_(std::move(faktoren)), summanden_(std::move(summanden)) {}

  const std::string& getBezeichnung() const override { return name_; }
  const std::vector<std::int32_t>& getFaktoren() const override { return faktoren_; }
  const std::vector<std::int32_t>& getSummanden() const override { return summanden_; }

 private:
  std::string name_;
  std::vector<std::int32_t> faktoren_;
  std::vector<std::int32_t> summanden_;
};

// Host definitions from plain tables; a state without an entry makes the lookup throw
// std::runtime_error, as a host does for data it lacks. werfen makes every operation fail like a
// broken host.
struct FakeDefdatenSteuernummer final : IDefdatenSteuernummer {
  // Keyed by state number. Fill it with emplace or insert, because FakeFormatierung has no default
  // constructor and operator[] would not compile.
  std::map<std::int32_t, FakeFormatierung> formatierungen;
  std::set<std::int32_t> bufaNummern;
  std::map<std::int32_t, FakeVerfahren> verfahren;
  std::map<std::int32_t, std::vector<Negativmuster>> negativmuster;
  std::set<std::string> laenderkuerzel;
  std::set<std::int32_t> zugelasseneFinanzaemter;
  bool werfen = false;
  // The arguments of the last procedure request.
  mutable std::vector<std::int32_t> verfahrenAnfrage;

  const IFormatierung& getFormatierung(std::int32_t bundesland) const override {
    pruefen();
    return eintrag(formatierungen, bundesland);
  }
  bool isValidBufaNr(std::int32_t bufaNr) const override {
    pruefen();
    return bufaNummern.contains(bufaNr);
  }
  const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
      std::int32_t bundesland, std::int32_t bufaNr, std::int32_t bezirk) const override {
    pruefen();
    // Stored before the lookup, so a test can read the request even when the state has no entry.
    // With werfen set, the previous request stays.
    verfahrenAnfrage = {bundesland, bufaNr, bezirk};
    return eintrag(verfahren, bundesland);
  }
  std::string getLandeskuerzel(std::int32_t) const override {
    pruefen();
    return "";
  }
  const std::vector<Negativmuster>& getNegativmuster(std::int32_t bundesland) const override {
    pruefen();
    // A state without patterns is normal and gets an empty list instead of an exception. The list
    // is static because a reference to it is returned.
    static const std::vector<Negativmuster> keine;
    const auto it = negativmuster.find(bundesland);
    return it == negativmuster.end() ? keine : it->second;
  }
  bool isValidLandeskuerzel(const std::string& kuerzel) const override {
    pruefen();
    return laenderkuerzel.contains(kuerzel);
  }
  bool checkBufaNr(std::int32_t finanzamtNr, std::int32_t) const override {
    pruefen();
    // A separate set from bufaNummern. hamburg() leaves it empty, so this check answers false
    // until a test inserts an office.
    return zugelasseneFinanzaemter.contains(finanzamtNr);
  }

 private:
  // Shared by the maps whose entries are mandatory. The result refers into the map, so it must not
  // be used after the entry is erased.
  template <class Map>
  static const typename Map::mapped_type& eintrag(const Map& map, std::int32_t bundesland) {
    const auto it = map.find(bundesland);
    if (it == map.end()) {
      throw std::runtime_error("Keine Daten fuer Bundesland " + std::to_string(bundesland));
    }
    return it->second;
  }

  void pruefen() const {
    if (werfen) {
      throw std::runtime_error("Host nicht erreichbar");
    }
  }
};

// Hamburg as the host describes it: tax office 2216, display "16/123/45674@22", 11er-Verfahren.
inline FakeDefdatenSteuernummer hamburg() {
  FakeDefdatenSteuernummer d;
  // Two digits for office 16, three for district 123 and four for 4567; the closing 4 of 45674 is
  // the check digit.
  d.formatierungen.emplace(22, FakeFormatierung(2, 3, 4, "", "/", "/", ""));
  d.bufaNummern.insert(2216);
  // One factor per digit of 221601234567: 4 + 18 + 2 + 14 + 18 + 20 + 20 + 18 + 14 = 128. The
  // remainder by 11 is 7, and 11 - 7 gives the check digit 4.
  d.verfahren.emplace(22, FakeVerfahren("11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}));
  return d;
}

}  // namespace kalvorrules_54_0::fakes
