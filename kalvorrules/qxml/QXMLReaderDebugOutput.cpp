/*
 * Turns the values a read has stored into one debug line, a test-case fragment with one Feld per
 * value that shows its indexed path but not its content. writeReaderDebugOutput puts a heading
 * before the fragment, testfall walks the iterator of daten, and getIndexedPath renders each
 * identifier through appendLevel. Nothing is kept between calls.
 */
#include "kalvorrules/qxml/QXMLReaderDebugOutput.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {
namespace {

const std::string kKopf = "Ergebnis des qXML-Readers (";
const std::string kTestfallAnfang =
    "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut qXML-Reader: ";
const std::string kTestfallMethode = "\" methodName=\"checkAll\">";
const std::string kDatenAnfang = "<Daten>";
const std::string kFeldAnfang = "<Feld name=\"";
const std::string kFeldEnde = "\"/>";
const std::string kTestfallEnde = "</Daten><Ergebnis></Ergebnis></Testfall>";
const std::string kFehler = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

void appendLevel(std::string& out, const std::string& part, const std::string& index) {
  out += '/';
  out += part;
  out += '[';
  out += index;
  out += ']';
}

std::string testfall(const IDaten* daten, const std::string& art, const std::string& version) {
  std::string text = kTestfallAnfang + art + "-" + version + kTestfallMethode + kDatenAnfang;
  if (daten != nullptr) {
    for (auto it = daten->createIterator(); it->hasNext(); it->next()) {
      text += kFeldAnfang;
      text += getIndexedPath(*it->getIdentifier());
      text += kFeldEnde;
    }
  }
  return text + kTestfallEnde;
}

}  // namespace

std::string getIndexedPath(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indizes = identifier.getIndizes();
  std::vector<std::string> parts;
  if (!name.empty()) {
    split(name, '/', parts);
    // The piece before the leading slash is no level. An empty name skips this, as erase needs an
    // element to remove.
    parts.erase(parts.begin());
  }
  std::string out = "/[";
  if (identifier.getRootIndex() != -2) out += std::to_string(identifier.getRootIndex());
  out += ']';
  const auto index = [&indizes](std::size_t i) {
    return i < indizes.size() ? std::to_string(indizes[i]) : std::string();
  };
  const bool allgemein = name.empty() || indizes.size() < 2 || parts.size() < 2;
  // Two indices for three or more levels belong to the first and the last: /a/b/c with 3 and 7 and
  // root index 1 gives /[1]/a[3]/b[]/c[7].
  if (!allgemein && indizes.size() != parts.size() && indizes.size() == 2) {
    appendLevel(out, parts.front(), index(0));
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) appendLevel(out, parts[i], "");
    appendLevel(out, parts.back(), index(1));
    return out;
  }
  // The full form is the general one for equal counts.
  for (std::size_t i = 0; i < std::max(parts.size(), indizes.size()); ++i) {
    // The longer list sets the number of levels: /a/b with the single index 4 ends in /a[4]/b[],
    // an empty name with index 5 in /[5].
    appendLevel(out, i < parts.size() ? parts[i] : std::string(), index(i));
  }
  return out;
}

void writeReaderDebugOutput(const IDaten* daten, const std::string& art, const std::string& version,
                            ILogger& logger) {
  std::string line = kKopf + art + "_" + version + "): ";
  try {
    // Appended only once complete, so a failure leaves no partial fragment in the line.
    // QXMLReader::read calls this within the try block of its parse, where an escaping exception
    // would make a finished parse count as failed.
    line += testfall(daten, art, version);
  } catch (const std::exception& e) {
    line += kFehler;
    line += e.what();
  }
  logger.debug(line);
}

}  // namespace kalvorrules_54_0
