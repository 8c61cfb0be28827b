// Printing one block whose value is long: the stand-in engine's renderer over a form like the
// bundled ones with one field, one table cell and the header's name holding the value (with or
// without blanks), and the whole `lindmoor-host print` of a return whose operator's name is the
// value (read, processing, plug-in print classes, layout, PDF file), and the whole print of a
// notification of ever more gaming devices, up to its schema's bound, and of a return with a tree
// of unknown fields whose paths share one std::hash value. Peak heap is counted for
// the renderer; the host runs report their peak resident size as a counter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/HeapCounter.h"
#include "bench/ProcessRun.h"
#include "host/print2/PdfRenderer.h"
#include "host/print2/PrintDocument.h"
#include "tests/support/CollidingNames.h"

namespace {

namespace fs = std::filesystem;
using vopa::print2::PrintDocument;
using vopa::print2::PrintItem;

// n characters of a word of ten letters, blanks between the words when asked.
std::string longValue(std::size_t n, bool blanks) {
  std::string value;
  value.reserve(n);
  for (std::size_t i = 0; i < n; ++i) value += blanks && i % 11 == 10 ? ' ' : "Hamburgest"[i % 10];
  return value;
}

// A heading opens a part of the form, whose content follows it.
void add(PrintDocument& document, PrintItem::Kind kind, std::string text, std::string value = {}) {
  PrintItem& item = document.items.emplace_back();
  item.kind = kind;
  item.depth = kind == PrintItem::Kind::kHeading ? 0 : 1;
  item.text = std::move(text);
  item.value = std::move(value);
}

// A form like the bundled ones with the value in a field, a table cell, a block text and the
// header's name.
PrintDocument document(const std::string& value) {
  PrintDocument result;
  result.title = "bench.xml";
  result.header = {"gedruckt mit lindmoor-host", "Steuernummer: 22/100/12345",
                   "Betreiber(in): " + value};
  result.footer = {"Ausfertigung für Ihre Unterlagen"};
  add(result, PrintItem::Kind::kHeading, "Anmeldung");
  add(result, PrintItem::Kind::kField, "Steuernummer", "22/100/12345");
  add(result, PrintItem::Kind::kField, "Firmenname", value);
  PrintItem table;
  table.kind = PrintItem::Kind::kTable;
  table.depth = 1;
  table.columns = {{"Bereich", 0.5, false}, {"Anzahl", 0, true}};
  table.rows = {{"bis 10,00 EUR", "12"}, {"über 10,00 EUR", value}};
  result.items.push_back(std::move(table));
  add(result, PrintItem::Kind::kHeading, "Sonstige Angaben");
  add(result, PrintItem::Kind::kParagraph, value);
  return result;
}

void BM_RenderLongValue(benchmark::State& state) {
  const PrintDocument printed =
      document(longValue(static_cast<std::size_t>(state.range(0)), state.range(1) != 0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<unsigned char> pdf = vopa::print2::renderPdf(printed);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
  state.SetLabel(state.range(1) != 0 ? "with blanks" : "without blanks");
}
BENCHMARK(BM_RenderLongValue)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The valid UENSTAnmeldungBE_3 return with the operator's name replaced by the value.
std::string returnWithName(const std::string& value) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/examples/uenstanmeldungbe_3/gueltig.xml");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = "<Firmenname>Hotel am Spreeufer GmbH</Firmenname>";
  const std::size_t at = text.find(from);
  if (at != std::string::npos)
    text.replace(at, from.size(), "<Firmenname>" + value + "</Firmenname>");
  return text;
}

// The whole `lindmoor-host print` of the transfer, timed from outside.
void timeHostPrint(benchmark::State& state, const std::string& transferText) {
  const fs::path folder =
      fs::temp_directory_path() / ("lm-bench-print-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path transfer = folder / "lang.xml";
  std::ofstream(transfer, std::ios::binary) << transferText;
  const std::vector<std::string> arguments = {LM_HOST_PATH,     "--plugin", LM_PLUGIN_PATH,
                                              "print",          "--out",    folder.string(),
                                              transfer.string()};
  double maxRss = 0;
  for (auto _ : state) {
    const double seconds = lm_bench::processSeconds(arguments, 1, &maxRss);
    if (seconds < 0 || !fs::exists(folder / "lang.pdf")) {
      state.SkipWithError("lindmoor-host print failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["max_rss_bytes"] = maxRss;
  fs::remove_all(folder);
}

void BM_HostPrintLongName(benchmark::State& state) {
  timeHostPrint(state, returnWithName(longValue(static_cast<std::size_t>(state.range(0)), false)));
}
BENCHMARK(BM_HostPrintLongName)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The valid VGNAnzeigeHH_3 notification with both sections of devices, each with 99 sites of
// `perSite` devices: 99 is the bound of sites and of devices per site.
std::string notificationWithDevices(int perSite) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/examples/vgnanzeigehh_3/gueltig.xml");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto section = [perSite](const std::string& name, const std::string& kind) {
    std::string out = "<" + name +
                      "><GesamtbestandAlt>10</GesamtbestandAlt><LfdNr>3</LfdNr>"
                      "<DatumVom>01.02.2025</DatumVom>";
    for (int site = 1; site <= 99; ++site) {
      out += "<AngabenSpielgeraet><Aufstellort>Reeperbahn " + std::to_string(site) +
             ", 20359 Hamburg</Aufstellort><Inhaber>Spielhalle Reeperbahn GmbH</Inhaber>";
      for (int device = 1; device <= perSite; ++device) {
        out += "<Geraet><AbfAufstellung>X</AbfAufstellung>" + kind + "<Bezeichnung>Merkur " +
               std::to_string(device) + "</Bezeichnung><Aufstellungstag>01.03.2025" +
               "</Aufstellungstag></Geraet>";
      }
      out += "</AngabenSpielgeraet>";
    }
    return out + "<Neuer_Gesamtbestand><GesamtbestandNeu>12</GesamtbestandNeu>" +
           "</Neuer_Gesamtbestand></" + name + ">";
  };
  const std::size_t begin = text.find("<VGNAnzeigeHH_Spielgeraete1>");
  const std::string close = "</VGNAnzeigeHH_Spielgeraete1>";
  const std::size_t end = text.find(close);
  if (begin != std::string::npos && end != std::string::npos) {
    text.replace(begin, end + close.size() - begin,
                 section("VGNAnzeigeHH_Spielgeraete1", "") +
                     section("VGNAnzeigeHH_Spielgeraete2", "<Kat>1</Kat>"));
  }
  return text;
}

// Devices in the block: 990 to 15,840, then the bound of 19,602.
void BM_HostPrintDevices(benchmark::State& state) {
  const int perSite = static_cast<int>(state.range(0)) / (2 * 99);
  timeHostPrint(state, notificationWithDevices(perSite));
  state.counters["devices"] = 2 * 99 * perSite;
}
BENCHMARK(BM_HostPrintDevices)
    ->Arg(990)
    ->Arg(1'980)
    ->Arg(3'960)
    ->Arg(7'920)
    ->Arg(15'840)
    ->Arg(19'602)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The valid KTTAnmeldungHH_3 return with a tree of 16,384 unknown fields after its tax office:
// leaf paths of one std::hash value, or the plain twin of names of the same lengths.
std::string returnWithUnknownTree(bool colliding) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/examples/kttanmeldunghh_3/gueltig.xml");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const lm_test::CollidingTree tree = lm_test::collidingTree("/Anmeldung_der_KTT", 14, !colliding);
  const std::string after = "</Finanzamt>";
  const std::size_t at = text.find(after);
  if (at != std::string::npos) text.insert(at + after.size(), tree.xml("1"));
  return text;
}

void BM_HostPrintCollidingPaths(benchmark::State& state) {
  const bool colliding = state.range(0) != 0;
  timeHostPrint(state, returnWithUnknownTree(colliding));
  state.SetLabel(colliding ? "colliding" : "plain");
}
BENCHMARK(BM_HostPrintCollidingPaths)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  lm_bench::HeapMemoryManager memory;
  benchmark::RegisterMemoryManager(&memory);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::RegisterMemoryManager(nullptr);
  benchmark::Shutdown();
  return 0;
}
