/*
 * Turns the validator, metadata and support types of each dataset into a row of plain function
 * pointers, so that tests can loop over datasets without naming a type. The template frameOf fills
 * one row, and the DATASET macro calls it for each line of Datasets.def; the finished table is
 * built once and shared. Validators obtained from a row arrive in a holder that knows how to give
 * them back. The expected header literals form a separate table, tied to the datasets by name
 * alone.
 */
#include "tests/generated/common/support/FrameDatasets.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "generated/common/ValidatorFrame.h"
#include "generated/kttanmeldunghh_3/MetaTabellen.h"
#include "generated/kttanzeigehh_3/MetaTabellen.h"
#include "generated/uenstanmeldungbe_3/MetaTabellen.h"
#include "generated/uenstanzeigebe_3/MetaTabellen.h"
#include "generated/vgnanmeldungbe_2/MetaTabellen.h"
#include "generated/vgnanmeldunghb_2/MetaTabellen.h"
#include "generated/vgnanmeldunghh_2/MetaTabellen.h"
#include "generated/vgnanzeigebe_3/MetaTabellen.h"
#include "generated/vgnanzeigehh_3/MetaTabellen.h"
#include "generated/wtbanmeldunghb_2/MetaTabellen.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"
#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"
#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"
#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa::generated::testing {
namespace {

// Owns one validator and ends its life by the route that matches its making: releaseValidator for
// one from createValidator, delete for one from new. The flag must therefore agree with the origin
// of the pointer, and the pointer must not be null, since get() dereferences it unchecked.
template <class Validator>
class Held final : public HeldValidator {
 public:
  // Exported: made by the export's template, and given back by it.
  Held(Validator* validator, bool exported) : validator_(validator), exported_(exported) {}
  // A copy would hold the same pointer, and the validator would be released twice.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() override {
    if (exported_) {
      releaseValidator<Validator>(validator_);
    } else {
      delete validator_;
    }
  }

  kalvorrules_54_0::IXRValidator& get() override { return *validator_; }
  const void* rules() const override { return validator_->getRegeln(); }
  // Asks the validator again on each call and keeps nothing, so the same holder can answer null
  // first and the metadata after set-up.
  const kalvorrules_54_0::IMetaDatenartVZApp* rulesMeta() const override {
    const auto* rules = validator_->getRegeln();
    return rules == nullptr ? nullptr : rules->getMeta();
  }

 private:
  Validator* validator_;
  bool exported_;
};

// The lambdas capture nothing, which is what lets them convert to the function pointers of
// FrameDataset; what they need of a dataset comes from the template arguments. The tables are kept
// by reference and must outlive the row.
template <class Support, class Validator, class Meta>
FrameDataset frameOf(const char* name, const char* lower, const DatasetTables& tables,
                     Values (*validBlock)()) {
  return {
      name,
      lower,
      [] { return static_cast<const DatasetMetadata*>(Meta::instance()); },
      &Meta::getProperty,
      tables,
      validBlock,
      []() -> std::unique_ptr<HeldValidator> {
        return std::make_unique<Held<Validator>>(new Validator(), false);
      },
      []() -> std::unique_ptr<HeldValidator> {
        // The export hands out a pointer to const, while a test needs a validator it can run,
        // hence the cast.
        auto* made = const_cast<Validator*>(createValidator<Validator>());
        // Returning here keeps a null pointer out of Held and lets the test see the refusal as an
        // empty holder.
        if (made == nullptr) return nullptr;
        return std::make_unique<Held<Validator>>(made, true);
      },
      [] { releaseValidator<Validator>(nullptr); },
      [](ValidationRun& run, const Values& values, int ruleKind, bool trace, int mode) {
        Support::checkInto(run, values, ruleKind, trace, mode);
      },
  };
}

}  // namespace

ValidationRun FrameDataset::check(const Values& values, int ruleKind, bool trace, int mode) const {
  ValidationRun run;
  checkInto(run, values, ruleKind, trace, mode);
  return run;
}

const std::vector<FrameDataset>& frameDatasets() {
  // The macro pastes the second column into namespace and class names: kttanmeldunghh_3 selects
  // vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3. The columns unit and validated are
  // not used here. A new line in Datasets.def also needs its two includes at the top and its row
  // in headerRows().
  static const std::vector<FrameDataset> datasets = {
#define DATASET(name, lower, unit, validated)                                      \
  frameOf<vopa_##lower::testing::Support, vopa_##lower::XRValidator_vopa_##lower,  \
          vopa_##lower::Meta_vopa_##lower>(#name, #lower, vopa_##lower::kTabellen, \
                                           &vopa_##lower::testing::validBlock),
#include "resources/Datasets.def"
#undef DATASET
  };
  return datasets;
}

// GoogleTest finds this overload by argument lookup and prints the dataset name in place of the
// bytes of the struct.
void PrintTo(const HeaderRow& row, std::ostream* out) { *out << row.dataset; }

const std::vector<HeaderRow>& headerRows() {
  // In each row the dataset name is the datenart, an underscore and the appVersion, and the
  // namespace ends in "v" and that same number; version is a separate value, such as "3.1" for
  // KTTAnmeldungHH_3.
  static const std::vector<HeaderRow> rows = {
      {"KTTAnmeldungHH_3", "KTTAnmeldungHH", "3", "3.1",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/kttanmeldunghh/v3"},
      {"KTTAnzeigeHH_3", "KTTAnzeigeHH", "3", "1.5",
       "http://www.lindmoor.example/kalvor/kalvornachricht/kttanzeigehh/v3"},
      {"UENSTAnmeldungBE_3", "UENSTAnmeldungBE", "3", "1.3",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/uenstanmeldungbe/v3"},
      {"UENSTAnzeigeBE_3", "UENSTAnzeigeBE", "3", "1.1",
       "http://www.lindmoor.example/kalvor/kalvornachricht/uenstanzeigebe/v3"},
      {"VGNAnmeldungBE_2", "VGNAnmeldungBE", "2", "5.2",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldungbe/v2"},
      {"VGNAnmeldungHB_2", "VGNAnmeldungHB", "2", "5.0",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghb/v2"},
      {"VGNAnmeldungHH_2", "VGNAnmeldungHH", "2", "2.3",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghh/v2"},
      {"VGNAnzeigeBE_3", "VGNAnzeigeBE", "3", "1.1",
       "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigebe/v3"},
      {"VGNAnzeigeHH_3", "VGNAnzeigeHH", "3", "3.3",
       "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigehh/v3"},
      {"WTBAnmeldungHB_2", "WTBAnmeldungHB", "2", "3.0",
       "http://www.lindmoor.example/kalvor/kalvoranmeldung/wtbanmeldunghb/v2"},
  };
  return rows;
}

void expectHeaderProperties(const HeaderRow& row,
                            const std::function<boost::any(const std::string&)>& property) {
  const struct {
    const char* key;
    const char* text;
  } texts[] = {{"Datenart", row.datenart},
               {"AppVersion", row.appVersion},
               {"Version", row.version},
               {"Anwendung", "vopa"},
               {"BranchUrsprung", ""}};
  for (const auto& text : texts) {
    // any_cast demands the exact type, so a property stored as const char* throws here even if its
    // text is right.
    EXPECT_EQ(boost::any_cast<std::string>(property(text.key)), text.text) << text.key;
  }
  EXPECT_EQ(boost::any_cast<char>(property("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(property("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(property("B77DV")));
  // VZ is a known key without a value: it answers an empty any, whereas the keys in the loop below
  // must throw.
  EXPECT_TRUE(property("VZ").empty());
  // "vz" against "VZ" shows that keys are case-sensitive, and row.datenart that a property's value
  // does not pass for a key.
  for (const std::string key : {"vz", "datenart", "version", "Unbekannt", "", row.datenart}) {
    SCOPED_TRACE(key);
    try {
      property(key);
      // Reached only when the call did not throw. The failure is not fatal, so the remaining keys
      // are still tried.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
  }
}

// The name must include the generation: "KTTAnmeldungHH_3" is found, "KTTAnmeldungHH" throws. The
// reference stays valid until the program ends, as the table is static and constant.
const FrameDataset& frameDataset(std::string_view name) {
  for (const FrameDataset& d : frameDatasets()) {
    if (d.name == name) return d;
  }
  throw std::invalid_argument("no dataset " + std::string(name));
}

}  // namespace vopa::generated::testing
