/*
 * Drives the plug-in with arbitrary bytes through four entry functions: the transfer reader, the
 * Q-XML readers, the formal check of single values and the whole read, process and print sequence
 * of a dataset. The first three work with the metadata of one fixed dataset, while the last lets
 * the first input byte choose. Each call builds its own data objects; the metadata, a second
 * reader and the tax-number definitions are shared between calls. Results are mostly dropped,
 * since the aim is to reach the code, not to judge its answers.
 */
#include "fuzz/entries/FuzzEntries.h"

#include <boost/any.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/ptime.hpp>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/services/ReadNutzdaten.h"
#include "comp/vopaixu2/validation/DefdatenSteuernummerImpl.h"
#include "generated/kttanmeldunghh_3/MetaTabellen.h"
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/ResultCode.h"
#include "host/print2/PrintEngine.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "host/sim/TransferHeaderReader.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/core/CheckCommand.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "kalvorrules/meta/MetaFeld.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLReader.h"
#include "kalvorrules/qxml/QXMLUnusableValues.h"
#include "kalvorrules/qxml/XMLException.h"
#include "plugin/DatasetValidators.h"
#include "resources/DatasetList.h"

namespace vopa::fuzz {

namespace {

using vopa_kttanmeldunghh_3::Meta_vopa_kttanmeldunghh_3;
namespace iface = plugin2::iface;

// The datasets with a validator, in list order.
constexpr const ixu2::DatasetUnit* kPipelineDatasets[] = {
#define DATASET(name, lower, unit, validated) LM_IF_VALIDATED_##validated(&ixu2::unit, )
#include "resources/Datasets.def"
#undef DATASET
};

const Meta_vopa_kttanmeldunghh_3& meta() { return *Meta_vopa_kttanmeldunghh_3::instance(); }

const kalvorrules_54_0::IXMLReader& datasetReader() {
  // The cast needs exactly this pointer type in the metadata; anything else throws
  // boost::bad_any_cast.
  return *boost::any_cast<const kalvorrules_54_0::IXMLReader*>(meta().getWert("XMLReader"));
}

// The formal check runs no rules.
class KeineRegeln final : public kalvorrules_54_0::IValidatorIntern {
 public:
  void runVkRegeln(kalvorrules_54_0::MainValidatorController&) const override {}
  void runRegeln(kalvorrules_54_0::MainValidatorController&,
                 const kalvorrules_54_0::ValidationParameters&) const override {}
};

// A view without a copy, so the input bytes must outlive it.
std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Reads the text with the reader; the documented failures of an unreadable text end the read.
void readQxml(const kalvorrules_54_0::IXMLReader& reader, const std::string& text) {
  ixu2::IXUDaten daten("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
  ixu2::BlockReadTargets read(daten);
  std::vector<kalvorrules_54_0::QXMLModelError> errors;
  kalvorrules_54_0::LoggerImpl logger;
  // Expected failures end here quietly. A runtime_error for a text that is not empty is thrown on,
  // so that it shows up instead of passing as a refused input.
  try {
    reader.read(text, &read.targets, &logger, &errors);
    read.daten.flush();
  } catch (const kalvorrules_54_0::XMLException&) {
  } catch (const kalvorrules_54_0::UnusableValuesBeyondBound&) {
  } catch (const std::runtime_error&) {
    // Only the empty text is refused this way.
    if (!text.empty()) throw;
  }
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "-3" gives -3, while "12x", "+3", an empty text and a value
  // too large for int give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Input lines end at a line break, so a value can hold one only in escaped form. A backslash
// before any other character, or at the very end, is kept as it is.
std::string unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      result += text[i + 1] == 'n' ? '\n' : '\\';
      // Skips the second character of the pair, so an escaped backslash followed by n stays a
      // backslash and an n.
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// One line of the formal-check input.
struct Wert {
  std::string pfad;
  // Empty when the line names no indices; fuzzFormalCheck then fills in ones.
  std::optional<std::vector<int>> indizes;
  // Keeps this value when the line has no '@' part.
  int root = -2;
  std::string wert;
};

// Reads a line of the form field[indices]@root=value, where the indices and the root may be
// missing. For "12[1,3]@0=a" the value is "a", the root 0, the indices 1 and 3, and 12 picks the
// field. A malformed part discards the line.
std::optional<Wert> parseWert(std::string_view line) {
  // The first '=' separates, so the value itself may contain more of them.
  const std::size_t gleich = line.find('=');
  if (gleich == std::string_view::npos) return std::nullopt;
  std::string_view ref = line.substr(0, gleich);
  Wert wert;
  wert.wert = unescape(line.substr(gleich + 1));
  if (const std::size_t at = ref.rfind('@'); at != std::string_view::npos) {
    const auto root = parseInt(ref.substr(at + 1));
    if (!root) return std::nullopt;
    wert.root = *root;
    ref = ref.substr(0, at);
  }
  if (const std::size_t auf = ref.find('['); auf != std::string_view::npos) {
    if (ref.back() != ']') return std::nullopt;
    // The closing bracket is known to be last, so the length cannot go below zero: "7[2,5]" has
    // size 6 and the bracket at 1, which leaves the 3 characters "2,5".
    std::string_view liste = ref.substr(auf + 1, ref.size() - auf - 2);
    ref = ref.substr(0, auf);
    std::vector<int> indizes;
    while (!liste.empty()) {
      const std::size_t komma = liste.find(',');
      const auto index = parseInt(liste.substr(0, komma));
      if (!index) return std::nullopt;
      indizes.push_back(*index);
      // A trailing comma just ends the list, whereas an empty item in the middle fails in
      // parseInt.
      liste = komma == std::string_view::npos ? std::string_view() : liste.substr(komma + 1);
    }
    if (!indizes.empty()) wert.indizes = std::move(indizes);
  }
  // A path is taken literally, even one the dataset does not know; a number always lands on a
  // known field.
  if (!ref.empty() && ref.front() == '/') {
    wert.pfad = std::string(ref);
  } else {
    const auto nummer = parseInt(ref);
    if (!nummer) return std::nullopt;
    // Widened before the sign is turned, because the smallest int has no positive counterpart in
    // int. The remainder below then maps any number to a row of the table.
    const auto n =
        static_cast<std::size_t>(*nummer < 0 ? -static_cast<long long>(*nummer) : *nummer);
    wert.pfad = vopa_kttanmeldunghh_3::kFeldTabelle[n % vopa_kttanmeldunghh_3::kFeldAnzahl].pfad;
  }
  return wert;
}

}  // namespace

void prepareFuzzing() {
  auto& logger = hostsim::HostLogger::instance();
  // Every line is built as in a verbose run, and none is written.
  logger.setThreshold(0);
  logger.setEcho(false);
  logger.setCapture(false);
  meta();
}

void fuzzTransferReader(const std::uint8_t* data, std::size_t size) {
  hostsim::HostEnvironment environment;
  const auto context = environment.createContext();
  hostsim::Transfer transfer{std::string(asText(data, size))};
  // The host reads the header before it hands the transfer over; both see the same text.
  transfer.getRequestFlags().transferHeader.data =
      hostsim::readTransferHeader(transfer.getDocument()).header;
  ixu2::readNutzdaten(context.get(), transfer, &datasetReader(), false);
}

void fuzzQxmlReader(const std::uint8_t* data, std::size_t size) {
  // Built once and kept for all calls; each input goes through this reader and the dataset's own.
  static const kalvorrules_54_0::QXMLReader rabeReader("KTTAnmeldungHH", "", false, "", false,
                                                       true);
  const std::string text(asText(data, size));
  readQxml(datasetReader(), text);
  readQxml(rabeReader, text);
}

void fuzzFormalCheck(const std::uint8_t* data, std::size_t size) {
  // The order matters: definitionen is built on defdaten, so it must be created after it and
  // destroyed before it.
  static const hostsim::SteuernummerDefinitionen defdaten;
  static const ixu2::DefdatenSteuernummerImpl definitionen(defdaten);
  const kalvorrules_54_0::IMetaDataValidierung& validierung = *meta().getMetaDataValidierung();

  ixu2::IXUDaten block("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
  std::string_view rest = asText(data, size);
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    const auto wert = parseWert(rest.substr(0, ende));
    rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    // A bad line is skipped alone, so the rest of the input still counts.
    if (!wert) continue;
    // Stays null for an undefined path and for a field that is not a MetaFeld; the lookup itself
    // runs only for defined paths.
    const auto* feld =
        validierung.isFeldDefiniert(wert->pfad)
            ? dynamic_cast<const kalvorrules_54_0::MetaFeld*>(validierung.getMetaFeld(wert->pfad))
            : nullptr;
    std::vector<int> indizes;
    if (wert->indizes) {
      indizes = *wert->indizes;
    } else {
      // One index of 1 for each index level of the field, so three levels give 1, 1, 1. An unknown
      // field gets two.
      indizes.assign(feld != nullptr ? validierung.getMaxIndices(feld).size() : 2, 1);
    }
    if (feld != nullptr) {
      const auto optionen = feld->createDarstellungsOptionen(nullptr);
      feld->checkWert(wert->wert, optionen.get(), &definitionen);
    }
    // Unknown fields are added too, so the formal check below also meets paths without metadata.
    block.addWert(ixu2::IXUIdentifier(wert->pfad, std::move(indizes), wert->root), wert->wert);
  }

  const KeineRegeln regeln;
  kalvorrules_54_0::ValidationParameters parameters;
  parameters.defdatenSteuernummer = &definitionen;
  parameters.modus = 0;
  // A fixed time instead of the clock, so that the same input takes the same way on any day.
  parameters.referenzzeit =
      boost::posix_time::ptime(boost::gregorian::date(2024, 6, 1), boost::posix_time::hours(12));
  kalvorrules_54_0::LoggerImpl logger;
  kalvorrules_54_0::CheckCommand command(regeln, parameters, validierung, &logger);
  // The command needs the block before the check starts; regeln, parameters and block all outlive
  // it.
  command.getDataContext().setDaten(&block);
  kalvorrules_54_0::ErgebnisFacade ergebnis;
  command.runFormalCheck(ergebnis);
}

std::size_t pipelineDatasetCount() { return std::size(kPipelineDatasets); }

void fuzzDatasetPipeline(const std::uint8_t* data, std::size_t size) {
  // The first byte is read below, so an empty input has to leave here.
  if (size == 0) return;
  // The low seven bits choose the dataset and the top bit asks for printing: 0x83 means number 3,
  // modulo the count, with printing.
  const ixu2::DatasetUnit& unit = *kPipelineDatasets[(data[0] & 0x7f) % pipelineDatasetCount()];
  const bool drucken = (data[0] & 0x80) != 0;
  hostsim::HostEnvironment environment;
  const std::unique_ptr<iface::IKalvorDataProcessingService> service(
      ixu2::dataProcessingService(unit, environment.createContext().release()));
  // The transfer begins after the control byte; an input of one byte gives an empty transfer.
  hostsim::Transfer transfer{std::string(asText(data + 1, size - 1))};
  transfer.getRequestFlags().transferHeader.data =
      hostsim::readTransferHeader(transfer.getDocument()).header;
  // The host goes on only with a transfer read, and prints what processing let through, errors
  // in the blocks included.
  if (service->readNutzdaten(transfer) != iface::kVopaOk) return;
  hostsim::SteuernummerDefinitionen definitionen;
  hostsim::ResultList results;
  const iface::ResultCode processed = service->process(transfer, definitionen, results);
  // Printing needs both the top bit and one of these three codes; any other code ends the run.
  if (!drucken || (processed != iface::kVopaOk && processed != iface::kVopaGlobalHinweise &&
                   processed != iface::kVopaGlobalPruefFehler)) {
    return;
  }
  print2::PrintEngine engine;
  hostsim::PrintParameters printValue(definitionen);
  service->transformNutzdaten(transfer, &printValue, engine);
}

}  // namespace vopa::fuzz
