/*
 * Gives the reader and writer tests in-memory targets to read into, and turns what arrives there
 * into rows that can be compared. Gelesen owns the targets and lends the reader pointers to them,
 * werte flattens a value store, and the free functions supply input texts and the usual reader.
 * Gelesen::read clears nothing itself, so a test takes a fresh Gelesen for a text whose result it
 * wants to see alone.
 */
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/IRabeDaten.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "kalvorrules/qxml/QXMLReader.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0::testing {

class Steuerung final : public ISteuerungsInformation {
 public:
  std::string getArt() const override { return art; }
  std::string getVersion() const override { return version; }
  void setArt(const std::string& a) override { art = a; }
  void setVersion(const std::string& v) override { version = v; }
  std::string getAnhaengeVersion() const override { return anhaengeVersion; }
  void setAnhaengeVersion(const std::string& v) override { anhaengeVersion = v; }

  std::string art, version, anhaengeVersion;
};

class RabeDaten final : public IRabeDaten {
 public:
  // An unknown identifier gives an empty text, the same as a stored empty reference, so tests that
  // must tell the two apart look at referenzIds.
  std::string getWert(const IIdentifier& id) const override {
    const auto it = referenzIds.find(RtExternalIdentifier(id));
    return it != referenzIds.end() ? it->second : "";
  }
  void addWert(const IIdentifier& id, const std::string& referenzId) override {
    // emplace keeps the first reference of an identifier; a second one for the same identifier is
    // dropped silently.
    referenzIds.emplace(RtExternalIdentifier(id), referenzId);
  }
  std::string getRabeId() const override { return rabeId; }
  void setRabeId(const std::string& r) override { rabeId = r; }
  std::string getVerifikationsId() const override { return verifikationsId; }
  void setVerifikationsId(const std::string& v) override { verifikationsId = v; }
  std::unique_ptr<IRabeDatenIterator> createIterator() const override { return nullptr; }

  std::map<RtExternalIdentifier, std::string> referenzIds;
  std::string rabeId, verifikationsId;
};

// One value as a comparable row: path, indices, text.
using Wert = std::tuple<std::string, std::vector<int>, std::string>;

// Rows come in the iterator's order, on which comparisons with ordered lists depend.
inline std::vector<Wert> werte(const IDaten& daten) {
  std::vector<Wert> rows;
  for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
    rows.emplace_back(it->getIdentifier()->getName(), it->getIdentifier()->getIndizes(),
                      it->getWert());
  }
  return rows;
}

// Everything one read produces.
struct Gelesen {
  DatenImpl daten;
  DatenImpl alias;
  Steuerung steuerung;
  RabeDaten rabe;
  std::vector<QXMLModelError> errors;
  fakes::RecordingLogger logger;

  // The pointers lead into this object, so it has to outlive the targets. A test may replace
  // single ones before it calls the reader itself.
  QXMLReadTargets targets() {
    QXMLReadTargets t;
    t.steuerung = &steuerung;
    t.daten = &daten;
    t.aliasDaten = &alias;
    t.rabeDaten = &rabe;
    return t;
  }

  void read(const IXMLReader& reader, const std::string& text) {
    QXMLReadTargets t = targets();
    reader.read(text, &t, &logger, &errors);
  }
};

// A document of tests/fixtures/qxml.
inline std::string fixture(const std::string& name) {
  // Binary mode keeps line ends as they are in the file. A file that cannot be opened yields an
  // empty text, not an error.
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/tests/fixtures/qxml/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A document without the wrapper whose entity l9 expands to 10^9 times "lol" in a field.
inline std::string entityBomb() {
  std::string text = "<!DOCTYPE R [<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    text += "<!ENTITY l" + std::to_string(i) + " \"";
    // Ten references to the entity before: l1 stands for 10 times "lol", l2 for 100, while the
    // text grows by only one short declaration a step.
    for (int j = 0; j < 10; ++j) text += "&l" + std::to_string(i - 1) + ";";
    text += "\">";
  }
  return text + "]><R version=\"1\"><G><F>&l9;</F></G></R>";
}

// The reader every dataset builds.
inline QXMLReader datasetReader() {
  // The last argument, false, leaves rabe ids and references unread; a test that needs them builds
  // its own reader with true there.
  return QXMLReader("KTTAnmeldungHH", "", false, "", true, false);
}

}  // namespace kalvorrules_54_0::testing
