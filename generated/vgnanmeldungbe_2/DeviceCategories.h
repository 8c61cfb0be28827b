#pragma once

#include "generated/common/CodeFilter.h"
#include "generated/common/RuleSetFrame.h"
#include "generated/common/RuleToolkit.h"

// The device sub-categories of VGNAnmeldungBE_2 and the rule forms that the rule families repeat
// once per sub-category. A device entry of category G lies in "Geraetedaten_G" and tells its
// sub-category by "GKategorie_G" ("1" to "3"); one of category U or W lies in "Geraetedaten_U_W"
// and tells it by "GKategorie_U_W" ("1" to "3" for U 1 to U 3, "4" and "5" for W 1 and W 2).
// A rule picks the entries of its sub-category through a filtered multi reference over entries
// 1 to 100: "Positiver_Saldo_G" for G, "GKategorie_U_W" for U and W.
namespace vopa_vgnanmeldungbe_2 {

using vopa::generated::CodeFilter;
using vopa::generated::ContextIndex;
using vopa::generated::Controller;

struct DeviceCategory {
  // The field whose entries of the sub-category the rules ask for, and the filter that picks
  // them; for U the filters of the entries without and with the exchange mark besides.
  const char* devices;
  CodeFilter* all;
  CodeFilter* unexchanged;
  CodeFilter* exchanged;
  // The base sum of "Summe_BMG_G" or "Summe_BMG_U_W" and the four stock figures.
  const char* baseSum;
  const char* opening;
  const char* additions;
  const char* disposals;
  const char* closing;
};

extern const DeviceCategory kG1, kG2, kG3, kU1, kU2, kU3, kW1, kW2;

// The entries of the sub-category, filtered by `filter` (one of the category's own).
vopa::generated::FieldReference devicesOf(const DeviceCategory& category, CodeFilter& filter);

// The device groups as containers, for the rules over each entry.
inline constexpr const char* kGroupG = "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G";
inline constexpr const char* kGroupUW = "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W";

// An entry of the group present without `field`: once per existing entry, up to 100, gated by
// the context index; the message on the entry's field.
void deviceDetailMissing(Controller& controller, const ContextIndex& contextIndex,
                         const char* rulePath, const char* ruleId, const char* group,
                         const char* field, const char* message);

// The base sum absent while some entry of the sub-category is present.
void baseSumMissing(Controller& controller, const char* rulePath, const char* ruleId,
                    const DeviceCategory& category, const char* message);

// For U: the base sum absent while some entry of the sub-category is present and no fewer of its
// entries are listed without the exchange mark than with it.
void uBaseSumMissing(Controller& controller, const char* rulePath, const char* ruleId,
                     const DeviceCategory& category, const char* message);

// Some entry of the sub-category present while one of its four stock figures is absent; on the
// opening stock.
void stockIncomplete(Controller& controller, const char* rulePath, const char* ruleId,
                     const DeviceCategory& category);

// The opening stock present and the disposals above opening stock plus additions; on the
// disposals.
void disposalsAboveStock(Controller& controller, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category);

// The base sum present while no entry of the sub-category is.
void sumWithoutDetails(Controller& controller, const char* rulePath, const char* ruleId,
                       const DeviceCategory& category, const char* message);

// Some of the four stock figures present while no entry of the sub-category is; on
// `reportedField`.
void stockWithoutDevices(Controller& controller, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category, const char* reportedField,
                         const char* message);

// The date `field` of an existing entry of either group (rows up to 100, gated by the context
// index) after the reference day; on the entry's field.
void dateInFuture(Controller& controller, const ContextIndex& contextIndex, const char* rulePath,
                  const char* ruleId, const char* field, const char* message);

// For U: the entries of the sub-category without the exchange mark fewer than those with it (the
// replacements are missing); on "GKategorie_U_W".
void replacementsMissing(Controller& controller, const char* rulePath, const char* ruleId,
                         const DeviceCategory& category);

// For G: the base sum present, some entry of the sub-category present, and the base sum other
// than the total of the entries' balances.
void sumDiffersFromDetails(Controller& controller, const char* rulePath, const char* ruleId,
                           const DeviceCategory& category, const char* message);

// For U: the number stated other than the entries of the sub-category without the exchange mark,
// while those are no fewer than the marked ones. For W (no exchange filters): other than all its
// entries.
void countDiffersFromDetails(Controller& controller, const char* rulePath, const char* ruleId,
                             const DeviceCategory& category, const char* message);

// When the closing stock is checked against the other three figures: for G when the opening
// stock is present and the disposals lie within opening stock plus additions (the disposal rules
// report the rest), for U and W when any of the three is present.
enum class StockGuard { openingAndDisposals, anyFigure };

// The closing stock present and other than opening stock plus additions minus disposals (absent
// figures as 0), under the guard; on the closing stock.
void closingStockWrong(Controller& controller, const char* rulePath, const char* ruleId,
                       const DeviceCategory& category, StockGuard guard);

}  // namespace vopa_vgnanmeldungbe_2
