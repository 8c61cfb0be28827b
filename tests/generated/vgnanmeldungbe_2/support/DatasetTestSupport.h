#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "generated/vgnanmeldungbe_2/Meta_vopa_vgnanmeldungbe_2.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"
#include "generated/vgnanmeldungbe_2/XRValidator_vopa_vgnanmeldungbe_2.h"
#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for VGNAnmeldungBE_2, with its valid example block.
namespace vopa_vgnanmeldungbe_2::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_vgnanmeldungbe_2, R_vopa_vgnanmeldungbe_2,
                                     Meta_vopa_vgnanmeldungbe_2>;

inline const std::string kRoot = "/VGNAnmeldungBE";
inline const std::string kDevicesG = kRoot + "/FeststellungBMG_G/Geraetedaten_G";
inline const std::string kDevicesUW = kRoot + "/Feststellung_BMG_U_W/Geraetedaten_U_W";

// A complete return (a firm with one G 1 device, its base sum, stock and computation) without
// attachments; tests change or drop values of it.
Values gueltigeAnmeldung();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return gueltigeAnmeldung(); }

// The path of field `name` in occurrence n of a repeated group
// ("/...Geraetedaten_G[2]/GKategorie_G").
std::string at(const std::string& group, int n, const std::string& name);

// The findings of the rules (no formal finding) in short: "F <id> <field>" or "H <id> <field>".
std::vector<std::string> shortFindings(const ValidationRun& run);

// A complete G device in entry n of the sub-category code with that balance ("" for none).
Values gDevice(int n, const std::string& code, const std::string& balance);
// A complete U or W device in entry n of the sub-category code, with the exchange mark or not.
Values uwDevice(int n, const std::string& code, bool exchanged = false);

// The findings of those rule ids in short, "<id> <field>", in the order filed.
std::vector<std::string> findingsIn(const ValidationRun& run, const std::set<std::string>& ids);

// The rule ids "VGNAnmeldBE_<n>" of the numbers.
std::set<std::string> ruleIds(std::initializer_list<int> numbers);

// One case of a family table: the block and what the family's rules find in it.
struct FamilyRow {
  const char* name;
  Values values;
  std::vector<std::string> expected;  // "<id> <field>", in the order filed
};
// Each row checked with the error rules, keeping the findings of the family's ids.
void expectFamily(const std::set<std::string>& family, const std::vector<FamilyRow>& rows);

}  // namespace vopa_vgnanmeldungbe_2::testing
