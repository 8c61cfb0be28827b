#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace kalvorrules_54_0 {

// Texts of one predefined-type error key by verifier id.
using FehlerIdZuFehlertextMap = std::map<std::int32_t, std::string>;

// The parsed catalogue, texts already in the runtime's placeholder form.
struct Fehlertexte {
  std::map<std::int32_t, std::string> runtimeFehler;
  std::map<std::string, FehlerIdZuFehlertextMap> vordefinierteFehler;
};

// The catalogue as a JSON document (UTF-8); ids written from their named constants.
std::string buildFehlerkatalog();

// Empties texte and fills it from a catalogue document. Throws std::runtime_error beginning
// "Fehler beim Initialisieren der Fehlertexte: " for a malformed document, a repeated id, a -1
// entry beside other ids of its key, or not exactly 97 runtime entries.
void parseFehlerkatalog(const std::string& document, Fehlertexte& texte);

// Empties texte and fills it with what parseFehlerkatalog(buildFehlerkatalog(), texte) gives,
// straight from the tables the document is written from, without writing and parsing it.
void fillFehlertexte(Fehlertexte& texte);

}  // namespace kalvorrules_54_0
