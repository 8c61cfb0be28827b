// Transfers of 1, 10, 100 and 1000 blocks of every dataset with a validator
// (resources/Datasets.def) and an example (examples/<dataset>/gueltig.xml) through the stand-in
// host and the loaded libcheckLindmoor.so (read, then process: transfer checks, block checks,
// validation), beside the two floors no processing of the same bytes can beat: one bare SAX2 parse
// of the transfer and the deflate of its data part that the compressed-size check runs. After the
// runs a summary gives per dataset and size the per-block time, throughput, peak heap, the ratios
// to the floors and to a schema-only validation with xmllint (when scripts/bench measured it), and
// a second one the reading of one transfer with ever deeper nesting in its Nutzdaten, up to the
// nesting limit and far beyond it, and a third the reading of one with ever more attributes on
// one element, far beyond their limit, and a fourth a block beyond what a return usually holds:
// a telephone number of ever more characters and ever more attachments.
//
// LM_BENCH_WRITE=<dir> writes the transfers (<dataset>-<blocks>.xml) and the host's header
// schema stand-in there and exits; LM_BENCH_XMLLINT=<file> names lines "<dataset> <blocks>
// <seconds or instructions>" of the xmllint runs of the same transfers. LM_BENCH_PAIRED=<dir>
// (the folder LM_BENCH_WRITE wrote, with each dataset's served schemas in <dir>/<dataset>/th11/)
// adds after the runs a paired wall-time comparison at 100 and 1000 blocks: rounds of one
// transfer in this process, one `lindmoor-host process` of the transfer file (LM_BENCH_HOST) and
// one `xmllint --noout --schema` of it, alternating, the best of each. "host x" (the whole host
// process, plug-in load included, over the whole xmllint run, schema load included) is what a
// user waits for either way; "pair x" is one transfer of a host that keeps the plug-in loaded.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

#include "bench/BareSax2Parse.h"
#include "bench/HeapCounter.h"
#include "bench/ProcessRun.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/ResultCode.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PluginLibrary.h"
#include "host/sim/RecordingRegistrar.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "host/sim/TransferHeaderReader.h"
#include "resources/DatasetList.h"
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/support/CollidingNames.h"
#include "tests/support/TransferGenerator.h"
#include "util/ResultCodes.h"
#include "util/platform/XmlLimits.h"

namespace {

namespace iface = vopa::plugin2::iface;
namespace hostsim = vopa::hostsim;

using Dataset = vopa::resources::DatasetNames;
// The datasets with a validator, in list order.
constexpr const auto& kValidated = vopa::resources::kValidatedDatasets;
// The dataset of the nesting benchmark.
constexpr const char kNestingDataset[] = "kttanmeldunghh_3";
constexpr int kSizes[] = {1, 10, 100, 1000};
// The sizes of the paired comparison with xmllint.
constexpr int kPairedSizes[] = {100, 1000};

std::string examplePath(const std::string& lower) {
  return std::string(LM_SOURCE_DIR) + "/examples/" + lower + "/gueltig.xml";
}

// The validated datasets that have an example to repeat.
const std::vector<std::string>& benchDatasets() {
  static const std::vector<std::string> datasets = [] {
    std::vector<std::string> found;
    for (const Dataset& dataset : kValidated) {
      if (std::filesystem::exists(examplePath(dataset.lower))) found.emplace_back(dataset.lower);
    }
    return found;
  }();
  return datasets;
}
// Levels of nesting added inside the Nutzdaten, which lie at level 4: the last but one reaches the
// limit of 256, the last is refused.
constexpr int kDepths[] = {0, 63, 126, 189, 252, 100000};
// The numbers of distinct sibling names of the breadth benchmark, the last as many as the bound
// on distinct element names lets stand beside the example's own.
constexpr int kDistinctNames[] = {1000, 12500, 50000, 65000};

const std::string& transferOf(const std::string& lower, int blocks) {
  static std::map<std::pair<std::string, int>, std::string> transfers;
  auto [it, added] = transfers.try_emplace({lower, blocks});
  if (added) {
    it->second =
        lm_test::makeSammelTransfer(lm_test::readFileText(examplePath(lower)), blocks, "BENCH");
  }
  return it->second;
}

// The example with a chain of `levels` nested elements at the end of its Nutzdaten.
const std::string& nestedTransferOf(int levels) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(levels);
  if (!added) return it->second;
  std::string chain;
  chain.reserve(7 * static_cast<std::size_t>(levels));
  for (int i = 0; i < levels; ++i) chain += "<x>";
  for (int i = 0; i < levels; ++i) chain += "</x>";
  it->second = example;
  const std::size_t end = it->second.find("</Nutzdaten>");
  if (end != std::string::npos) it->second.insert(end, chain);
  return it->second;
}

// The example with `names` empty elements of as many names after its tax office, siblings of it.
const std::string& distinctSiblingsTransferOf(int names) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(names);
  if (!added) return it->second;
  std::string siblings;
  siblings.reserve(11 * static_cast<std::size_t>(names));
  for (int i = 0; i < names; ++i) siblings += "<n" + std::to_string(i) + "/>";
  it->second = example;
  const std::size_t end = it->second.find("</Finanzamt>");
  if (end != std::string::npos) it->second.insert(end + 12, siblings);
  return it->second;
}

// Fields the dataset does not know at the end of the message's first element: 8,000 of
// distinct names (kind 0) or one name written 8,000 times (kind 1), each of the name's
// length; kind 2 the control, whole blocks of the example of about the same size.
constexpr int kUnknownFields = 8000;

const std::string& unknownFieldsTransferOf(int kind) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(kind);
  if (!added) return it->second;
  if (kind == 2) {
    const std::size_t size = unknownFieldsTransferOf(0).size();
    const std::size_t one = transferOf(kNestingDataset, 1).size();
    return it->second = transferOf(kNestingDataset, static_cast<int>((size + one / 2) / one));
  }
  std::string fields;
  fields.reserve(20 * static_cast<std::size_t>(kUnknownFields));
  for (int i = 0; i < kUnknownFields; ++i) {
    const std::string number = std::to_string(i);
    const std::string name = kind == 0 ? "u" + number : "u" + std::string(number.size(), '0');
    fields += "<" + name + ">1</" + name + ">";
  }
  it->second = example;
  const std::size_t end = it->second.find("</Anmeldung_der_KTT>");
  if (end != std::string::npos) it->second.insert(end, fields);
  return it->second;
}

// Where BM_CollidingPaths puts its tree of unknown elements: the dataset, the path of the element
// whose tax office the tree follows, and the tree's leaf fields, a power of two.
struct CollidingCase {
  const char* lower;
  const char* parent;
  int fields;
};
constexpr CollidingCase kCollidingCases[] = {
    {kNestingDataset, "/Anmeldung_der_KTT", 1024},
    {kNestingDataset, "/Anmeldung_der_KTT", 8192},
    // Twice the bound on unknown values: refused at the bound, once the block's values are
    // numbered by name.
    {"vgnanmeldungbe_2", "/VGNAnmeldungBE", 16384},
};

// What a sender writes again and again at one place of the example that no rule can use (kinds
// 0 to 5), until the transfer has kRepeatedSize bytes, and the control of whole blocks of the
// example of about that size (kind 6).
struct RepeatedCase {
  const char* label;
  const char* anchor;
  bool afterAnchor;  // else before it
  const char* payload;
};
constexpr RepeatedCase kRepeatedCases[] = {
    {"<Ort/> again", "<Ort>Hamburg</Ort>", true, "<Ort/>"},
    {"<Ort>Hamburg</Ort> again", "<Ort>Hamburg</Ort>", true, "<Ort>Hamburg</Ort>"},
    {"Tel beyond 2", "</Tel>", true, "<Tel><NatVorw>040</NatVorw><RufNr>8899100</RufNr></Tel>"},
    {"<u/> again", "</Anmeldung_der_KTT>", false, "<u/>"},
    {"<u>1</u> again", "</Anmeldung_der_KTT>", false, "<u>1</u>"},
    {"<u a=\"1\"/> again", "</Anmeldung_der_KTT>", false, "<u a=\"1\"/>"},
};
constexpr int kRepeatedControl = 6;
constexpr std::size_t kRepeatedSize = std::size_t{4} << 20;

const std::string& repeatedTransferOf(int kind) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(kind);
  if (!added) return it->second;
  if (kind == kRepeatedControl) {
    const std::size_t one = transferOf(kNestingDataset, 1).size();
    return it->second =
               transferOf(kNestingDataset, static_cast<int>((kRepeatedSize + one / 2) / one));
  }
  const RepeatedCase& repeated = kRepeatedCases[kind];
  const std::string payload = repeated.payload;
  std::string text;
  text.reserve(kRepeatedSize + payload.size());
  while (text.size() + example.size() < kRepeatedSize) text += payload;
  it->second = example;
  const std::size_t at = it->second.find(repeated.anchor);
  if (at != std::string::npos) {
    it->second.insert(at + (repeated.afterAnchor ? std::string(repeated.anchor).size() : 0), text);
  }
  return it->second;
}


// BM_PrefixedBlocks/<dataset>/<blocks>/<kind>: kind 0 the plain transfer of the example's
// blocks, 1 each block binding the dataset's namespace to a prefix of its own ("ns0", "ns1",
// ...), 2 besides 250 more declarations on each block's root, 3 the plain transfer of as many
// blocks as make the bytes of 2. Every dataset at 1,000 blocks, the first also at 100 and 10,000.
constexpr int kPrefixDeclarations = 250;
constexpr int kPrefixedBlocks[] = {100, 1000, 10000};
constexpr int kPrefixedBlocksOfAll = 1000;

const std::string& prefixedTransferOf(const std::string& lower, int blocks, int kind) {
  static std::map<std::tuple<std::string, int, int>, std::string> transfers;
  auto [it, added] = transfers.try_emplace({lower, blocks, kind});
  if (!added) return it->second;
  const std::string example = lm_test::readFileText(examplePath(lower));
  std::string plain = lm_test::makeSammelTransfer(example, blocks, "BENCH");
  if (kind == 1 || kind == 2) {
    it->second = lm_test::onPrefixesOfTheirOwn(plain, kind == 2 ? kPrefixDeclarations : 0);
  } else if (kind == 3) {
    const std::size_t bytes = prefixedTransferOf(lower, blocks, 2).size();
    const std::size_t perBlock = (plain.size() - example.size()) / (blocks - 1);
    it->second = lm_test::makeSammelTransfer(
        example, static_cast<int>((bytes - example.size()) / perBlock + 1), "BENCH");
  } else {
    it->second = std::move(plain);
  }
  return it->second;
}

std::string collidingPathsName(const CollidingCase& kind) {
  return "BM_CollidingPaths/" + std::string(kind.lower) + "/" + std::to_string(kind.fields);
}

// The tree of the case: leaf paths of one std::hash value, or the plain twin of names of the same
// lengths.
lm_test::CollidingTree collidingTreeOf(const CollidingCase& kind, bool colliding) {
  int levels = 0;
  while ((1 << levels) < kind.fields) ++levels;
  return lm_test::collidingTree(kind.parent, levels, !colliding);
}

// The dataset's example with the case's tree after its tax office.
const std::string& collidingPathsTransferOf(const CollidingCase& kind, bool colliding) {
  static std::map<std::pair<std::string, bool>, std::string> transfers;
  auto [it, added] = transfers.try_emplace({collidingPathsName(kind), colliding});
  if (!added) return it->second;
  it->second = lm_test::readFileText(examplePath(kind.lower));
  const std::size_t end = it->second.find("</Finanzamt>");
  if (end != std::string::npos) {
    it->second.insert(end + 12, collidingTreeOf(kind, colliding).xml("1"));
  }
  return it->second;
}

// Where the attribute benchmark puts its attributes, and of what kind.
struct AttributeCase {
  const char* name;
  const char* tag;        // the start tag that gets them
  const char* attribute;  // the name of each, before its number
};
constexpr AttributeCase kAttributeCases[] = {
    {"nutzdaten", "<KTTAnmeldungHH", "a"},
    {"declarations", "<KTTAnmeldungHH", "xmlns:p"},
    {"header", "<TransferHeader", "a"},
};
// Attributes added to the start tag; 0 gives the cost of the transfer without them, the others
// lie beyond the limit of 256.
constexpr int kAttributeCounts[] = {0, 1000, 10000, 100000};

// The example with `count` attributes of the case on its start tag.
const std::string& attributeTransferOf(const AttributeCase& kind, int count) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<std::pair<std::string, int>, std::string> transfers;
  auto [it, added] = transfers.try_emplace({kind.name, count});
  if (!added) return it->second;
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    attributes += std::string(" ") + kind.attribute + std::to_string(i) + "=\"urn:x\"";
  }
  it->second = example;
  const std::size_t tag = it->second.find(kind.tag);
  if (tag != std::string::npos) it->second.insert(tag + std::strlen(kind.tag), attributes);
  return it->second;
}

// Characters of the one long telephone number: 13 digits, the longest the format takes, then
// digits and an "x", which the pattern refuses after the last digit, up to the longest value the
// formal check takes to the pattern.
constexpr int kRufNrCharacters[] = {13, 12'500, 25'000, 50'000, 99'999};
// Attachments of ten bytes each in one block, all beyond the bound of 20.
constexpr int kAttachmentCounts[] = {2'000, 4'000, 8'000, 16'000, 32'000};

// The example with the operator's telephone number replaced by one of `characters` characters.
const std::string& longRufNrTransferOf(int characters) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(characters);
  if (!added) return it->second;
  const int digits = characters > 13 ? characters - 1 : characters;
  std::string number;
  number.reserve(static_cast<std::size_t>(characters));
  for (int i = 0; i < digits; ++i) number += static_cast<char>('0' + i % 10);
  if (digits < characters) number += 'x';
  it->second = example;
  const std::string from = "<RufNr>8899100</RufNr>";
  const std::size_t at = it->second.find(from);
  if (at != std::string::npos) it->second.replace(at, from.size(), "<RufNr>" + number + "</RufNr>");
  return it->second;
}

// The example with attachments with its two replaced by `count` of ten bytes each.
const std::string& attachmentsTransferOf(int count) {
  static const std::string example = lm_test::readFileText(
      std::string(LM_SOURCE_DIR) + "/examples/" + kNestingDataset + "/mit-anhaengen.xml");
  static std::map<int, std::string> transfers;
  auto [it, added] = transfers.try_emplace(count);
  if (!added) return it->second;
  std::string attachments;
  for (int i = 1; i <= count; ++i) {
    attachments += "<Anhang><Dateibezeichnung>Anlage " + std::to_string(i) +
                   "</Dateibezeichnung><Dateityp>application/pdf</Dateityp>"
                   "<Dateiinhalt>QUJDREVGR0hJSg==</Dateiinhalt></Anhang>";
  }
  it->second = example;
  const std::size_t first = it->second.find("<Anhang>");
  const std::size_t last = it->second.rfind("</Anhang>");
  if (first != std::string::npos && last != std::string::npos) {
    it->second.replace(first, last + 9 - first, attachments);
  }
  return it->second;
}

// The data part as the reading hands it to the compressed-size check: the DatenTeil element.
std::string_view datenTeilOf(const std::string& document) {
  const std::size_t begin = document.find("<DatenTeil");
  const std::size_t end = document.find("</DatenTeil>");
  if (begin == std::string::npos || end == std::string::npos) return {};
  return std::string_view(document).substr(begin, end + 12 - begin);
}

// One loaded plug-in with the host objects a host process keeps across transfers, and one
// data-processing service per dataset. The services go before the library whose code they are.
struct LoadedPlugin {
  hostsim::PluginLibrary library{LM_PLUGIN_PATH};
  hostsim::HostEnvironment environment;
  hostsim::SteuernummerDefinitionen definitionen;
  std::map<std::string, std::unique_ptr<iface::IKalvorDataProcessingService>> services;

  LoadedPlugin() {
    hostsim::RecordingRegistrar registrar;
    library.initialize(registrar);
    for (const std::string& lower : benchDatasets()) {
      services[lower] = library.createService<iface::IKalvorDataProcessingService>(
          "vopa_plugin_get_dataprocessing_service_" + lower, environment.createContext());
    }
  }
  ~LoadedPlugin() { services.clear(); }

  iface::IKalvorDataProcessingService* service(const std::string& lower) const {
    const auto found = services.find(lower);
    return found == services.end() ? nullptr : found->second.get();
  }
};
LoadedPlugin* loaded = nullptr;

struct Outcome {
  iface::ResultCode read = iface::kVopaOk;
  iface::ResultCode process = iface::kVopaOk;
  std::size_t results = 0;
};

Outcome runTransfer(iface::IKalvorDataProcessingService& service, const std::string& document,
                    const hostsim::TransferHeaderData& header, bool process) {
  hostsim::Transfer transfer(document);
  transfer.getRequestFlags().transferHeader.data = header;
  Outcome outcome;
  outcome.read = service.readNutzdaten(transfer);
  if (process && outcome.read == iface::kVopaOk) {
    hostsim::ResultList results;
    outcome.process = service.process(transfer, loaded->definitionen, results);
    outcome.results = results.entries().size();
  }
  loaded->environment.progressReports().clear();
  return outcome;
}

void setRates(benchmark::State& state, int blocks, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["blocks"] = blocks;
  state.counters["per_block"] = benchmark::Counter(
      blocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What one timed iteration runs, apart from the set-up: scripts/bench --instructions counts the
// instructions of these functions alone under callgrind.
[[gnu::noinline]] void measuredTransfer(iface::IKalvorDataProcessingService& service,
                                        const std::string& document,
                                        const hostsim::TransferHeaderData& header, bool process) {
  benchmark::DoNotOptimize(runTransfer(service, document, header, process));
}

[[gnu::noinline]] void measuredParse(const std::string& document) {
  lm_bench::bareSax2Parse(document.data(), document.size());
}

// The compressed-size check's deflate without its frame: level 9, gzip wrapper, memory level 8,
// the whole data part at once, drained through a 32 KiB buffer. Answers the deflated size.
[[gnu::noinline]] std::uint64_t measuredDeflate(std::string_view datenTeil,
                                                std::vector<unsigned char>& buffer) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datenTeil.data()));
  stream.avail_in = static_cast<uInt>(datenTeil.size());
  std::uint64_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    stream.next_out = buffer.data();
    stream.avail_out = static_cast<uInt>(buffer.size());
    status = deflate(&stream, Z_FINISH);
    produced += buffer.size() - stream.avail_out;
  }
  deflateEnd(&stream);
  return produced;
}

// A dataset that takes one Nutzdatenblock per transfer refuses the larger ones with this code.
constexpr iface::ResultCode kSeveralBlocks = 610301110;
// The reading refuses a transfer of too many values no rule can use with this one.
constexpr iface::ResultCode kTooManyUnusable = 610001026;

// Runs the transfer once into `first`; answers why it cannot be measured, empty when it can.
std::string refusalOf(iface::IKalvorDataProcessingService* service, const std::string& lower,
                      const std::string& document, const hostsim::TransferHeaderData& header,
                      bool process, Outcome& first) {
  if (service == nullptr) return "the plug-in gives no data-processing service for " + lower;
  try {
    first = runTransfer(*service, document, header, process);
  } catch (const std::exception& e) {
    return std::string("the plug-in threw: ") + e.what();
  }
  if (first.process == kSeveralBlocks) {
    return "refused: the dataset takes one Nutzdatenblock per transfer (process " +
           std::to_string(first.process) + ")";
  }
  const bool accepted = first.process == iface::kVopaOk ||
                        first.process == iface::kVopaGlobalPruefFehler ||
                        first.process == iface::kVopaGlobalHinweise;
  if (first.read != iface::kVopaOk || !accepted) {
    return "readNutzdaten " + std::to_string(first.read) + ", process " +
           std::to_string(first.process);
  }
  return {};
}

// The host's two calls for the transfer of `blocks`; `process` false stops after the reading.
void runDocument(benchmark::State& state, const std::string& lower, const std::string& document,
                 int blocks, bool process) {
  iface::IKalvorDataProcessingService* service = loaded->service(lower);
  const hostsim::TransferHeaderData header = hostsim::readTransferHeader(document).header;
  Outcome first;
  const std::string refusal = refusalOf(service, lower, document, header, process, first);
  if (!refusal.empty()) {
    state.SkipWithError(refusal.c_str());
    return;
  }
  for (auto _ : state) measuredTransfer(*service, document, header, process);
  setRates(state, blocks, document.size());
  if (process) state.counters["results"] = static_cast<double>(first.results);
}

void runPlugin(benchmark::State& state, const std::string& lower, bool process) {
  const int blocks = static_cast<int>(state.range(0));
  runDocument(state, lower, transferOf(lower, blocks), blocks, process);
}

// One transfer of the document through the dataset's service, read and processed as BM_Transfer
// does, once it is accepted with or without findings, or refused with `refusedWith` if given.
void timeTransfer(benchmark::State& state, const std::string& document,
                  const std::string& lower = kNestingDataset,
                  std::optional<iface::ResultCode> refusedWith = std::nullopt) {
  const hostsim::TransferHeaderData header = hostsim::readTransferHeader(document).header;
  iface::IKalvorDataProcessingService* service = loaded->service(lower);
  Outcome first;
  std::string refusal = refusalOf(service, lower, document, header, true, first);
  if (refusedWith && (first.read == *refusedWith || first.process == *refusedWith)) refusal = "";
  if (!refusal.empty()) {
    state.SkipWithError(refusal.c_str());
    return;
  }
  for (auto _ : state) measuredTransfer(*service, document, header, true);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
  state.counters["results"] = static_cast<double>(first.results);
}

// One transfer of BM_PrefixedBlocks, read and processed as BM_Transfer does.
void runPrefixed(benchmark::State& state, const std::string& lower) {
  const std::string& document =
      prefixedTransferOf(lower, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // The control of kind 3 has more.
  int blocks = 0;
  for (std::size_t at = document.find("<Nutzdatenblock>"); at != std::string::npos;
       at = document.find("<Nutzdatenblock>", at + 1)) {
    ++blocks;
  }
  runDocument(state, lower, document, blocks, true);
  state.counters["bytes"] = static_cast<double>(document.size());
}

// Every field is a finding of its own, or one for all of one name; the host's result list and
// the runtime keep what the findings need once.
void BM_UnknownFields(benchmark::State& state) {
  timeTransfer(state, unknownFieldsTransferOf(static_cast<int>(state.range(0))));
}

// A value no rule can use written again and again is refused by the reading at the bound on
// such values, at the cost of the text read up to there; the control is read and processed whole.
void BM_RepeatedValues(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& document = repeatedTransferOf(kind);
  iface::IKalvorDataProcessingService* service = loaded->service(kNestingDataset);
  if (service == nullptr) {
    state.SkipWithError("the plug-in gives no data-processing service for KTTAnmeldungHH_3");
    return;
  }
  const hostsim::TransferHeaderData header = hostsim::readTransferHeader(document).header;
  const Outcome first = runTransfer(*service, document, header, true);
  const bool control = kind == kRepeatedControl;
  if (control ? first.read != iface::kVopaOk || first.process != iface::kVopaOk
              : first.read != kTooManyUnusable) {
    state.SkipWithError("the transfer does not end as expected");
    return;
  }
  for (auto _ : state) measuredTransfer(*service, document, header, true);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
  state.SetLabel(control ? "control" : kRepeatedCases[kind].label);
}

void BM_LongRufNr(benchmark::State& state) {
  timeTransfer(state, longRufNrTransferOf(static_cast<int>(state.range(0))));
}

void BM_ManyAttachments(benchmark::State& state) {
  timeTransfer(state, attachmentsTransferOf(static_cast<int>(state.range(0))));
}

// Unknown fields whose paths share one std::hash value (colliding), or as many plain ones: each
// gets its finding up to the bound on unknown values, and a look-up by path costs the same either
// way.
void runCollidingPaths(benchmark::State& state, const CollidingCase& kind) {
  const bool colliding = state.range(0) == 0;
  if (colliding) {
    const lm_test::CollidingTree tree = collidingTreeOf(kind, true);
    const std::size_t one = std::hash<std::string>()(tree.path(0));
    for (std::size_t leaf = 1; leaf < tree.leaves(); ++leaf) {
      if (std::hash<std::string>()(tree.path(leaf)) != one) {
        state.SkipWithError("the leaf paths do not share one std::hash value");
        return;
      }
    }
  }
  timeTransfer(state, collidingPathsTransferOf(kind, colliding), kind.lower,
               vopa::util::kVopaGlobalDatensatzZuGross);
  state.SetLabel(colliding ? "colliding" : "plain");
}

// What the host and the plug-in do to read a transfer: the host's header reading, then
// readNutzdaten. Answers the plug-in's code.
[[gnu::noinline]] iface::ResultCode measuredNestedRead(const std::string& document) {
  hostsim::Transfer transfer(document);
  transfer.getRequestFlags().transferHeader.data = hostsim::readTransferHeader(document).header;
  return loaded->service(kNestingDataset)->readNutzdaten(transfer);
}

// Times measuredNestedRead of the document, once it ends with `expected`.
void timeRead(benchmark::State& state, const std::string& document, iface::ResultCode expected,
              const char* unexpected) {
  if (loaded->service(kNestingDataset) == nullptr) {
    state.SkipWithError("the plug-in gives no data-processing service for KTTAnmeldungHH_3");
    return;
  }
  if (measuredNestedRead(document) != expected) {
    state.SkipWithError(unexpected);
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(measuredNestedRead(document));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}

void BM_NestingDepth(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  timeRead(state, nestedTransferOf(levels), 4 + levels <= 256 ? iface::kVopaOk : 610301006,
           "the reading does not end as expected at this depth");
  state.counters["levels"] = levels;
}

// Reading a level of many distinct names: the time per element stays flat as the names grow.
void BM_DistinctSiblings(benchmark::State& state) {
  const int names = static_cast<int>(state.range(0));
  timeRead(state, distinctSiblingsTransferOf(names), iface::kVopaOk,
           "the reading does not succeed");
  state.counters["per element"] = benchmark::Counter(
      names, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Reading a transfer with ever more attributes on one element: each is refused at the cost of
// its length, so the time per attribute stays flat.
void runManyAttributes(benchmark::State& state, const AttributeCase& kind) {
  const int count = static_cast<int>(state.range(0));
  timeRead(state, attributeTransferOf(kind, count), count == 0 ? iface::kVopaOk : 610301006,
           "the reading does not end as expected with these attributes");
  state.counters["attributes"] = count;
}

// The bounds on names, entities and declarations: for each route the worst text the limits let
// pass at its bound (argument 0) and a plain text of the same size (argument 1), read as the
// host and the plug-in read them.
constexpr int kNamesPerRoute = 32768;
// The distinct names of a route, written again up to kNamesPerRoute: as many, in groups of
// eight, as the bound on distinct names lets stand beside the example's own.
constexpr int kDistinctPerRoute = 384;

// `count` names of `length` characters after "n": in groups of eight of one hash value of the
// parser, each group its own value (blocks "az" or "bT", which leave the hash as it is), or all
// of different values (blocks "az" or "qx").
std::vector<std::string> boundNames(int count, bool colliding, const std::string& start) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    char group[16];
    std::snprintf(group, sizeof group, "%05d", i / 8);
    std::string name = start + group;
    for (int b = 2; b >= 0; --b) name += ((i >> b) & 1) == 0 ? "az" : colliding ? "bT" : "qx";
    names.push_back(std::move(name));
  }
  return names;
}

// The example with `elements` after its tax office, siblings of it.
std::string withSiblings(const std::string& elements) {
  static const std::string example = lm_test::readFileText(examplePath(kNestingDataset));
  std::string text = example;
  const std::size_t end = text.find("</Finanzamt>");
  if (end != std::string::npos) text.insert(end + 12, elements);
  return text;
}

// The example with a document type of `subset`, `siblings` after its tax office and `references`
// in its HerstellerID: the blocks, read without the document type, hold no reference.
std::string withSubset(const std::string& subset, const std::string& siblings,
                       const std::string& references = "") {
  std::string text = withSiblings(siblings);
  text.insert(text.find("<Kalvor"), "<!DOCTYPE Kalvor [" + subset + "]>\n");
  const std::size_t at = text.find("</HerstellerID>");
  if (at != std::string::npos) text.insert(at, references);
  return text;
}

// A plain text of `bytes`: the example with empty elements of one name after its tax office,
// and no document type, so that a row shows all that a document type costs.
std::string plainOfSize(std::size_t bytes) {
  const std::size_t base = withSiblings("").size();
  std::string elements;
  for (std::size_t size = base; size + 4 <= bytes; size += 4) elements += "<x/>";
  std::string text = withSiblings(elements);
  text.insert(text.find("</Finanzamt>"), bytes - std::min(bytes, text.size()), ' ');
  return text;
}

std::string elementNames(bool plain) {
  std::string elements;
  const std::vector<std::string> names = boundNames(kDistinctPerRoute, !plain, "n");
  for (int i = 0; i < kNamesPerRoute; ++i) elements += "<" + names[i % kDistinctPerRoute] + "/>";
  return withSiblings(elements);
}
// The eight names of one value, written again and again.
std::string repeatedNames(bool plain) {
  std::string elements;
  const std::vector<std::string> names = boundNames(8, !plain, "n");
  for (int i = 0; i < kNamesPerRoute; ++i) elements += "<" + names[i % 8] + "/>";
  return withSiblings(elements);
}
std::string prefixNames(bool plain) {
  std::string elements;
  // Each prefix brings its element's qualified name too.
  const std::vector<std::string> names = boundNames(kDistinctPerRoute / 2, !plain, "p");
  for (int i = 0; i < kNamesPerRoute; ++i) {
    const std::string& name = names[i % (kDistinctPerRoute / 2)];
    elements += "<" + name + ":e xmlns:" + name + "='urn:x'/>";
  }
  return withSiblings(elements);
}
std::string namespaceNames(bool plain) {
  std::string elements;
  const std::vector<std::string> names = boundNames(kDistinctPerRoute, !plain, "u");
  for (int i = 0; i < kNamesPerRoute; ++i) {
    elements += "<e xmlns='" + names[i % kDistinctPerRoute] + "'/>";
  }
  return withSiblings(elements);
}
// As many entities as the bound on distinct names allows, the first of them referred to.
std::string entityNames(bool plain) {
  std::string subset;
  std::string references;
  int referred = 0;
  for (const std::string& name : boundNames(kDistinctPerRoute, !plain, "e")) {
    subset += "<!ENTITY " + name + " 'x'>";
    // Within the parser's count of expansions.
    if (++referred <= 96) references += "&" + name + ";";
  }
  return withSubset(subset, "", references);
}
constexpr std::size_t kExpansionText = 1 << 20;
// What the entities of a text of `bytes` may expand to.
std::size_t expansionBound(std::size_t bytes) {
  return static_cast<std::size_t>(vopa::xmllimits::kMaxExpansionFactor) * bytes +
         static_cast<std::size_t>(vopa::xmllimits::kExpansionAllowance);
}
// References to an entity of empty elements, up to what the text may expand to, in a text of
// 1 MiB made up with empty elements.
std::string generalExpansion(bool plain) {
  if (plain) return plainOfSize(generalExpansion(false).size());
  // 100 references, the parser's count of expansions, of an entity of empty elements.
  const std::size_t bound = expansionBound(kExpansionText - 64);
  std::string entity;
  for (std::size_t size = 4; size * 100 <= bound; size += 4) entity += "<x/>";
  std::string references;
  for (int i = 0; i < 100; ++i) references += "&g;";
  const std::string subset = "<!ENTITY g \"" + entity + "\">";
  std::string filler;
  const std::size_t base = withSubset(subset, "", references).size();
  for (std::size_t size = base; size + 4 <= kExpansionText; size += 4) filler += "<x/>";
  return withSubset(subset, filler, references);
}
// References to a parameter entity of a comment of 16 KiB where declarations may stand.
std::string parameterExpansion(bool plain) {
  if (plain) return plainOfSize(parameterExpansion(false).size());
  const std::string entity = "<!--" + std::string(16384 - 7, 'A') + "-->";
  const std::size_t bound = expansionBound(kExpansionText - 64);
  std::string subset = "<!ENTITY % c \"" + entity + "\">";
  for (std::size_t expanded = entity.size(); expanded <= bound; expanded += entity.size()) {
    subset += "%c;";
  }
  std::string filler;
  const std::size_t base = withSubset(subset, "").size();
  for (std::size_t size = base; size + 4 <= kExpansionText; size += 4) filler += "<x/>";
  return withSubset(subset, filler);
}
// As many attribute-list declarations as the bound allows.
std::string declarations(bool plain) {
  if (plain) return plainOfSize(declarations(false).size());
  std::string subset;
  for (int i = 0; i < 2047; ++i) subset += "<!ATTLIST d a CDATA 'u'>";
  return withSubset(subset, "");
}
// A subset of one entity that nothing refers to, and 1 MiB of empty elements.
std::string declaredEntity(bool plain) {
  if (plain) return plainOfSize(declaredEntity(false).size());
  const std::string subset = "<!ENTITY g \"x\">";
  std::string filler;
  for (std::size_t size = withSubset(subset, "").size(); size + 4 <= kExpansionText; size += 4) {
    filler += "<x/>";
  }
  return withSubset(subset, filler);
}
// A content model of one choice among names, 1 MiB long.
std::string choiceOfNames(bool plain) {
  if (plain) return plainOfSize(choiceOfNames(false).size());
  std::string choice = "b";
  while (choice.size() + 2 <= kExpansionText - 4096) choice += "|b";
  return withSubset("<!ELEMENT a (" + choice + ")>", "");
}
// 200 defaults of one element, `declaring` namespaces or plain attributes, on as many tags of it
// as what they bring may come to, in a text of 1 MiB made up with empty elements.
std::string defaultsOnTags(bool declaring) {
  std::string subset = "<!ATTLIST e";
  std::size_t each = 0;
  for (int i = 0; i < 200; ++i) {
    const std::string n = std::to_string(i);
    const std::string definition =
        declaring ? " xmlns:p" + n + " CDATA 'urn:p" + n + "'" : " a" + n + " CDATA 'v'";
    subset += definition;
    each += (declaring ? 7 + n.size() + 5 + n.size() : 1 + n.size() + 1) + 4;
  }
  subset += ">";
  std::string tags;
  for (std::size_t landed = each; landed <= expansionBound(kExpansionText - 64); landed += each) {
    tags += "<e/>";
  }
  std::string filler;
  const std::size_t base = withSubset(subset, tags).size();
  for (std::size_t size = base; size + 4 <= kExpansionText; size += 4) filler += "<x/>";
  return withSubset(subset, tags + filler);
}
std::string attributeDefaults(bool plain) {
  if (plain) return plainOfSize(defaultsOnTags(false).size());
  return defaultsOnTags(false);
}
std::string namespaceDefaults(bool plain) {
  if (plain) return plainOfSize(defaultsOnTags(true).size());
  return defaultsOnTags(true);
}

// Long names of the well-formedness scanner's table, grown to 879 places, or of the general
// scanner's, grown to 959 (a document type makes the reading take it, the plain text has the
// same one): 400 names of 204 characters in other chains, then as many of one chain as its walk
// lets stand, and the first of them, which the parser finds at the chain's end, written again;
// against as many names of the same length in chains of their own.
std::string longChain(bool plain, std::uint64_t places) {
  const std::string run(200, 'k');
  const std::vector<std::string> chain = lm_test::residueNames(11, places, run);
  const std::uint64_t residue = lm_test::byteParserHash(chain.front()) % places;
  std::vector<std::string> names;
  std::set<std::uint64_t> used;
  for (int i = 0; names.size() < (plain ? 411u : 400u); ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", i);
    const std::string name = run + number;
    const std::uint64_t place = lm_test::byteParserHash(name) % places;
    if (place == residue || (plain && !used.insert(place).second)) continue;
    names.push_back(name);
  }
  if (!plain) names.insert(names.end(), chain.begin(), chain.end());
  std::string elements;
  for (const std::string& name : names) elements += "<" + name + "/>";
  const std::string again = "<" + names[plain ? 0 : 400] + "/>";
  while (elements.size() + again.size() <= (std::size_t{1} << 21)) elements += again;
  return places == 879 ? withSiblings(elements) : withSubset("<!ENTITY g \"x\">", elements, "&g;");
}
std::string wellFormedChain(bool plain) { return longChain(plain, 879); }
std::string generalChain(bool plain) { return longChain(plain, 959); }
// Start tags of 17 attributes whose names share a run of 1,000 letters, as many as the bound
// lets stand whatever their names, against 17 names of as many letters each beginning otherwise.
// The dataset knows no such attributes: both readings end in the same error once read.
std::string attributeNames(bool plain) {
  std::string tag = "<e";
  for (int i = 0; i < 17; ++i) {
    tag += " " +
           (plain ? std::string(1, static_cast<char>('a' + i)) + std::string(1000, 'x')
                  : std::string(1000, 'a') + "n") +
           std::to_string(i + 10) + "=''";
  }
  tag += "/>";
  std::string elements;
  while (elements.size() + tag.size() <= (std::size_t{1} << 21)) elements += tag;
  return withSiblings(elements);
}

// A start tag in the header with `count` attributes `name`0, `name`1, ...
std::string oneTagOf(const std::string& name, int count) {
  std::string tag = "<Many";
  for (int i = 0; i < count; ++i) {
    tag += " " + name + std::to_string(i) + "='urn:" + std::to_string(i) + "'";
  }
  return withSiblings(tag + "/>");
}
std::string manyAttributes(bool plain) {
  if (plain) return plainOfSize(manyAttributes(false).size());
  return oneTagOf("a", 50000);
}
std::string manyDeclarations(bool plain) {
  if (plain) return plainOfSize(manyDeclarations(false).size());
  return oneTagOf("xmlns:p", 50000);
}
// 10,000 attributes of one element without defaults, and 40,000 tags of it.
std::string undefaultedAttributes(bool plain) {
  if (plain) return plainOfSize(undefaultedAttributes(false).size());
  std::string list = "<!ATTLIST X";
  for (int i = 0; i < 10000; ++i) list += " a" + std::to_string(1000000 + i) + " CDATA #IMPLIED";
  std::string tags;
  for (int i = 0; i < 40000; ++i) tags += "<X/>";
  return withSubset(list + ">", tags);
}
// A default of 80,000 characters on each of 20,000 elements an entity brings, twice.
std::string landingDefaults(bool plain) {
  if (plain) return plainOfSize(landingDefaults(false).size());
  std::string tags;
  for (int i = 0; i < 20000; ++i) tags += "<e/>";
  return withSubset(
      "<!ATTLIST e a CDATA '" + std::string(80000, 'v') + "'><!ENTITY x '" + tags + "'>", "",
      "&x;&x;");
}
// An empty parameter entity referred to a million times.
std::string parameterReferences(bool plain) {
  if (plain) return plainOfSize(parameterReferences(false).size());
  std::string subset = "<!ENTITY % e \"\">";
  for (int i = 0; i < 1000000; ++i) subset += "%e;";
  return withSubset(subset, "");
}
// 2^15 element names of one hash value of the parser, as the declared 8-bit encoding decodes
// them, each followed by `after`; the plain text's names are of as many bytes, of distinct
// values. The plug-in reads UTF-8 only: both end in its refusal of the encoding.
std::string decodedNames(bool plain, const std::string& declaration, const std::string& one,
                         const std::string& other, const std::string& after) {
  std::string elements;
  for (const std::string& name : lm_test::collidingNames(1 << 15, "n", one, plain ? "qx" : other)) {
    elements += "<" + name + after;
  }
  std::string text = withSiblings(elements);
  const std::size_t end = text.find("?>");
  return declaration + text.substr(end + 2);
}
std::string windows1252Names(bool plain) {
  return decodedNames(plain, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "\x8Az", "\x9AT",
                      "/>");
}
std::string nextLineNames(bool plain) {
  return decodedNames(plain, "<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?>", "az", "bT",
                      "\x85"
                      "a=\"1\"/>");
}
// Tags of 228 attributes of one place of the general scanner's registry, of a prefix of 5,000
// letters.
std::string registryNames(bool plain) {
  if (plain) return plainOfSize(registryNames(false).size());
  const std::string prefix(5000, 'p');
  std::string tag = "<Registry xmlns:" + prefix + "=\"urn:p\"";
  for (const std::string& name : lm_test::residueNames(228, 57, prefix + ":a")) {
    tag += " " + name + "=\"1\"";
  }
  tag += "/>";
  std::string elements;
  for (int k = 0; k < 4; ++k) elements += tag;
  return withSiblings(elements);
}

// 2 MiB of empty elements and at their end 101 values of an ampersand written as the predefined
// reference, against the same values written out.
std::string predefinedReferences(bool plain) {
  std::string values;
  for (int i = 0; i < 101; ++i) values += plain ? "<v>Spa und Co</v>" : "<v>Spa &amp; Co</v>";
  std::string filler;
  for (std::size_t size = values.size(); size + 4 <= (std::size_t{1} << 21); size += 4) {
    filler += "<x/>";
  }
  return withSiblings(filler + values);
}
// 250 levels declaring a prefix each and 2 MiB of empty elements below them, against the same
// elements without the nest.
std::string declarationNest(bool plain) {
  if (plain) return plainOfSize(declarationNest(false).size());
  std::string open;
  std::string close;
  for (int i = 0; i < 250; ++i) {
    open += "<l xmlns:q" + std::to_string(i) + "='urn:q'>";
    close += "</l>";
  }
  std::string leaves;
  for (std::size_t size = 0; size + 4 <= (std::size_t{1} << 21); size += 4) leaves += "<x/>";
  return withSiblings(open + leaves + close);
}
// A header tag of 255 attributes, which sizes the scan's duplicate check of the whole text to
// 511 places, then in the block a tag of 101 attributes, which sizes a parser's to 203, and tags
// of 255 attributes whose names of a run of 100 letters share one place of the 203; against the
// same tags of plainly numbered names. The dataset knows no such attributes: both readings end
// in an error.
std::string duplicateCheckTable(bool plain) {
  const std::string run(100, 'a');
  std::vector<std::string> names;
  if (plain) {
    for (int i = 0; i < 255; ++i) names.push_back(run + std::to_string(1000 + i));
  } else {
    names = lm_test::residueNames(255, 203, run);
  }
  std::string first = "<First";
  for (int i = 0; i < 101; ++i) first += " b" + std::to_string(i) + "=''";
  std::string tag = "<Many";
  for (const std::string& name : names) tag += " " + name + "=''";
  tag += "/>";
  std::string elements = first + "/>";
  while (elements.size() + tag.size() <= (std::size_t{1} << 21)) elements += tag;
  std::string text = withSiblings(elements);
  std::string header = "<TransferHeader version=\"11\"";
  for (int i = 0; i < 254; ++i) header += " h" + std::to_string(i) + "=''";
  text.replace(text.find("<TransferHeader version=\"11\""), 28, header);
  return text;
}

struct HostileCase {
  const char* name;
  std::string (*text)(bool plain);
  iface::ResultCode read = iface::kVopaOk;   // how the hostile reading ends
  iface::ResultCode plain = iface::kVopaOk;  // and the plain one
};
constexpr iface::ResultCode kRefused = 610301006;
constexpr HostileCase kHostileCases[] = {
    {"element-names", elementNames},
    {"repeated-names", repeatedNames},
    {"prefixes", prefixNames},
    {"namespaces", namespaceNames},
    {"entity-names", entityNames},
    {"general-expansion", generalExpansion},
    {"parameter-expansion", parameterExpansion, kRefused},
    {"declarations", declarations, kRefused},
    {"chain-879", wellFormedChain},
    {"chain-959", generalChain},
    {"attribute-names", attributeNames, kRefused, kRefused},
    {"declared-entity", declaredEntity},
    // Refused by what the document type holds.
    {"choice-of-names", choiceOfNames, kRefused},
    {"attribute-defaults", attributeDefaults, kRefused},
    {"namespace-defaults", namespaceDefaults, kRefused},
    {"undefaulted-attributes", undefaultedAttributes, kRefused},
    {"landing-defaults", landingDefaults, kRefused},
    {"parameter-references", parameterReferences, kRefused},
    // Refused by the host's scan as the parser decodes the names.
    {"windows-1252-names", windows1252Names, kRefused, kRefused},
    {"next-line-names", nextLineNames, kRefused, kRefused},
    {"registry-names", registryNames, kRefused},
    // Refused at the attribute beyond the bound.
    {"many-attributes", manyAttributes, kRefused},
    {"many-declarations", manyDeclarations, kRefused},
    // Predefined references read in one pass; the walk of declarations counted in every text; a
    // block that sizes the duplicate check read by a parser of its own.
    {"predefined-references", predefinedReferences},
    {"declaration-nest", declarationNest, kRefused},
    {"duplicate-check-table", duplicateCheckTable, kRefused, kRefused},
};

const std::string& hostileTextOf(const HostileCase& kind, bool plain) {
  static std::map<std::pair<std::string, bool>, std::string> texts;
  auto [it, added] = texts.try_emplace({kind.name, plain});
  if (added) it->second = kind.text(plain);
  return it->second;
}

void runHostileText(benchmark::State& state, const HostileCase& kind) {
  const bool plain = state.range(0) != 0;
  timeRead(state, hostileTextOf(kind, plain), plain ? kind.plain : kind.read,
           "the reading does not end as the route's does");
  state.counters["bytes"] = static_cast<double>(hostileTextOf(kind, plain).size());
}

// BM_HostileText/<route>/0 the worst text, /1 the plain one.
void registerHostileBenchmarks() {
  for (const HostileCase& kind : kHostileCases) {
    benchmark::RegisterBenchmark((std::string("BM_HostileText/") + kind.name).c_str(),
                                 [&kind](benchmark::State& s) { runHostileText(s, kind); })
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
  }
}

// The same bytes through a parser made per call, with a handler that does nothing.
void floorSax2Parse(benchmark::State& state, const std::string& lower) {
  const int blocks = static_cast<int>(state.range(0));
  const std::string& document = transferOf(lower, blocks);
  for (auto _ : state) measuredParse(document);
  setRates(state, blocks, document.size());
}

void floorDeflate(benchmark::State& state, const std::string& lower) {
  const int blocks = static_cast<int>(state.range(0));
  const std::string_view datenTeil = datenTeilOf(transferOf(lower, blocks));
  std::vector<unsigned char> buffer(32768);
  std::uint64_t produced = 0;
  for (auto _ : state) benchmark::DoNotOptimize(produced = measuredDeflate(datenTeil, buffer));
  // Throughput over the whole transfer, so that it compares with the other rows.
  setRates(state, blocks, transferOf(lower, blocks).size());
  state.counters["deflated"] = static_cast<double>(produced);
}

// LM_BENCH_ITERATIONS fixes the iterations, so that an instruction count divides exactly.
int fixedIterations() {
  const char* text = std::getenv("LM_BENCH_ITERATIONS");
  return text == nullptr ? 0 : std::atoi(text);
}

// BM_CollidingPaths/<dataset>/<fields>/0 the colliding paths, /1 the plain ones.
void registerCollidingPathBenchmarks() {
  for (const CollidingCase& kind : kCollidingCases) {
    auto* run =
        benchmark::RegisterBenchmark(collidingPathsName(kind).c_str(),
                                     [&kind](benchmark::State& s) { runCollidingPaths(s, kind); });
    run->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    if (fixedIterations() > 0) run->Iterations(fixedIterations());
  }
}

// Whether the dataset takes transfers of several blocks: one that takes one block per transfer
// refuses the larger ones, which are then not measured at all.
bool takesSeveralBlocks(const std::string& lower) {
  iface::IKalvorDataProcessingService* service = loaded->service(lower);
  if (service == nullptr) return true;
  const std::string& document = transferOf(lower, 2);
  Outcome first;
  try {
    first = runTransfer(*service, document, hostsim::readTransferHeader(document).header, true);
  } catch (const std::exception&) {
    return true;
  }
  return first.process != kSeveralBlocks;
}

void sizesUpTo(benchmark::internal::Benchmark* benchmark, int most) {
  for (int blocks : kSizes) {
    if (blocks <= most) benchmark->Arg(blocks);
  }
  benchmark->Unit(benchmark::kMicrosecond);
  if (fixedIterations() > 0) benchmark->Iterations(fixedIterations());
}
constexpr int kMostBlocks = kSizes[std::size(kSizes) - 1];
// BM_Transfer/<dataset>/<blocks> and so on, per dataset in list order; of a dataset that takes
// one block per transfer, only the transfer of one block.
void registerDatasetBenchmarks() {
  for (const std::string& lower : benchDatasets()) {
    const int most = takesSeveralBlocks(lower) ? kMostBlocks : 1;
    sizesUpTo(
        benchmark::RegisterBenchmark(("BM_Transfer/" + lower).c_str(),
                                     [lower](benchmark::State& s) { runPlugin(s, lower, true); }),
        most);
    sizesUpTo(
        benchmark::RegisterBenchmark(("BM_ReadNutzdaten/" + lower).c_str(),
                                     [lower](benchmark::State& s) { runPlugin(s, lower, false); }),
        most);
    sizesUpTo(
        benchmark::RegisterBenchmark(("BM_FloorSax2Parse/" + lower).c_str(),
                                     [lower](benchmark::State& s) { floorSax2Parse(s, lower); }),
        most);
    sizesUpTo(
        benchmark::RegisterBenchmark(("BM_FloorDeflate/" + lower).c_str(),
                                     [lower](benchmark::State& s) { floorDeflate(s, lower); }),
        most);
  }
}

void registerPrefixedBenchmarks() {
  for (const std::string& lower : benchDatasets()) {
    if (!takesSeveralBlocks(lower)) continue;
    auto* run =
        benchmark::RegisterBenchmark(("BM_PrefixedBlocks/" + lower).c_str(),
                                     [lower](benchmark::State& s) { runPrefixed(s, lower); });
    for (const int blocks : kPrefixedBlocks) {
      if (blocks != kPrefixedBlocksOfAll && lower != benchDatasets().front()) continue;
      for (int kind = 0; kind < 4; ++kind) run->Args({blocks, kind});
    }
    run->Unit(benchmark::kMillisecond);
    if (fixedIterations() > 0) run->Iterations(fixedIterations());
  }
}

void attributeCounts(benchmark::internal::Benchmark* benchmark) {
  for (int count : kAttributeCounts) benchmark->Arg(count);
  benchmark->Unit(benchmark::kMicrosecond);
  if (fixedIterations() > 0) benchmark->Iterations(fixedIterations());
}
// BM_ManyAttributes/<case>/<attributes>.
void registerAttributeBenchmarks() {
  for (const AttributeCase& kind : kAttributeCases) {
    benchmark::RegisterBenchmark((std::string("BM_ManyAttributes/") + kind.name).c_str(),
                                 [&kind](benchmark::State& s) { runManyAttributes(s, kind); })
        ->Apply(attributeCounts);
  }
}

// The xmllint measurements scripts/bench took of the same transfers, by dataset and size.
std::map<std::pair<std::string, int>, double> xmllintMeasurements() {
  std::map<std::pair<std::string, int>, double> measured;
  const char* file = std::getenv("LM_BENCH_XMLLINT");
  if (file == nullptr) return measured;
  std::ifstream in(file);
  std::string lower;
  int blocks = 0;
  double value = 0;
  while (in >> lower >> blocks >> value) measured[{lower, blocks}] = value;
  return measured;
}

// For scripts/bench: the transfers and the header schema stand-in that xmllint gets.
void writeXmllintInputs(const std::string& directory) {
  std::filesystem::create_directories(directory);
  for (const std::string& lower : benchDatasets()) {
    for (int blocks : kSizes) {
      std::ofstream(directory + "/" + lower + "-" + std::to_string(blocks) + ".xml",
                    std::ios::binary)
          << transferOf(lower, blocks);
    }
  }
  std::ofstream(directory + "/kalvor11_header.xsd", std::ios::binary)
      << vopa::ixu2::testing::hostHeaderStandIn();
}

void depths(benchmark::internal::Benchmark* benchmark) {
  for (int levels : kDepths) benchmark->Arg(levels);
  benchmark->Unit(benchmark::kMicrosecond);
  if (fixedIterations() > 0) benchmark->Iterations(fixedIterations());
}
BENCHMARK(BM_NestingDepth)->Apply(depths);

// The sizes as arguments, timed in milliseconds.
template <const auto& kArguments>
void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
  for (int argument : kArguments) benchmark->Arg(argument);
  benchmark->Unit(benchmark::kMillisecond);
  if (fixedIterations() > 0) benchmark->Iterations(fixedIterations());
}
BENCHMARK(BM_DistinctSiblings)->Apply(inMilliseconds<kDistinctNames>);
BENCHMARK(BM_LongRufNr)->Apply(inMilliseconds<kRufNrCharacters>);
BENCHMARK(BM_UnknownFields)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedValues)->DenseRange(0, kRepeatedControl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyAttachments)->Apply(inMilliseconds<kAttachmentCounts>);

using lm_bench::processSeconds;

// One dataset and size of the paired comparison: the best wall time of each side.
struct Paired {
  double transfer = 0;  // one transfer in this process, as BM_Transfer runs it
  double host = 0;      // the whole `lindmoor-host process` of the transfer file
  double xmllint = 0;   // the whole `xmllint --noout --schema` of the transfer file
  int rounds = 0;
  std::string message;  // why it was not measured
};
using PairedTimes = std::map<std::pair<std::string, int>, Paired>;

// Rounds of the three, alternating, so that each side meets the same load; the best of each
// round is kept. `wanted` says which dataset and size the benchmark run took: nothing for one it
// did not run, else why it could not measure it, empty when it could.
template <typename Wanted>
PairedTimes measurePaired(const Wanted& wanted) {
  PairedTimes paired;
  const char* directory = std::getenv("LM_BENCH_PAIRED");
  const char* host = std::getenv("LM_BENCH_HOST");
  if (directory == nullptr || host == nullptr) return paired;
  const char* roundsText = std::getenv("LM_BENCH_PAIRED_ROUNDS");
  const int rounds = roundsText != nullptr && std::atoi(roundsText) > 0 ? std::atoi(roundsText) : 5;
  for (const Dataset& dataset : kValidated) {
    const std::string lower = dataset.lower;
    for (int blocks : kPairedSizes) {
      const std::optional<std::string> ran = wanted(lower, blocks);
      if (!ran) continue;
      Paired& pair = paired[{lower, blocks}];
      pair.message = *ran;
      if (!pair.message.empty()) continue;
      const std::string& document = transferOf(lower, blocks);
      const hostsim::TransferHeaderData header = hostsim::readTransferHeader(document).header;
      Outcome first;
      pair.message = refusalOf(loaded->service(lower), lower, document, header, true, first);
      if (!pair.message.empty()) continue;
      const std::string file =
          std::string(directory) + "/" + lower + "-" + std::to_string(blocks) + ".xml";
      const std::string schema =
          std::string(directory) + "/" + lower + "/th11/kalvor11_" + dataset.name + "_extern.xsd";
      // Exit status 1 of the host is a transfer with plausibility errors, still processed.
      const std::vector<std::string> hostRun = {
          host, "--plugin", LM_PLUGIN_PATH, "--log-level", "5", "process", file};
      const std::vector<std::string> lintRun = {"xmllint", "--noout", "--schema", schema, file};
      const auto best = [](double& kept, double took) {
        if (took > 0 && (kept <= 0 || took < kept)) kept = took;
      };
      for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        runTransfer(*loaded->service(lower), document, header, true);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best(pair.transfer, took.count());
        const double hostTook = processSeconds(hostRun, 1);
        const double lintTook = processSeconds(lintRun, 0);
        if (hostTook < 0 || lintTook < 0) {
          pair.message = hostTook < 0 ? "lindmoor-host process failed" : "xmllint refused it";
          break;
        }
        best(pair.host, hostTook);
        best(pair.xmllint, lintTook);
        pair.rounds = round + 1;
      }
    }
  }
  return paired;
}

// The console output, then one table row per transfer size.
class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Row& row = rows_[run.run_name.function_name][std::stoi(run.run_name.args)];
      row.skipped = run.error_occurred;
      row.message = run.error_message;
      if (run.error_occurred || run.iterations == 0) continue;
      // CPU time: on a shared machine wall time also counts the waits for a core.
      row.seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      row.wallSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (run.memory_result != nullptr) row.peakBytes = run.memory_result->max_bytes_used;
    }
  }

  // Whether the transfer of this dataset and size was measured.
  // Whether the transfer of this dataset and size ran: nothing when not, else why it was not
  // measured, empty when it was.
  std::optional<std::string> ran(const std::string& lower, int blocks) const {
    const auto runs = rows_.find("BM_Transfer/" + lower);
    if (runs == rows_.end()) return std::nullopt;
    const auto row = runs->second.find(blocks);
    if (row == runs->second.end()) return std::nullopt;
    if (row->second.seconds > 0) return std::string();
    return row->second.message.empty() ? std::string("no time") : row->second.message;
  }

  // One table row per dataset and size, with the paired ratios to xmllint where taken.
  void printSummary(const PairedTimes& paired) {
    std::ostream& out = GetOutputStream();
    char line[400];
    const auto xmllint = xmllintMeasurements();
    std::snprintf(line, sizeof line,
                  "\n%-18s %-6s %9s %12s %10s %7s %11s %5s %11s %7s %11s %7s %7s %11s %7s %7s "
                  "%7s\n",
                  "dataset", "blocks", "bytes", "transfer", "per block", "MB/s", "peak heap",
                  "read", "SAX2 floor", "x SAX2", "deflate", "x defl", "x both", "xmllint",
                  "x lint", "pair x", "host x");
    out << line;
    for (const std::string& lower : benchDatasets()) {
      for (int blocks : kSizes) {
        // A size not registered for the dataset (one block per transfer) has no row.
        const auto registered = rows_.find("BM_Transfer/" + lower);
        if (registered == rows_.end() || registered->second.count(blocks) == 0) continue;
        const Row& transfer = rows_["BM_Transfer/" + lower][blocks];
        const Row& read = rows_["BM_ReadNutzdaten/" + lower][blocks];
        const Row& sax = rows_["BM_FloorSax2Parse/" + lower][blocks];
        const Row& deflate = rows_["BM_FloorDeflate/" + lower][blocks];
        const double bytes = static_cast<double>(transferOf(lower, blocks).size());
        if (transfer.seconds <= 0 || sax.seconds <= 0 || deflate.seconds <= 0) {
          out << lower << "\t" << blocks << "\tnot measured"
              << (transfer.message.empty() ? "" : ": ") << transfer.message << "\n";
          continue;
        }
        const auto lint = xmllint.find({lower, blocks});
        char lintColumns[96] = "";
        // xmllint is a process of its own, so both sides are wall time here.
        if (lint != xmllint.end() && lint->second > 0) {
          std::snprintf(lintColumns, sizeof lintColumns, " %8.1f us %6.1fx", lint->second * 1e6,
                        transfer.wallSeconds / lint->second);
        }
        const auto pair = paired.find({lower, blocks});
        if (pair != paired.end() && pair->second.message.empty() && pair->second.xmllint > 0) {
          const std::size_t used = std::strlen(lintColumns);
          std::snprintf(lintColumns + used, sizeof lintColumns - used, " %6.2fx %6.2fx",
                        pair->second.transfer / pair->second.xmllint,
                        pair->second.host / pair->second.xmllint);
        }
        std::snprintf(line, sizeof line,
                      "%-18s %-6d %9.0f %9.1f us %7.1f us %7.1f %7.1f KiB %4.0f%% %8.1f us %6.1fx "
                      "%8.1f us %6.1fx %6.1fx%s\n",
                      lower.c_str(), blocks, bytes, transfer.seconds * 1e6,
                      transfer.seconds * 1e6 / blocks, bytes / transfer.seconds / 1e6,
                      static_cast<double>(transfer.peakBytes) / 1024,
                      100 * read.seconds / transfer.seconds, sax.seconds * 1e6,
                      transfer.seconds / sax.seconds, deflate.seconds * 1e6,
                      transfer.seconds / deflate.seconds,
                      transfer.seconds / (sax.seconds + deflate.seconds), lintColumns);
        out << line;
      }
    }
    reportPaired(out, paired);
    reportDepths(out);
    reportDistinctNames(out);
    reportAttributes(out);
    reportBeyond(out, "BM_LongRufNr", "characters", kRufNrCharacters, longRufNrTransferOf);
    reportBeyond(out, "BM_ManyAttachments", "attachments", kAttachmentCounts,
                 attachmentsTransferOf);
    reportHostile(out);
    reportCollidingPaths(out);
    const std::string first = benchDatasets().empty() ? "" : benchDatasets().front();
    const Row& sax = rows_["BM_FloorSax2Parse/" + first][kSizes[0]];
    const Row& deflate = rows_["BM_FloorDeflate/" + first][kSizes[0]];
    std::snprintf(line, sizeof line, "peak heap of the floors: SAX2 %.1f KiB, deflate %.1f KiB\n",
                  static_cast<double>(sax.peakBytes) / 1024,
                  static_cast<double>(deflate.peakBytes) / 1024);
    out << line;
    out.flush();
  }

 private:
  struct Row {
    double seconds = 0;
    double wallSeconds = 0;
    std::int64_t peakBytes = 0;
    bool skipped = false;
    std::string message;
  };

  // The paired wall times behind the columns "pair x" and "host x".
  static void reportPaired(std::ostream& out, const PairedTimes& paired) {
    if (paired.empty()) return;
    char line[256];
    std::snprintf(line, sizeof line,
                  "\npaired wall time, best of each side over rounds of: one transfer in this "
                  "process, lindmoor-host process, xmllint --noout --schema\n%-18s %-6s %7s %12s "
                  "%14s %12s %7s %7s\n",
                  "dataset", "blocks", "rounds", "transfer", "lindmoor-host", "xmllint", "pair x",
                  "host x");
    out << line;
    for (const auto& [key, pair] : paired) {
      if (!pair.message.empty()) {
        out << key.first << "\t" << key.second << "\tnot measured: " << pair.message << "\n";
        continue;
      }
      std::snprintf(line, sizeof line, "%-18s %-6d %7d %9.1f ms %11.1f ms %9.1f ms %6.2fx %6.2fx\n",
                    key.first.c_str(), key.second, pair.rounds, pair.transfer * 1e3,
                    pair.host * 1e3, pair.xmllint * 1e3, pair.transfer / pair.xmllint,
                    pair.host / pair.xmllint);
      out << line;
    }
  }

  // Time and peak heap per depth, with what each added level cost against no nesting: flat
  // costs per level up to the limit are the linear growth; beyond it the refusal costs no more.
  void reportDepths(std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-8s %9s %11s %11s %13s %13s\n", "levels", "bytes", "read",
                  "peak heap", "us per level", "B per level");
    out << line;
    const Row& flat = rows_["BM_NestingDepth"][0];
    for (int levels : kDepths) {
      const Row& row = rows_["BM_NestingDepth"][levels];
      if (row.seconds <= 0) {
        out << levels << "\tnot measured" << (row.message.empty() ? "" : ": ") << row.message
            << "\n";
        continue;
      }
      const double perLevelUs = levels == 0 ? 0 : (row.seconds - flat.seconds) * 1e6 / levels;
      const double perLevelBytes =
          levels == 0 ? 0 : static_cast<double>(row.peakBytes - flat.peakBytes) / levels;
      std::snprintf(line, sizeof line, "%-8d %9zu %8.1f us %7.1f KiB %13.3f %13.1f\n", levels,
                    nestedTransferOf(levels).size(), row.seconds * 1e6,
                    static_cast<double>(row.peakBytes) / 1024, perLevelUs, perLevelBytes);
      out << line;
    }
  }
  // Time per element at each number of distinct sibling names: flat when finding a name's
  // counter does not grow with the names beside it.
  void reportDistinctNames(std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-8s %9s %11s %15s\n", "names", "bytes", "read",
                  "us per element");
    out << line;
    for (int names : kDistinctNames) {
      const Row& row = rows_["BM_DistinctSiblings"][names];
      if (row.seconds <= 0) {
        out << names << "\tnot measured" << (row.message.empty() ? "" : ": ") << row.message
            << "\n";
        continue;
      }
      std::snprintf(line, sizeof line, "%-8d %9zu %8.1f ms %15.3f\n", names,
                    distinctSiblingsTransferOf(names).size(), row.seconds * 1e3,
                    row.seconds * 1e6 / names);
      out << line;
    }
  }
  // Time per attribute at each number of them, and what each attribute added over the count
  // before (from the first refused count on): both flat when the refusal costs what the
  // attributes' length costs.
  void reportAttributes(std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-13s %10s %9s %11s %17s %14s\n", "attributes", "count",
                  "bytes", "read", "us per attribute", "us per added");
    out << line;
    for (const AttributeCase& kind : kAttributeCases) {
      const std::string name = std::string("BM_ManyAttributes/") + kind.name;
      const Row* before = nullptr;
      int beforeCount = 0;
      for (int count : kAttributeCounts) {
        const Row& row = rows_[name][count];
        if (row.seconds <= 0) {
          out << kind.name << "\t" << count << "\tnot measured" << (row.message.empty() ? "" : ": ")
              << row.message << "\n";
          continue;
        }
        char added[32] = "";
        if (before != nullptr) {
          std::snprintf(added, sizeof added, "%14.4f",
                        (row.seconds - before->seconds) * 1e6 / (count - beforeCount));
        }
        std::snprintf(line, sizeof line, "%-13s %10d %9zu %8.1f us %17.4f %s\n", kind.name, count,
                      attributeTransferOf(kind, count).size(), row.seconds * 1e6,
                      count == 0 ? 0 : row.seconds * 1e6 / count, added);
        out << line;
        if (count > 0) {
          before = &row;
          beforeCount = count;
        }
      }
    }
  }
  // Time per size of a block beyond the usual, over the first size's: linear when the ratio
  // grows no faster than the size.
  template <std::size_t N>
  void reportBeyond(std::ostream& out, const std::string& name, const char* unit,
                    const int (&sizes)[N], const std::string& (*transferOf)(int)) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-12s %9s %11s %9s %9s\n", unit, "bytes", "transfer",
                  "x first", "x size");
    out << line;
    const Row& first = rows_[name][sizes[0]];
    for (const int size : sizes) {
      const Row& row = rows_[name][size];
      if (row.seconds <= 0 || first.seconds <= 0) {
        out << size << "\tnot measured" << (row.message.empty() ? "" : ": ") << row.message << "\n";
        continue;
      }
      std::snprintf(line, sizeof line, "%-12d %9zu %8.2f ms %8.1fx %8.1fx\n", size,
                    transferOf(size).size(), row.seconds * 1e3, row.seconds / first.seconds,
                    static_cast<double>(size) / sizes[0]);
      out << line;
    }
  }
  // Per route the worst text the limits let pass and a plain one of its size, and the ratio of
  // their times per byte.
  void reportHostile(std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-20s %9s %11s %9s %11s %10s\n", "route", "bytes", "worst",
                  "bytes", "plain", "per byte");
    out << line;
    for (const HostileCase& kind : kHostileCases) {
      const std::string name = std::string("BM_HostileText/") + kind.name;
      const Row& worst = rows_[name][0];
      const Row& plain = rows_[name][1];
      if (worst.seconds <= 0 || plain.seconds <= 0) {
        out << kind.name << "\tnot measured: " << worst.message << plain.message << "\n";
        continue;
      }
      const auto worstBytes = static_cast<double>(hostileTextOf(kind, false).size());
      const auto plainBytes = static_cast<double>(hostileTextOf(kind, true).size());
      std::snprintf(line, sizeof line, "%-20s %9.0f %8.2f ms %9.0f %8.2f ms %9.2fx\n", kind.name,
                    worstBytes, worst.seconds * 1e3, plainBytes, plain.seconds * 1e3,
                    (worst.seconds / worstBytes) / (plain.seconds / plainBytes));
      out << line;
    }
  }
  // Per dataset and count of unknown fields the colliding paths' time over the plain ones'.
  void reportCollidingPaths(std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "\n%-18s %-7s %9s %11s %11s %9s\n", "dataset", "fields",
                  "bytes", "colliding", "plain", "x plain");
    out << line;
    for (const CollidingCase& kind : kCollidingCases) {
      const Row& colliding = rows_[collidingPathsName(kind)][0];
      const Row& plain = rows_[collidingPathsName(kind)][1];
      if (colliding.seconds <= 0 || plain.seconds <= 0) {
        out << kind.lower << "\t" << kind.fields << "\tnot measured: " << colliding.message
            << plain.message << "\n";
        continue;
      }
      std::snprintf(line, sizeof line, "%-18s %-7d %9zu %8.2f ms %8.2f ms %8.2fx\n", kind.lower,
                    kind.fields, collidingPathsTransferOf(kind, true).size(),
                    colliding.seconds * 1e3, plain.seconds * 1e3,
                    colliding.seconds / plain.seconds);
      out << line;
    }
  }
  std::map<std::string, std::map<int, Row>> rows_;
};

}  // namespace

// The host owns Xerces-C's initialisation; here the benchmark is the host.
int main(int argc, char** argv) {
  xercesc::XMLPlatformUtils::Initialize();
  // Lines the plug-in writes are formatted and handed to the host logger as usual, not echoed.
  hostsim::HostLogger::instance().setEcho(false);
  if (const char* directory = std::getenv("LM_BENCH_WRITE")) {
    writeXmllintInputs(directory);
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
  }
  {
    // Loaded before the rows are registered: which sizes of a dataset are measured depends on it.
    LoadedPlugin plugin;
    loaded = &plugin;
    registerDatasetBenchmarks();
    registerPrefixedBenchmarks();
    registerAttributeBenchmarks();
    registerHostileBenchmarks();
    registerCollidingPathBenchmarks();
    benchmark::Initialize(&argc, argv);
    // The memory run adds iterations of its own; not while the iterations are fixed.
    lm_bench::HeapMemoryManager memory;
    if (fixedIterations() == 0) benchmark::RegisterMemoryManager(&memory);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const PairedTimes paired = measurePaired(
        [&reporter](const std::string& lower, int blocks) { return reporter.ran(lower, blocks); });
    reporter.printSummary(paired);
    benchmark::RegisterMemoryManager(nullptr);
    loaded = nullptr;
  }
  benchmark::Shutdown();
  xercesc::XMLPlatformUtils::Terminate();
  return 0;
}
