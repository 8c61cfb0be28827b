/*
 * Runs two field attendants and the block variable attendant over real print data instead of
 * hand-made fields. The fixture builds a block, wraps it in print data, loads its fields into a
 * data-set service and opens a context; each test fills that context from a field and reads the
 * local variables back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comp/vopaixu2/print/BasicIteratorAttendant.h"
#include "comp/vopaixu2/print/BlockVariableAttendant.h"
#include "comp/vopaixu2/print/PrintDaten.h"
#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "host/print2/PrintNames.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"

namespace vopa::print2 {
namespace {

const std::string kJahr = "/Anmeldung_der_KTT/AnZr/Jahr";
const std::string kStNr = "/Anmeldung_der_KTT/StNr";

// The print classes over the plug-in's own view of a block of the fixture return, with the
// data-set service holding the block's data fields, as the engine sets them up.
class PrintClassesOverPrintDatenTest : public ::testing::Test {
 protected:
  // The initializers follow the member order, which matters: daten_ refers to the block, and the
  // service keeps working on daten_.
  PrintClassesOverPrintDatenTest()
      : block_(ixu2::testing::kttBlock({"Beleg 1"})),
        daten_(*block_, 0, 1, &validator_, nullptr, "", nullptr),
        service_(new DataSetServiceVOPADataImpl(&daten_)) {
    // The tests look fields up by identifier, so the service has to be filled first.
    service_->addDataFieldsOfPrintDaten();
    state_.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service_);
    context_ = state_.openContext();
  }

  std::string local(const std::string& name) const {
    std::string value;
    context_->getStringVariable(name, value);
    return value;
  }

  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator_;
  std::unique_ptr<ixu2::IXUDaten> block_;
  ixu2::PrintDaten daten_;
  DataSetServicePtr service_;
  FormatState state_;
  FormatContextPtr context_;  // the block's
};

TEST_F(PrintClassesOverPrintDatenTest, FieldVariablesComeFromTheBlocksValuesAndMetadata) {
  BasicIteratorAttendant attendant;
  attendant.fillFieldContext(state_, context_.get(), service_->getDataField(kJahr));
  EXPECT_EQ(local(getPrintOutput_VAR_FIELD_VALUE()), "2024");
  // Reuses the same context, so the second field's value must replace the first one.
  attendant.fillFieldContext(state_, context_.get(), service_->getDataField(kStNr));
  EXPECT_EQ(local(getPrintOutput_VAR_FIELD_VALUE()), "2210012345678");

  PropertyPublisherAttendant publisher;
  // The export mode is configured before initialize, and the publisher is filled only after that.
  publisher.getConfiguration().setStringVariable("exportModus", "MAPPING");
  publisher.initialize();
  publisher.fillFieldContext(state_, context_.get(), service_->getDataField(kJahr));
  EXPECT_EQ(local("feld.kennung"), kJahr);
  EXPECT_EQ(local("feld.wert"), "2024");
}

TEST_F(PrintClassesOverPrintDatenTest, BlockTextTakesTheValueOfTheBlock) {
  // Holds two kinds of placeholder: $identifier.Wert$ becomes the field's value, 2024, and
  // $#identifier$ becomes 1 for the block's root element.
  context_->setStringVariable("block.text", "Jahr $" + kJahr + ".Wert$, $#/Anmeldung_der_KTT$");
  context_->setStringVariable("feld.kennung", kJahr);
  BlockVariableAttendant attendant;
  attendant.contextCreated(context_);
  attendant.fillFieldContext(state_, context_.get(), service_->getDataField(kJahr));
  EXPECT_EQ(local("block.text"), "Jahr 2024, 1");
}

}  // namespace
}  // namespace vopa::print2
