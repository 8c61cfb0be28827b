/*
 * Loads a test plug-in from its shared library and drives it as a host would, with a recording
 * registrar and with services made by getter name. Data processing reads a transfer with
 * readNutzdaten before process turns its tickets into results, and along the way the plug-in
 * reaches back into the host for settings, progress and logging. The fixture's environment
 * collects progress reports and holds the settings, while the progress and logger switches are set
 * elsewhere and have to be put back. The last test covers the load errors.
 */
#include "host/sim/PluginLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "host/iface/FactoryFunc.h"
#include "host/iface/ServiceType.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostFactories.h"
#include "host/sim/HostLogger.h"
#include "host/sim/RecordingRegistrar.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "tests/host/CapturedHostLog.h"
#include "tests/host/TransferText.h"

namespace vopa::hostsim {
namespace {

namespace iface = vopa::plugin2::iface;

// Tail of the getter names; the tests join it to a prefix from the interface to reach the service
// of this one data type.
constexpr const char* kSuffix = "testdatenart_1";

std::string transferOf(const std::vector<std::string>& tickets) {
  return testing::transferText("TestDatenart", tickets);
}

// The test plug-in loaded as the host loads the real one, with a quiet logger that keeps lines.
class PluginLibraryTest : public testing::CapturedHostLogTest {
 protected:
  void TearDown() override {
    CapturedHostLogTest::TearDown();
    // The progress switch is not set through environment_, which is new for each test, so it is
    // turned on again here in case the test withheld it.
    setFactoryOffered(iface::kFactoryProgressSink, true);
  }

  std::unique_ptr<iface::IKalvorDataProcessingService> dataProcessing() {
    return plugin_.createService<iface::IKalvorDataProcessingService>(
        iface::kGetterDataProcessing + std::string(kSuffix), environment_.createContext());
  }

  // Services are locals of the test bodies and so are destroyed before this member; their code
  // lives in the library it loaded.
  PluginLibrary plugin_{LM_TESTPLUGIN_PATH};
  HostEnvironment environment_;
};

TEST_F(PluginLibraryTest, RecordsRegistrationInOrder) {
  RecordingRegistrar registrar;
  ASSERT_TRUE(plugin_.initialize(registrar));
  ASSERT_EQ(registrar.versions().size(), 1u);
  EXPECT_EQ(registrar.versions()[0],
            (std::vector<std::string>{"1, 0, 0, 0", "2026, 1, 0, 0", "42.0.0.0"}));
  std::vector<std::int32_t> types;
  for (const auto& service : registrar.services()) types.push_back(service.serviceType);
  EXPECT_EQ(types, (std::vector<std::int32_t>{4, 1, 7, 2}));
  const ServiceRegistration* dp = registrar.find("TestDatenart_1", iface::kServiceDataProcessing);
  ASSERT_NE(dp, nullptr);
  EXPECT_EQ(dp->getterName, "vopa_plugin_get_dataprocessing_service_testdatenart_1");
  EXPECT_EQ(dp->properties.at("Druckvorlage-Information"), "1_testdatenart.xml*1.0");
  EXPECT_EQ(registrar.find("TestDatenart_1", 3), nullptr);
  EXPECT_EQ(plugin_.getTypes(), (iface::PluginTypeList{2}));
  EXPECT_STREQ(plugin_.getIxuLabels(), "1;TestDatenart;1.0;;;1.0;;\n");
}

TEST_F(PluginLibraryTest, ProcessesTransferThroughHostServices) {
  auto service = dataProcessing();
  ASSERT_NE(service, nullptr);
  Transfer transfer(transferOf({"T1", "T2-hinweis", "T3-fehler"}));
  ASSERT_EQ(service->readNutzdaten(transfer), 0);
  EXPECT_EQ(transfer.getDatenTeil().substr(0, 11), "<DatenTeil>");
  ASSERT_NE(transfer.getNutzdaten(), nullptr);
  // Three tickets give four reports: one at 0 and then one for each count up to 3 of 3.
  EXPECT_EQ(environment_.progressReports(),
            (std::vector<ProgressReport>{{10, 0, 3}, {10, 1, 3}, {10, 2, 3}, {10, 3, 3}}));

  ResultList results;
  SteuernummerDefinitionen definitionen;
  // T1 yields no entry, T2-hinweis a hint and T3-fehler an error, in ticket order; with an error
  // among them the call returns kVopaGlobalPruefFehler, and the hint is still listed.
  EXPECT_EQ(service->process(transfer, definitionen, results), iface::kVopaGlobalPruefFehler);
  ASSERT_EQ(results.entries().size(), 2u);
  EXPECT_EQ(results.entries()[0].kind, ResultKind::kHinweis);
  EXPECT_EQ(results.entries()[0].record.getNutzdatenTicket(), "T2-hinweis");
  EXPECT_EQ(results.entries()[1].kind, ResultKind::kFehler);
  EXPECT_EQ(results.entries()[1].record.getRegelId(), "R_F1");
  EXPECT_EQ(results.entries()[1].record.getContainerIndexWerte(),
            (iface::NameValueList{{"Zeile", "7"}}));
  EXPECT_EQ(results.ordnungsbegriffe().at("T1"), "2201");
  EXPECT_EQ(transfer.getRequestFlags().getHeader().getEmpfaenger(), "HH");
  EXPECT_EQ(transfer.getRequestFlags().getHeader().getEmpfaengerId(), "L");
  EXPECT_EQ(service->notSupported(), 610001863);
}

TEST_F(PluginLibraryTest, ServiceReadsSettingsOfItsContext) {
  environment_.settings().set("test.code", "610001032");
  auto service = dataProcessing();
  Transfer transfer(transferOf({"T1"}));
  ASSERT_EQ(service->readNutzdaten(transfer), 0);
  ResultList results;
  SteuernummerDefinitionen definitionen;
  EXPECT_EQ(service->process(transfer, definitionen, results), 610001032);

  // The setting is still stored, but a service made after the factory is withheld does not get it,
  // so process returns 0. The transfer read by the first service is reused for the second.
  environment_.setOffered(iface::kFactorySettings, false);
  auto withoutSettings = dataProcessing();
  EXPECT_EQ(withoutSettings->process(transfer, definitionen, results), 0);
}

TEST_F(PluginLibraryTest, WithheldProgressFactoryGivesNoReports) {
  setFactoryOffered(iface::kFactoryProgressSink, false);
  EXPECT_EQ(iface::getProgressSinkFactory(), nullptr);
  auto service = dataProcessing();
  Transfer transfer(transferOf({"T1"}));
  ASSERT_EQ(service->readNutzdaten(transfer), 0);
  EXPECT_TRUE(environment_.progressReports().empty());
}

TEST_F(PluginLibraryTest, PluginLogsThroughHostLogger) {
  auto service = dataProcessing();
  Transfer transfer("<Kalvor/>");
  EXPECT_EQ(service->readNutzdaten(transfer), 610301252);
  const auto lines = HostLogger::instance().capturedLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, iface::kLogError);
  EXPECT_EQ(lines.back().text, "Keinen DatenTeil in den XML-Daten gefunden");

  HostLogger::instance().setOffered(false);
  // Withholding the logger leaves the factory function in place and makes its call answer null,
  // whereas the withheld progress factory is itself null.
  EXPECT_EQ(iface::getLoggerFactory()(), nullptr);
  // The logger is a single shared instance, so it is offered again before the test ends.
  HostLogger::instance().setOffered(true);
}

TEST_F(PluginLibraryTest, ResolvesSchemaAcrossModes) {
  auto resolver = plugin_.createService<iface::ISchemaResolverServiceTh12>(
      iface::kGetterSchemaResolver + std::string(kSuffix), environment_.createContext());
  std::string uri;
  ASSERT_TRUE(resolver->getRootNutzdatenSchema(uri));
  const unsigned char* data = nullptr;
  std::uint32_t inflated = 0;
  std::uint32_t compressed = 0;
  ASSERT_TRUE(resolver->resolve(uri, data, inflated, compressed));
  std::string schema(inflated, '\0');
  // uncompress reads the buffer's capacity from length and writes back the size produced, so it
  // needs a uLongf variable of its own rather than the uint32 count.
  uLongf length = inflated;
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(schema.data()), &length, data, compressed), Z_OK);
  EXPECT_NE(schema.find("xs:schema"), std::string::npos);
  resolver->setMode(13);
  EXPECT_FALSE(resolver->getRootNutzdatenSchema(uri));
}

TEST(PluginLibrary, ReportsMissingLibraryAndExport) {
  EXPECT_THROW(PluginLibrary("/nonexistent/libcheckLindmoor.so"), PluginLoadError);
  PluginLibrary plugin(LM_TESTPLUGIN_PATH);
  HostEnvironment environment;
  try {
    plugin.createService<iface::ISelectListService>("vopa_plugin_get_selectlistservice_fehlt",
                                                    environment.createContext());
    // Reached if createService returns; the error must name the export that was not found, so a
    // wrong getter name can be told from a missing library.
    FAIL() << "no error";
  } catch (const PluginLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("vopa_plugin_get_selectlistservice_fehlt"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace vopa::hostsim
