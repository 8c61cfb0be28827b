// Reading one block of 3,000 values, against a bare Xerces-C SAX2 parse of the same bytes: the
// ratio of the two is the reader's own cost (paths, counters, transcoding), with and without
// the runtime's data store.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

#include "bench/BareSax2Parse.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/qxml/QXMLReader.h"

namespace {

using namespace kalvorrules_54_0;

constexpr int kZeitraeume = 1000;  // three values each

std::string makeBlock() {
  std::string text =
      "<KTTAnmeldungHH xmlns=\"http://example.org/kalvor/kttanmeldunghh/v3\" version=\"3\">"
      "<Anmeldung_der_KTT>";
  for (int i = 0; i < kZeitraeume; ++i) {
    text += "<AnZr><Jahr>" + std::to_string(2000 + i % 30) + "</Jahr><Betrag>" + std::to_string(i) +
            ".50</Betrag><Art>A &amp; B</Art></AnZr>";
  }
  return text + "</Anmeldung_der_KTT></KTTAnmeldungHH>";
}

const std::string& block() {
  static const std::string text = makeBlock();
  return text;
}

class Steuerung final : public ISteuerungsInformation {
 public:
  std::string getArt() const override { return art_; }
  std::string getVersion() const override { return version_; }
  void setArt(const std::string& a) override { art_ = a; }
  void setVersion(const std::string& v) override { version_ = v; }
  std::string getAnhaengeVersion() const override { return anhaenge_; }
  void setAnhaengeVersion(const std::string& v) override { anhaenge_ = v; }

 private:
  std::string art_, version_, anhaenge_;
};

// Takes every value and keeps nothing: the reader's cost without the data store's.
class Verwerfer final : public IDaten {
 public:
  std::string getWert(const IIdentifier&) const override { return ""; }
  std::string getPfad(const IIdentifier&) const override { return ""; }
  std::unique_ptr<IDatenIterator> createIterator() const override { return nullptr; }
  void addWert(const IIdentifier& identifier, std::string wert) override {
    benchmark::DoNotOptimize(identifier.getIndizes().data());
    benchmark::DoNotOptimize(wert.data());
  }
};

template <class Daten>
void BM_QXMLReaderRead(benchmark::State& state) {
  const QXMLReader reader("KTTAnmeldungHH", "", false, "", true, false);
  LoggerImpl logger;
  for (auto _ : state) {
    Daten daten;
    Steuerung steuerung;
    std::vector<QXMLModelError> errors;
    QXMLReadTargets targets;
    targets.steuerung = &steuerung;
    targets.daten = &daten;
    reader.read(block(), &targets, &logger, &errors);
    benchmark::DoNotOptimize(daten);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block().size()));
  state.counters["values"] = 3 * kZeitraeume;
}
BENCHMARK(BM_QXMLReaderRead<DatenImpl>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QXMLReaderRead<Verwerfer>)->Unit(benchmark::kMicrosecond);

// The same bytes, the same parser features and a parser per call, with a handler that does
// nothing.
void BM_BareSax2Parse(benchmark::State& state) {
  const std::string text = "<Nutzdaten>" + block() + "</Nutzdaten>";
  for (auto _ : state) lm_bench::bareSax2Parse(text.data(), text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block().size()));
}
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMicrosecond);

}  // namespace

// The host owns Xerces-C's initialisation; here the benchmark is the host.
int main(int argc, char** argv) {
  xercesc::XMLPlatformUtils::Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  xercesc::XMLPlatformUtils::Terminate();
  return 0;
}
