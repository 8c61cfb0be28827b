// Host threads that call one loaded plug-in at once, from the very first service on: the
// validators, metadata and tables built on first use must come out as in a sequential run, and
// nothing may race (this test runs under ThreadSanitizer in scripts/test).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <latch>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/ISchemaResolverServiceTh12.h"
#include "host/iface/ISelectListService.h"
#include "host/iface/ServiceType.h"
#include "host/print2/PrintEngine.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PluginLibrary.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/RecordingRegistrar.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "host/sim/TransferHeaderReader.h"
#include "resources/DatasetList.h"
#include "tests/support/PdfSeen.h"
#include "tests/support/TransferGenerator.h"

namespace {

namespace iface = vopa::plugin2::iface;
namespace hostsim = vopa::hostsim;

using Dataset = vopa::resources::DatasetNames;
// The datasets with a validator, in list order.
constexpr const auto& kValidated = vopa::resources::kValidatedDatasets;
constexpr int kValidatedCount = static_cast<int>(std::size(kValidated));

const Dataset& datasetOf(int thread) { return kValidated[thread % kValidatedCount]; }

// The bundled examples of a dataset, in name order.
std::vector<std::string> examplesOf(const Dataset& dataset) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder =
      std::filesystem::path(LM_SOURCE_DIR) / "examples" / dataset.lower;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& file : files) texts.push_back(lm_test::readFileText(file.string()));
  return texts;
}

// Different transfers of the dataset of this thread (the t-th with a validator, round robin):
// each bundled example alone and the first as a collective transfer of three blocks; each thread
// of a dataset starts with another of them.
std::vector<std::string> transfersOf(int thread) {
  const std::string prefix = "T" + std::to_string(thread);
  const std::vector<std::string> examples = examplesOf(datasetOf(thread));
  std::vector<std::string> transfers;
  for (const std::string& example : examples) {
    transfers.push_back(lm_test::makeSammelTransfer(example, 1, prefix));
  }
  if (!examples.empty()) transfers.push_back(lm_test::makeSammelTransfer(examples[0], 3, prefix));
  if (!transfers.empty()) {
    const std::size_t first = static_cast<std::size_t>(thread / kValidatedCount) % transfers.size();
    std::rotate(transfers.begin(), transfers.begin() + first, transfers.end());
  }
  return transfers;
}

// The schema of that URI as the host's parser would get it, inflated: status, size, checksum.
std::string schemaSeen(const iface::ISchemaResolverService& resolver, const std::string& uri) {
  const unsigned char* data = nullptr;
  std::uint32_t inflated = 0;
  std::uint32_t compressed = 0;
  if (!resolver.resolve(uri, data, inflated, compressed) || data == nullptr) {
    return "schema " + uri + " unresolved\n";
  }
  std::string text(inflated, '\0');
  uLongf length = inflated;
  const int status = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, compressed);
  return "schema " + uri + " " + std::to_string(status) + " " + std::to_string(length) + " " +
         std::to_string(::crc32(0, reinterpret_cast<const Bytef*>(text.data()), length)) + "\n";
}

class ConcurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = std::make_unique<hostsim::PluginLibrary>(LM_PLUGIN_PATH);
    ASSERT_TRUE(library_->initialize(registrar_));
    for (const hostsim::ServiceRegistration& service : registrar_.services()) {
      if (service.serviceType == iface::kServiceDataProcessing) {
        datasets_.push_back(service.datasetName);
      }
    }
    ASSERT_EQ(datasets_.size(), 10u);
    // Every level enabled, nothing echoed: the plug-in's logging paths run in every thread.
    auto& logger = hostsim::HostLogger::instance();
    threshold_ = logger.getThreshold();
    logger.setThreshold(0);
    logger.setEcho(false);
  }

  void TearDown() override {
    auto& logger = hostsim::HostLogger::instance();
    logger.setThreshold(threshold_);
    logger.setEcho(true);
  }

  const std::string& getter(const std::string& dataset, std::int32_t type) const {
    return registrar_.find(dataset, type)->getterName;
  }

  // Reads and processes each transfer of the dataset through a service of this thread's own host
  // context and, when asked, prints its blocks into memory; answers what the host saw.
  std::string processDataset(const Dataset& dataset, const std::vector<std::string>& transfers,
                             bool print) const {
    hostsim::HostEnvironment environment;
    auto service = library_->createService<iface::IKalvorDataProcessingService>(
        getter(dataset.name, iface::kServiceDataProcessing), environment.createContext());
    if (service == nullptr) return "no data-processing service";
    hostsim::SteuernummerDefinitionen definitionen;
    std::ostringstream seen;
    seen << dataset.name << "\n";
    for (const std::string& document : transfers) {
      hostsim::Transfer transfer(document);
      transfer.getRequestFlags().transferHeader.data = hostsim::readTransferHeader(document).header;
      seen << "read " << service->readNutzdaten(transfer);
      hostsim::ResultList results;
      // What the plug-in lets through reaches the host; here it is part of what the host saw.
      try {
        const iface::ResultCode code = service->process(transfer, definitionen, results);
        seen << " process " << code << "\n";
      } catch (const std::exception& e) {
        seen << " process threw " << e.what() << "\n";
      }
      for (const hostsim::ResultEntry& entry : results.entries()) {
        const hostsim::ResultRecord& r = entry.record;
        seen << (entry.kind == hostsim::ResultKind::kFehler ? "F " : "H ") << r.getNutzdatenTicket()
             << " " << r.getFeld() << " " << r.getRegelId() << " " << r.getText() << "\n";
      }
      for (const auto& [ticket, begriff] : results.ordnungsbegriffe()) {
        seen << "O " << ticket << " " << begriff << "\n";
      }
      if (!print) continue;
      vopa::print2::PrintEngine engine;
      hostsim::PrintParameters printValue(definitionen);
      try {
        seen << "transform " << service->transformNutzdaten(transfer, &printValue, engine) << "\n"
             << lm_test::transformedSeen(transfer.getTransformedXml()) << "\n";
      } catch (const std::exception& e) {
        seen << "transform threw " << e.what() << "\n";
      }
    }
    return seen.str();
  }

  // What a host asks of a dataset besides processing: schemas (inflated), processing
  // information, select lists and the data-processing getter itself.
  std::string serveDataset(const std::string& dataset) const {
    hostsim::HostEnvironment environment;
    std::ostringstream seen;
    if (auto resolver = library_->createService<iface::ISchemaResolverServiceTh12>(
            getter(dataset, iface::kServiceSchemaResolver), environment.createContext())) {
      for (int mode : {11, 12}) {
        resolver->setMode(mode);
        std::string nutzdaten;
        std::string base;
        resolver->getRootNutzdatenSchema(nutzdaten);
        resolver->getRootBaseSchema(base);
        seen << schemaSeen(*resolver, nutzdaten) << schemaSeen(*resolver, base);
      }
    }
    if (auto info = library_->createService<iface::IProcessingInfoService>(
            getter(dataset, iface::kServiceProcessingInfo), environment.createContext())) {
      for (const char* key : {"datenArt", "verfahren", "allowMultipleData", "validateXmlFull"}) {
        std::string value = "(none)";
        info->get(key, value);
        seen << key << "=" << value << "\n";
      }
    }
    if (auto lists = library_->createService<iface::ISelectListService>(
            getter(dataset, iface::kServiceSelectList), environment.createContext())) {
      std::string answer;
      seen << "select " << lists->getSelectList("", answer) << " " << answer << "\n";
    } else {
      seen << "no select-list service\n";
    }
    auto processing = library_->createService<iface::IKalvorDataProcessingService>(
        getter(dataset, iface::kServiceDataProcessing), environment.createContext());
    seen << (processing != nullptr ? "data-processing service" : "no data-processing service");
    return seen.str();
  }

  std::string serveAll() const {
    std::string seen;
    for (const std::string& dataset : datasets_) seen += serveDataset(dataset) + "\n";
    return seen;
  }

  std::unique_ptr<hostsim::PluginLibrary> library_;
  hostsim::RecordingRegistrar registrar_;
  std::vector<std::string> datasets_;
  int threshold_ = 3;
};

TEST_F(ConcurrencyTest, ThreadsFromTheFirstCallOnSeeWhatASequentialHostSees) {
  // Every dataset with a validator is validated by at least one thread, some print too.
  const int kValidating = std::max(8, kValidatedCount);
  constexpr int kPrinting = 4;
  constexpr int kServing = 4;
  std::vector<std::vector<std::string>> transfers;
  for (int t = 0; t < kValidating + kPrinting; ++t) transfers.push_back(transfersOf(t));

  std::vector<std::string> processed(kValidating + kPrinting);
  std::vector<std::string> served(kServing);
  {
    std::latch start(kValidating + kPrinting + kServing);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kValidating + kPrinting; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        processed[t] = processDataset(datasetOf(t), transfers[t], t >= kValidating);
      });
    }
    for (int t = 0; t < kServing; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        served[t] = serveAll();
      });
    }
  }

  for (int t = 0; t < kValidating + kPrinting; ++t) {
    const bool print = t >= kValidating;
    SCOPED_TRACE(std::string(print ? "printing" : "validating") + " thread " + std::to_string(t));
    ASSERT_FALSE(transfers[t].empty()) << datasetOf(t).lower << " has no examples";
    EXPECT_EQ(processed[t].find("no data-processing service"), std::string::npos);
    if (print) {
      EXPECT_NE(processed[t].find("<Pdf>PDF "), std::string::npos) << processed[t];
    }
    EXPECT_EQ(processed[t], processDataset(datasetOf(t), transfers[t], print));
  }
  const std::string sequential = serveAll();
  for (int t = 0; t < kServing; ++t) EXPECT_EQ(served[t], sequential) << "serving thread " << t;
}

// Several threads print the blocks of one dataset at once, each round on a freshly loaded
// plug-in, so that the first use of the dataset's metadata and print tables (the fields' values
// set up once) falls to printing threads that race for it; each sees what a sequential host of
// the same plug-in sees.
TEST_F(ConcurrencyTest, ThreadsPrintingOneDatasetOfAFreshPluginSeeWhatASequentialHostSees) {
  constexpr int kPrinting = 4;
  for (int round = 0; round < kValidatedCount; ++round) {
    const Dataset& dataset = kValidated[round];
    SCOPED_TRACE(dataset.name);
    if (round > 0) {
      library_.reset();
      library_ = std::make_unique<hostsim::PluginLibrary>(LM_PLUGIN_PATH);
      hostsim::RecordingRegistrar registrar;
      ASSERT_TRUE(library_->initialize(registrar));
    }
    // Threads round + n * kValidatedCount share the dataset, each starting with another of its
    // transfers; two each keep the rounds short under ThreadSanitizer.
    std::vector<std::vector<std::string>> transfers;
    for (int t = 0; t < kPrinting; ++t) {
      transfers.push_back(transfersOf(round + t * kValidatedCount));
      transfers.back().resize(std::min<std::size_t>(transfers.back().size(), 2));
    }
    std::vector<std::string> printed(kPrinting);
    {
      std::latch start(kPrinting);
      std::vector<std::jthread> threads;
      for (int t = 0; t < kPrinting; ++t) {
        threads.emplace_back([&, t] {
          start.arrive_and_wait();
          printed[t] = processDataset(dataset, transfers[t], true);
        });
      }
    }
    for (int t = 0; t < kPrinting; ++t) {
      SCOPED_TRACE("printing thread " + std::to_string(t));
      ASSERT_FALSE(transfers[t].empty()) << dataset.lower << " has no examples";
      EXPECT_NE(printed[t].find("<Pdf>PDF "), std::string::npos) << printed[t];
      EXPECT_EQ(printed[t], processDataset(dataset, transfers[t], true));
    }
  }
}

// A host thread that ran rules may outlive the plug-in: the last unload must still unmap it.
TEST_F(ConcurrencyTest, TheLastUnloadUnmapsThePluginWhileAThreadThatRanRulesLives) {
  const std::vector<std::string> transfers = transfersOf(0);
  ASSERT_FALSE(transfers.empty());
  std::mutex mutex;
  std::condition_variable changed;
  bool processed = false;
  bool unloaded = false;
  std::string seen;
  std::jthread worker([&] {
    seen = processDataset(datasetOf(0), transfers, false);
    std::unique_lock lock(mutex);
    processed = true;
    changed.notify_all();
    changed.wait(lock, [&] { return unloaded; });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return processed; });
  }
  EXPECT_NE(seen.find(" process "), std::string::npos) << seen;
  library_.reset();
  void* stillMapped = ::dlopen(LM_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(stillMapped, nullptr);
  if (stillMapped != nullptr) ::dlclose(stillMapped);
  std::lock_guard lock(mutex);
  unloaded = true;
  changed.notify_all();
}

}  // namespace
