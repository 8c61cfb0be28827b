#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/print/PrintDaten.h"
#include "generated/kttanzeigehh_3/XRValidator_vopa_kttanzeigehh_3.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"
#include "host/print2/PrintNames.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "lindmoor/LindmoorVorbereitung.h"
#include "tests/comp/vopaixu2/print/FixationTestSupport.h"

namespace vopa::lindmoor {
namespace {

// The preparation over the plug-in's own view of a KTTAnzeigeHH_3 block, so that the tax
// number is found under the unique name the dataset's metadata gives it.
class LindmoorVorbereitungOverPrintDatenTest : public ::testing::Test {
 protected:
  LindmoorVorbereitungOverPrintDatenTest() : parameters_(definitions_) {
    request_.transferHeader.data.datenart = "KTTAnzeigeHH";
    block_.setEmpfaengerId("F");
    block_.setEmpfaenger("2210");
    state_.getScopeVariables(print2::kScopeGlobal)
        ->setIntVariable(print2::getVOPAPRINT2_CONTEXT_PRINT_MODE(), print2::kPrintModeLive);
  }

  // Runs the preparation over the block as it stands.
  void print() {
    ixu2::PrintDaten daten(block_, 0, 1, &validator_, &request_, "", &parameters_);
    print2::DataSetServicePtr service(new print2::DataSetServiceVOPADataImpl(&daten));
    service->addDataFieldsOfPrintDaten();
    state_.putService(print2::DataSetServiceVOPADataImpl::getDataSetServiceName(), service);
    LindmoorVorbereitung().execute(state_, {}, fixation_, exports_);
    state_.putService(print2::DataSetServiceVOPADataImpl::getDataSetServiceName(), {});
  }

  std::optional<std::string> exported(const std::string& name) const {
    return print2::testing::textIn(exports_, name);
  }

  vopa_kttanzeigehh_3::XRValidator_vopa_kttanzeigehh_3 validator_;
  ixu2::IXUDaten block_{"/Nutzdaten"};
  hostsim::RequestFlags request_;
  hostsim::SteuernummerDefinitionen definitions_;
  hostsim::PrintParameters parameters_;
  print2::FormatState state_;
  print2::SimplyTypedMap fixation_;
  print2::SimplyTypedMap exports_;
};

TEST_F(LindmoorVorbereitungOverPrintDatenTest, PrintsTheNotificationsTaxNumberAndTaxOffice) {
  block_.addWert(ixu2::IXUIdentifier("/Anzeige_der_KTT/StNr", {1, 1}), "2210012345678");
  print();
  EXPECT_EQ(exported("export.steuernummer"), "10/123/45678");
  EXPECT_EQ(exported("export.meta.finanzamtname"), "Hamburg für Verkehrsteuern und Grundbesitz");
  EXPECT_EQ(exported("export.meta.unterfallart"), "Lindmoor");
}

// The print view answers a known field without value with "", so the page shows no number; the
// validation has already reported the missing tax number.
TEST_F(LindmoorVorbereitungOverPrintDatenTest, PrintsNoTaxNumberForABlockWithoutOne) {
  print();
  EXPECT_EQ(exported("export.steuernummer"), std::nullopt);
  EXPECT_EQ(exported("export.meta.unterfallart"), "Lindmoor");
}

}  // namespace
}  // namespace vopa::lindmoor
