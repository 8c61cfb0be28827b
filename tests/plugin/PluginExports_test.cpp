// Loads libcheckLindmoor.so the way the host does and drives its exports.

#include "host/iface/PluginExports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/iface/ServiceType.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/PluginLibrary.h"
#include "host/sim/RecordingRegistrar.h"
#include "kalvorrules/core/IXRValidator.h"
#include "resources/DatasetList.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"

namespace vopa::ixu2 {
namespace {

namespace iface = plugin2::iface;

// Registration order, with the print template reference of each.
struct Dataset {
  const char* name;
  const char* datenart;
  const char* generation;
  const char* version;
  const char* druckvorlage;
};
// The order matters, because the registration test finds a dataset's services by its position
// here. The columns depend on each other: the name is data type and generation, and the template
// is generation, lower-case data type and version, as in "2_vgnanmeldunghb.xml*5.0" for
// VGNAnmeldungHB_2.
constexpr Dataset kDatasets[] = {
    {"KTTAnmeldungHH_3", "KTTAnmeldungHH", "3", "3.1", "3_kttanmeldunghh.xml*3.1"},
    {"KTTAnzeigeHH_3", "KTTAnzeigeHH", "3", "1.5", "3_kttanzeigehh.xml*1.5"},
    {"UENSTAnmeldungBE_3", "UENSTAnmeldungBE", "3", "1.3", "3_uenstanmeldungbe.xml*1.3"},
    {"UENSTAnzeigeBE_3", "UENSTAnzeigeBE", "3", "1.1", "3_uenstanzeigebe.xml*1.1"},
    {"VGNAnmeldungBE_2", "VGNAnmeldungBE", "2", "5.2", "2_vgnanmeldungbe.xml*5.2"},
    {"VGNAnmeldungHB_2", "VGNAnmeldungHB", "2", "5.0", "2_vgnanmeldunghb.xml*5.0"},
    {"VGNAnmeldungHH_2", "VGNAnmeldungHH", "2", "2.3", "2_vgnanmeldunghh.xml*2.3"},
    {"VGNAnzeigeBE_3", "VGNAnzeigeBE", "3", "1.1", "3_vgnanzeigebe.xml*1.1"},
    {"VGNAnzeigeHH_3", "VGNAnzeigeHH", "3", "3.3", "3_vgnanzeigehh.xml*3.3"},
    {"WTBAnmeldungHB_2", "WTBAnmeldungHB", "2", "3.0", "2_wtbanmeldunghb.xml*3.0"},
};

// The datasets whose validator the plug-in holds, as resources/Datasets.def marks them.
const std::set<std::string>& validated() {
  // Filled once, on the first call. The last argument of each DATASET entry is pasted into a macro
  // name, and that macro decides whether the dataset's name enters the set.
  static const std::set<std::string> names = {
#define DATASET(name, lower, unit, validated) LM_IF_VALIDATED_##validated(#name, )
#include "resources/Datasets.def"
#undef DATASET
  };
  return names;
}

std::string lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class PluginExportsTest : public ::testing::Test {
 protected:
  // Loaded once and shared by all tests of the suite. Objects obtained from the library must be
  // gone before TearDownTestSuite deletes it, so tests keep them in local variables.
  static void SetUpTestSuite() { library_ = new hostsim::PluginLibrary(LM_PLUGIN_PATH); }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }

  // Builds the getter's symbol name from prefix and lower-case dataset name, such as the prefix
  // plus "kttanzeigehh_3". A null result means that the getter offered no service, which some
  // tests expect.
  template <class Service>
  std::unique_ptr<Service> service(const char* prefix, const char* dataset) {
    return library_->createService<Service>(prefix + lower(dataset), environment_.createContext());
  }

  static hostsim::PluginLibrary* library_;
  hostsim::HostEnvironment environment_;
};

hostsim::PluginLibrary* PluginExportsTest::library_ = nullptr;

TEST_F(PluginExportsTest, RegistersVersionsThenFourServicesPerDatasetInOrder) {
  hostsim::RecordingRegistrar registrar;
  ASSERT_TRUE(library_->initialize(registrar));
  ASSERT_EQ(registrar.versions().size(), 1u);
  EXPECT_THAT(registrar.versions()[0],
              ::testing::ElementsAre("43, 4, 4, 0", "2026, 43, 4, 4", "42.0.0.0"));

  const auto& services = registrar.services();
  ASSERT_EQ(services.size(), 40u);
  struct Slot {
    std::int32_t type;
    const char* prefix;
  };
  // Service type and getter prefix in the order in which each dataset registers them. The data
  // processing entry must stay last, since the comparison below expects the template properties at
  // index 3.
  const Slot slots[] = {{4, iface::kGetterProcessingInfo},
                        {1, iface::kGetterSelectList},
                        {7, iface::kGetterSchemaResolver},
                        {2, iface::kGetterDataProcessing}};
  for (std::size_t d = 0; d < 10; ++d) {
    const Dataset& ds = kDatasets[d];
    const iface::PropertyMap common = {{"Datenart", ds.datenart},
                                       {"IXU Runtime-Version", "54_0"},
                                       {"Label-Information", ds.version},
                                       {"Version", ds.generation}};
    iface::PropertyMap withTemplate = common;
    withTemplate["Druckvorlage-Information"] = ds.druckvorlage;
    withTemplate["IXU Paketbezeichnung"] = "";
    for (std::size_t s = 0; s < 4; ++s) {
      // Four services per dataset in a row: d = 1 and s = 2 give index 6, the schema resolver of
      // KTTAnzeigeHH_3.
      const hostsim::ServiceRegistration& r = services[d * 4 + s];
      SCOPED_TRACE(r.getterName);
      EXPECT_EQ(r.serviceType, slots[s].type);
      EXPECT_EQ(r.datasetName, ds.name);
      EXPECT_EQ(r.getterName, slots[s].prefix + lower(ds.name));
      // The registered name must also be an exported symbol, because the host looks the getter up
      // by it.
      EXPECT_NE(library_->findSymbol(r.getterName), nullptr);
      EXPECT_EQ(r.properties, s == 3 ? withTemplate : common);
    }
  }
}

TEST_F(PluginExportsTest, LabelTextIsTheSameTextEveryTime) {
  const char* first = library_->getIxuLabels();
  ASSERT_NE(first, nullptr);
  // Compares addresses, not text: a pointer kept from an earlier call must still be the current
  // one.
  EXPECT_EQ(library_->getIxuLabels(), first);
  const std::string text(first);
  // Each line holds generation, data type and version, with the version repeated. The order is not
  // that of registration: KTTAnmeldungHH registers first but comes last here.
  EXPECT_TRUE(text.starts_with("3;VGNAnzeigeHH;3.3;;;3.3;;\n2;WTBAnmeldungHB;3.0;;;3.0;;\n"));
  EXPECT_TRUE(text.ends_with("\n3;KTTAnmeldungHH;3.1;;;3.1;;\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
}

TEST_F(PluginExportsTest, TypesAppendTheOnePluginType) {
  auto getTypes =
      reinterpret_cast<iface::GetTypesFunc>(library_->findSymbol(iface::kExportGetTypes));
  ASSERT_NE(getTypes, nullptr);
  // Starts with entries already in the list to show that the export appends its type 2 and neither
  // clears nor reorders what is there.
  iface::PluginTypeList types = {7, 9};
  getTypes(&types);
  EXPECT_THAT(types, ::testing::ElementsAre(7, 9, 2));
  EXPECT_THAT(library_->getTypes(), ::testing::ElementsAre(2));
  auto initialize =
      reinterpret_cast<iface::InitializeFunc>(library_->findSymbol(iface::kExportInitialize));
  // Without a registrar the export must report failure instead of using the null pointer.
  EXPECT_FALSE(initialize(nullptr));
}

TEST_F(PluginExportsTest, ProcessingInfoOfEveryDataset) {
  for (const Dataset& ds : kDatasets) {
    SCOPED_TRACE(ds.name);
    auto info = service<iface::IProcessingInfoService>(iface::kGetterProcessingInfo, ds.name);
    ASSERT_NE(info, nullptr);
    std::string value;
    ASSERT_TRUE(info->get("allowMultipleData", value));
    // Only this dataset is limited to one block per transfer; the others allow the largest 32-bit
    // number.
    EXPECT_EQ(value, std::string(ds.name) == "UENSTAnmeldungBE_3" ? "1" : "4294967295");
    ASSERT_TRUE(info->get("datenArt", value));
    EXPECT_EQ(value, ds.datenart);
    // A key that is not there returns false and must leave the caller's string alone, which the
    // preset text makes visible.
    value = "untouched";
    EXPECT_FALSE(info->get("validReceiver", value));
    EXPECT_EQ(value, "untouched");
    // set() has no effect on this property: the value read back is still "false".
    info->set("isBetaVersion", "true");
    ASSERT_TRUE(info->get("isBetaVersion", value));
    EXPECT_EQ(value, "false");
  }
}

TEST_F(PluginExportsTest, ResolverOfEveryDatasetServesLoadableSchemasInBothModes) {
  for (const Dataset& ds : kDatasets) {
    auto resolver =
        service<iface::ISchemaResolverServiceTh12>(iface::kGetterSchemaResolver, ds.name);
    ASSERT_NE(resolver, nullptr);
    // A new resolver starts in mode 11; the loop then sets each mode explicitly on the same
    // object.
    EXPECT_EQ(resolver->getMode(), 11);
    for (int mode : {11, 12}) {
      SCOPED_TRACE(std::string(ds.name) + " mode " + std::to_string(mode));
      resolver->setMode(mode);
      const std::string th = std::to_string(mode);
      const std::string root = "vopa://th" + th + "/kalvor" + th + "_" + ds.name + "_extern.xsd";
      std::string uri;
      ASSERT_TRUE(resolver->getRootNutzdatenSchema(uri));
      EXPECT_EQ(uri, root);
      const std::string prefix = std::string("vopa://") + ds.datenart + "-" + ds.generation;
      testing::SchemaTexts texts;
      // Not asked of the resolver: the test support supplies the header schema, stored under the
      // URI for the current mode.
      texts["vopa://th" + th + "/kalvor" + th + "_header.xsd"] = testing::hostHeaderStandIn();
      for (const std::string& u : {root, prefix + ".xsd", prefix + "-Nutzdaten.xsd",
                                   std::string("vopa://Anhaenge-simple-3.xsd")}) {
        const unsigned char* data = nullptr;
        std::uint32_t inflated = 0, compressed = 0;
        ASSERT_TRUE(resolver->resolve(u, data, inflated, compressed)) << u;
        // resolve() fills the inflated size before the compressed one, while inflateExactly takes
        // them the other way round; both are plain integers, so a mix-up would compile. If
        // inflating yields nothing, an empty text goes in and loading the schema has to fail.
        texts[u] = testing::inflateExactly(data, compressed, inflated).value_or("");
      }
      // Loads the root together with everything collected for this mode. An empty list means no
      // errors, so the schemas fit together and none is missing.
      EXPECT_EQ(testing::loadSchema(texts, root), std::vector<std::string>{});
    }
  }
}

TEST_F(PluginExportsTest, ServicesAreOfferedExactlyForTheDatasetsWithAValidator) {
  for (const Dataset& ds : kDatasets) {
    SCOPED_TRACE(ds.name);
    const bool offered = validated().contains(ds.name);
    // A new log for each dataset, created before the getters are called, so that only this
    // dataset's errors are counted below.
    const testing::CapturedLog log;
    EXPECT_EQ(service<iface::IKalvorDataProcessingService>(iface::kGetterDataProcessing, ds.name) !=
                  nullptr,
              offered);
    EXPECT_EQ(service<iface::ISelectListService>(iface::kGetterSelectList, ds.name) != nullptr,
              offered);
    // A getter that hands out nothing says why.
    const std::vector<std::string> errors = log.lines(iface::kLogError);
    // Two getters depend on the validator and each logs the message once, so a dataset without a
    // validator gives exactly two.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Validator kann nicht erstellt werden"),
              offered ? 0 : 2);
  }
}

TEST_F(PluginExportsTest, TheFirstDatasetsServicesWorkThroughItsValidator) {
  EXPECT_NE(service<iface::IKalvorDataProcessingService>(iface::kGetterDataProcessing,
                                                         "KTTAnmeldungHH_3"),
            nullptr);
  auto selectList =
      service<iface::ISelectListService>(iface::kGetterSelectList, "KTTAnmeldungHH_3");
  ASSERT_NE(selectList, nullptr);
  std::string text;
  ASSERT_EQ(selectList->getSelectList("StaatId", text), 0);
  std::vector<std::string> staaten;
  const std::string open = "<ListenElement>", close = "</ListenElement>";
  // Steps past the opening tag before reading the entry, so that the next search starts behind it
  // and cannot find the same tag again.
  for (std::size_t pos = text.find(open); pos != std::string::npos; pos = text.find(open, pos)) {
    pos += open.size();
    staaten.push_back(text.substr(pos, text.find(close, pos) - pos));
  }
  ASSERT_EQ(staaten.size(), 197u);
  EXPECT_EQ(staaten.front(), "Afghanistan");
  EXPECT_EQ(staaten.back(), "Zypern");
}

// Seen from outside as the runtime interface; the validator class derives from it alone.
TEST_F(PluginExportsTest, ValidatorExportsMakeIndependentValidatorsAndReleaseThem) {
  using Erzeuge = const kalvorrules_54_0::IXRValidator* (*)();
  using Release = void (*)(const kalvorrules_54_0::IXRValidator*);
  // In the mangled name a length stands before each part: 21 for the namespace ending in "_3",
  // then 40 for the function, which is why "340" appears to run together. The return type is not
  // part of the name, so a change to it must be carried into Erzeuge by hand.
  const auto erzeuge = reinterpret_cast<Erzeuge>(library_->findSymbol(
      "_ZN21vopa_kttanmeldunghh_340ErzeugeXRValidator_vopa_kttanmeldunghh_3Ev"));
  const auto release = reinterpret_cast<Release>(
      library_->findSymbol("_ZN21vopa_kttanmeldunghh_340ReleaseXRValidator_vopa_"
                           "kttanmeldunghh_3EPKNS_33XRValidator_vopa_kttanmeldunghh_3E"));
  ASSERT_NE(erzeuge, nullptr);
  ASSERT_NE(release, nullptr);
  const kalvorrules_54_0::IXRValidator* first = erzeuge();
  const kalvorrules_54_0::IXRValidator* second = erzeuge();
  EXPECT_NE(first, second);
  // any_cast throws unless the property holds exactly a std::string, so this also checks its type
  // across the library boundary.
  EXPECT_EQ(boost::any_cast<std::string>(first->getProperty("Datenart")), "KTTAnmeldungHH");
  release(first);
  release(second);
  // Releasing a null pointer must be accepted.
  release(nullptr);
}

// Everything the dynamic symbol table defines: the 43 entry points, the validator exports of the
// datasets that have a validator (under their names in the dataset's namespace), and the type
// information and vtables that exceptions and dynamic_cast across the library boundary need.
TEST(PluginSymbols, OnlyTheEntryPointsAreExported) {
  std::set<std::string> expected = {iface::kExportInitialize, iface::kExportGetTypes,
                                    iface::kExportGetIxuLabels};
  for (const Dataset& ds : kDatasets) {
    for (const char* prefix : {iface::kGetterDataProcessing, iface::kGetterProcessingInfo,
                               iface::kGetterSchemaResolver, iface::kGetterSelectList}) {
      expected.insert(prefix + lower(ds.name));
    }
  }
  // vopa_<lower>::ErzeugeXRValidator_vopa_<lower>() and ReleaseXRValidator_vopa_<lower>(const
  // XRValidator_vopa_<lower>*), mangled.
  const auto length = [](const std::string& name) { return std::to_string(name.size()) + name; };
  // For KTTAnmeldungHH_3 the namespace part is "21vopa_kttanmeldunghh_3". "Ev" ends the name of a
  // function without parameters; "EPKNS_" ends it and starts a pointer to a const class in the
  // same namespace, whose name follows.
  for (const std::string& name : validated()) {
    const std::string ns = "vopa_" + lower(name);
    expected.insert("_ZN" + length(ns) + length("ErzeugeXRValidator_" + ns) + "Ev");
    expected.insert("_ZN" + length(ns) + length("ReleaseXRValidator_" + ns) + "EPKNS_" +
                    length("XRValidator_" + ns) + "E");
  }
  const std::string command = std::string("nm -D --defined-only ") + LM_PLUGIN_PATH;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> functions;
  std::vector<std::string> unexpected;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::istringstream fields(line);
    std::string address, kind, name;
    fields >> address >> kind >> name;
    // A defined symbol has address, kind and name; a line with fewer fields is skipped.
    if (name.empty()) continue;
    if (expected.contains(name)) {
      // "T" marks a global function in the code section, so a weak symbol of the same name would
      // fail here.
      EXPECT_EQ(kind, "T") << name;
      functions.insert(name);
    } else if (!name.starts_with("_ZTI") && !name.starts_with("_ZTS") &&
               !name.starts_with("_ZTV")) {
      // Type information, type names and vtables were let through above by their prefixes;
      // whatever else is left is collected with its kind for the failure message.
      unexpected.push_back(kind + " " + name);
    }
  }
  EXPECT_EQ(pclose(pipe), 0);
  // Finds entry points that are missing, while the list of unexpected names finds those that are
  // too many.
  EXPECT_EQ(functions, expected);
  EXPECT_THAT(unexpected, ::testing::IsEmpty());
}

}  // namespace
}  // namespace vopa::ixu2
