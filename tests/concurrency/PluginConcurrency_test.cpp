// Host threads that call one loaded plug-in at once, from the very first service on: the
// validators, metadata and tables built on first use must come out as in a sequential run, and
// nothing may race (this test runs under ThreadSanitizer in scripts/test).
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <latch>
#include <memory>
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
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PluginLibrary.h"
#include "host/sim/RecordingRegistrar.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "host/sim/TransferHeaderReader.h"
#include "tests/support/TransferGenerator.h"

namespace {

namespace iface = vopa::plugin2::iface;
namespace hostsim = vopa::hostsim;

constexpr const char kValidated[] = "KTTAnmeldungHH_3";

std::string example(const char* name) {
  return lm_test::readFileText(std::string(LM_SOURCE_DIR "/examples/kttanmeldunghh_3/") + name);
}

// Different transfers of the validated dataset: the bundled examples (valid, with errors, with
// hints only, with attachments) and a collective transfer of the valid one; each thread starts
// with another of them.
std::vector<std::string> validatedTransfers(int thread) {
  const std::string prefix = "T" + std::to_string(thread);
  std::vector<std::string> transfers = {
      lm_test::makeSammelTransfer(example("gueltig.xml"), 1, prefix),
      lm_test::makeSammelTransfer(example("mit-fehlern.xml"), 1, prefix),
      lm_test::makeSammelTransfer(example("gueltig.xml"), 3, prefix),
      lm_test::makeSammelTransfer(example("nur-hinweise.xml"), 1, prefix),
      lm_test::makeSammelTransfer(example("mit-anhaengen.xml"), 2, prefix)};
  std::rotate(transfers.begin(), transfers.begin() + thread % transfers.size(), transfers.end());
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

  // Reads and processes each transfer through a service of this thread's own host context;
  // answers what the host saw.
  std::string processValidated(const std::vector<std::string>& transfers) const {
    hostsim::HostEnvironment environment;
    auto service = library_->createService<iface::IKalvorDataProcessingService>(
        getter(kValidated, iface::kServiceDataProcessing), environment.createContext());
    if (service == nullptr) return "no data-processing service";
    hostsim::SteuernummerDefinitionen definitionen;
    std::ostringstream seen;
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
  constexpr int kValidating = 4;
  constexpr int kServing = 3;
  std::vector<std::vector<std::string>> transfers;
  for (int t = 0; t < kValidating; ++t) transfers.push_back(validatedTransfers(t));

  std::vector<std::string> validated(kValidating);
  std::vector<std::string> served(kServing);
  {
    std::latch start(kValidating + kServing);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kValidating; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        validated[t] = processValidated(transfers[t]);
      });
    }
    for (int t = 0; t < kServing; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        served[t] = serveAll();
      });
    }
  }

  ASSERT_EQ(validated[0].rfind("no data-processing service", 0), std::string::npos);
  for (int t = 0; t < kValidating; ++t) {
    EXPECT_EQ(validated[t], processValidated(transfers[t])) << "validating thread " << t;
  }
  const std::string sequential = serveAll();
  for (int t = 0; t < kServing; ++t) EXPECT_EQ(served[t], sequential) << "serving thread " << t;
}

}  // namespace
