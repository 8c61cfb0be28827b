/*
 * Runs the shared person and address checks from plain descriptions. Each body opens a RuleScope,
 * lets vorkommen set up the occurrences, resolves the described fields and containers, and hands
 * rule.check a predicate that returns true where the rule fires. That order matters: when the
 * context index does not fit, the body returns before anything is resolved or checked. The
 * predicates read through the controller and capture the body's locals by reference, so they are
 * valid only during that call.
 */
#include "generated/common/PersonAddressRules.h"

#include <boost/container/small_vector.hpp>

#include "generated/common/RuleListCache.h"

namespace vopa::generated {

namespace {

using R = PersonAddressRules;

// The template method of the rule's form; false when a bounded rule's context index does not fit.
bool vorkommen(RuleScope& rule, const R::Vorkommen& v, const R::ContextIndex& contextIndex) {
  // An empty bounds list selects the fixed form, which cannot fail; only the bounded form can make
  // the caller stop.
  if (v.grenzen.size() == 0) {
    rule.fixed(v.vorlage);
    return true;
  }
  return rule.bounded(v.vorlage, v.grenzen, contextIndex);
}

FieldReference bezug(const R::Bezug& b) {
  // Reads the first character unconditionally, so the name must be neither null nor a container
  // path without its leading slash, which would be taken for a field.
  return b.name[0] == '/' ? container(b.name, b.ebenen) : field(b.name, b.ebenen);
}

}  // namespace

void PersonAddressRules::angabeFehlt(MainValidatorController& c, const ContextIndex& contextIndex,
                                     const AngabeFehlt& r) {
  RuleScope rule(c, r.regel.pfad, r.regel.schwere);
  if (!vorkommen(rule, r.vorkommen, contextIndex)) return;
  // Only the container may have a null name; it is tested here before anything uses it.
  const bool bewacht = r.behaelter.name != nullptr;
  // The container's list (empty when unguarded), then the parts', built once per description.
  boost::container::small_vector<PresenceRule::Ref, 8> bezuege;
  if (bewacht) bezuege.push_back({r.behaelter.name, r.behaelter.ebenen});
  for (const Bezug& teil : r.teile) bezuege.push_back({teil.name, teil.ebenen});
  // Splits the one array into guard and parts. With a guard and two parts it holds three entries:
  // the first source covers entry 0, the second starts at 1 with length 2. Without a guard the
  // first source has length 0 and the second covers everything.
  const std::size_t vorne = bewacht ? 1 : 0;
  // The pointers are taken only after the last push_back, because growing beyond eight entries
  // moves the elements.
  const RefSource quellen[] = {{bezuege.data(), vorne},
                               {bezuege.data() + vorne, bezuege.size() - vorne}};
  const std::vector<RefList>& listen = listsOf(r.regel.pfad, quellen);
  const RefList& behaelterL = listen[0];
  const RefList& teileL = listen[1];
  rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
    // An unfilled container ends the test here, so missing parts are reported only where the
    // container itself is given.
    if (bewacht && !holds(c.isFilled(s, behaelterL))) return false;
    switch (r.test) {
      case Fehltest::isAbsent:
        return holds(c.isAbsent(s, teileL));
      case Fehltest::isEmpty:
        return holds(c.isEmpty(s, teileL));
      case Fehltest::isAnyAbsent:
        return holds(c.isAnyAbsent(s, teileL));
    }
    // Reached only by a value outside the three enumerators; the rule then stays silent.
    return false;
  });
}

void PersonAddressRules::anschriftNichtEindeutig(MainValidatorController& c,
                                                 const ContextIndex& contextIndex,
                                                 const AnschriftNichtEindeutig& r) {
  RuleScope rule(c, r.regel.pfad, r.regel.schwere);
  if (!vorkommen(rule, r.vorkommen, contextIndex)) return;
  const FieldReference person = bezug(r.person);
  const FieldReference inland = bezug(r.inland);
  const FieldReference ausland = bezug(r.ausland);
  const RefList& personL = rule.refs(person);
  const RefList& adressenL = rule.refs(inland, ausland);
  rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
    if (!holds(c.isFilled(s, personL))) return false;
    // Both branches give the same verdict and differ only in whether the number or the count is
    // made first. With both addresses filled, 2 differs from 1 and the rule fires; with none, 0
    // does too; exactly one passes.
    if (r.einsVorZaehlung) {
      const IXURationalNumber eins("1");
      const IXURationalNumber anzahl = c.countFilled(s, adressenL);
      return holds(c.compareNumbers(OP_NOT_EQUAL, anzahl, eins));
    }
    const IXURationalNumber anzahl = c.countFilled(s, adressenL);
    const IXURationalNumber eins("1");
    return holds(c.compareNumbers(OP_NOT_EQUAL, anzahl, eins));
  });
}

void PersonAddressRules::nameFehlt(MainValidatorController& c, const ContextIndex& contextIndex,
                                   const NameFehlt& r) {
  RuleScope rule(c, r.regel.pfad, r.regel.schwere);
  if (!vorkommen(rule, r.vorkommen, contextIndex)) return;
  const FieldReference anrede = bezug(r.anrede);
  const FieldReference name = bezug(r.name);
  const FieldReference vorname = bezug(r.vorname);
  // Presence tests take lists, while isOneOf takes the single reference, so the salutation is kept
  // in both shapes.
  const RefList& anredeL = rule.refs(anrede);
  const RefList& namenL = rule.refs(name, vorname);
  rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
    // One missing name part is enough: salutation "1" with a name but no first name fires.
    return holds(c.isPresent(s, anredeL)) && holds(c.isOneOf(s, anrede, "1", "2")) &&
           holds(c.isAnyAbsent(s, namenL));
  });
}

void PersonAddressRules::firmaFehlt(MainValidatorController& c, const ContextIndex& contextIndex,
                                    const FirmaFehlt& r) {
  RuleScope rule(c, r.regel.pfad, r.regel.schwere);
  if (!vorkommen(rule, r.vorkommen, contextIndex)) return;
  const FieldReference anrede = bezug(r.anrede);
  const FieldReference firma = bezug(r.firmenname);
  const RefList& anredeL = rule.refs(anrede);
  const RefList& firmaL = rule.refs(firma);
  rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
    if (!holds(c.isPresent(s, anredeL))) return false;
    // The value is fetched only once the salutation is known to be present.
    const IXUString schluessel = c.getStringValue(s, anrede);
    return holds(c.compareStrings(OP_EQUAL, schluessel, "5")) && holds(c.isAbsent(s, firmaL));
  });
}

void PersonAddressRules::firmaOderName(MainValidatorController& c, const ContextIndex& contextIndex,
                                       const FirmaOderName& r) {
  RuleScope rule(c, r.regel.pfad, r.regel.schwere);
  if (!vorkommen(rule, r.vorkommen, contextIndex)) return;
  const FieldReference anrede = bezug(r.anrede);
  const FieldReference name = bezug(r.name);
  const FieldReference vorname = bezug(r.vorname);
  const FieldReference firma = bezug(r.firmenname);
  const RefList& anredeL = rule.refs(anrede);
  const RefList& alleL = rule.refs(name, vorname, firma);
  const RefList& namenL = rule.refs(name, vorname);
  const RefList& firmaL = rule.refs(firma);
  // The flags have a precedence: this one wins over the other two, and each form returns so that
  // only one check is made per call.
  if (r.nurFirmaNebenName) {
    rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
      return holds(c.isPresent(s, anredeL)) && holds(c.isAnyPresent(s, namenL)) &&
             holds(c.isPresent(s, firmaL));
    });
    return;
  }
  if (r.nurKeineAnrede || r.jedeAnrede) {
    const RefList& vornameFirmaL = rule.refs(vorname, firma);
    const RefList& nameFirmaL = rule.refs(name, firma);
    rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
      if (!holds(c.isPresent(s, anredeL))) return false;
      // jedeAnrede also overrides nurKeineAnrede, because it skips the comparison with "3".
      if (!r.jedeAnrede) {
        const IXUString schluessel = c.getStringValue(s, anrede);
        if (!holds(c.compareStrings(OP_EQUAL, schluessel, "3"))) return false;
      }
      // Under an accepted salutation, a company name alone passes, and so do name and first name
      // without a company. A lone name fires as partially filled, and all three together fire
      // through the company pairs.
      return holds(c.isAbsent(s, alleL)) || holds(c.isPartiallyFilled(s, namenL)) ||
             holds(c.isPresent(s, vornameFirmaL)) || holds(c.isPresent(s, nameFirmaL));
    });
    return;
  }
  // Without flags, salutation "3" is needed only for the missing or incomplete name. Salutation
  // "1" with name and company fails the first alternative but fires through the second; "3" with
  // only a first name fires through the first.
  rule.check(r.regel.feld, r.regel.regelId, r.regel.meldung, [&](const IterationState& s) {
    const auto keineAnrede = [&] {
      if (!holds(c.isPresent(s, anredeL))) return false;
      const IXUString schluessel = c.getStringValue(s, anrede);
      return holds(c.compareStrings(OP_EQUAL, schluessel, "3")) &&
             (holds(c.isAbsent(s, alleL)) || holds(c.isPartiallyFilled(s, namenL)));
    };
    return keineAnrede() || (holds(c.isPresent(s, anredeL)) && holds(c.isAnyPresent(s, namenL)) &&
                             holds(c.isPresent(s, firmaL)));
  });
}

}  // namespace vopa::generated
