#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "generated/common/RuleToolkit.h"
#include "util/platform/Types.h"

namespace vopa::generated {

// The person and address rules every dataset shares (ids "KT_A_NNNAT_00n", "StrAdr_n",
// "AuslAdr_n"): one body per family, instantiated by thin rule methods with their literals. A
// description is plain data; the body builds everything from it after the rule is declared, so
// each instance makes its rule's runtime calls in its rule's order.
//
// The descriptions hold initializer lists: pass them as temporaries of the call.
class PersonAddressRules final {
 public:
  PersonAddressRules() = delete;

  using ContextIndex = std::vector<vopa::Long>;

  // Rule path and severity, then what a firing files: field, rule id and message.
  struct Regel {
    const char* pfad;
    std::int32_t schwere;
    const char* feld;
    const char* regelId;
    const char* meldung;
  };

  // The occurrence template. Without bounds the fixed form: one state, the context index
  // unread. With bounds the bounded form, one state per existing occurrence of each bounded
  // level up to its maximum.
  struct Vorkommen {
    std::initializer_list<int> vorlage;
    std::initializer_list<Bound> grenzen = {};
  };

  // A field by its unique name or a container by its path (a name beginning with "/"), with
  // all its layers, root layer first.
  struct Bezug {
    const char* name;
    Layers ebenen;
  };

  // The test by which a filled container's part counts as missing.
  enum class Fehltest { isAbsent, isEmpty, isAnyAbsent };

  // "Container given, part missing": isFilled on the container, then the test on the parts. A
  // null container name leaves the guard out (the test alone decides).
  struct AngabeFehlt {
    Regel regel;
    Vorkommen vorkommen;
    Bezug behaelter;
    Fehltest test;
    std::initializer_list<Bezug> teile;
  };
  static void angabeFehlt(MainValidatorController& controller, const ContextIndex& contextIndex,
                          const AngabeFehlt& r);

  // KT_A_NNNAT_003, count form: the person container is filled and the number of its filled
  // address containers is not 1. The number made from "1" comes after the count unless the
  // rule orders it first.
  struct AnschriftNichtEindeutig {
    Regel regel;
    Vorkommen vorkommen;
    Bezug person;
    Bezug inland;
    Bezug ausland;
    bool einsVorZaehlung = false;
  };
  static void anschriftNichtEindeutig(MainValidatorController& controller,
                                      const ContextIndex& contextIndex,
                                      const AnschriftNichtEindeutig& r);

  // KT_A_NNNAT_001: salutation "1" or "2" present and name or first name absent.
  struct NameFehlt {
    Regel regel;
    Vorkommen vorkommen;
    Bezug anrede;
    Bezug name;
    Bezug vorname;
  };
  static void nameFehlt(MainValidatorController& controller, const ContextIndex& contextIndex,
                        const NameFehlt& r);

  // KT_A_NNNAT_002: salutation "5" present and the company name absent.
  struct FirmaFehlt {
    Regel regel;
    Vorkommen vorkommen;
    Bezug anrede;
    Bezug firmenname;
  };
  static void firmaFehlt(MainValidatorController& controller, const ContextIndex& contextIndex,
                         const FirmaFehlt& r);

  // KT_A_NNNAT_005: salutation "3" with none of name, first name and company name, or with only
  // one of name and first name; or, under any present salutation, a name or first name beside a
  // company name. Where a company name beside a name or first name counts only under "3"
  // (nurKeineAnrede), the salutation "3" alone opens the rule and its alternatives are: none of
  // the three, only one of name and first name, first name and company name, name and company
  // name.
  struct FirmaOderName {
    Regel regel;
    Vorkommen vorkommen;
    Bezug anrede;
    Bezug name;
    Bezug vorname;
    Bezug firmenname;
    bool nurKeineAnrede = false;
    // The same alternatives opened by any present salutation, not by "3" alone.
    bool jedeAnrede = false;
    // Only the second alternative: a name or first name beside a company name under any present
    // salutation (a salutation without any name passes).
    bool nurFirmaNebenName = false;
  };
  static void firmaOderName(MainValidatorController& controller, const ContextIndex& contextIndex,
                            const FirmaOderName& r);
};

}  // namespace vopa::generated
