/*
 * Maps a field's format name to the object that formats it. The constructor fills the map once,
 * with several names sharing one object; lookups afterwards only read it and fall back to the
 * plain text formatter, so a caller gets a usable pointer for any name.
 */
#include "comp/vopaixu2/print/FormatterRegistry.h"

#include "comp/vopaixu2/frame/Logger.h"

namespace vopa::print2::businesslogic::formatter {

FormatterRegistry& FormatterRegistry::instance() {
  static FormatterRegistry registry;
  return registry;
}

FormatterRegistry::FormatterRegistry() : defaultFormatter_(new StringFormatter()) {
  Formatter* const plain = defaultFormatter_.get();
  add("String", plain);
  add("Zahl", new ZahlFormatter());
  add("Datum", new DatumFormatter());
  add("DatumBereich", new DatumBereichFormatter());
  add("GeldBetragMitCent", new GeldMitCentFormatter());
  add("GeldBetragOhneCent", new GeldOhneCentFormatter());
  add("Ja", new JaFormatter());
  add("JaNein", new JaNeinFormatter());
  // Held here so that the shared object has an owner throughout the loop; each entry then adds its
  // own count. The object is not told the name it was found under: it branches on the field's
  // predefined type.
  const boost::intrusive_ptr<Formatter> predefined(new VordefiniertFormatter());
  for (const char* name : {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC",
                           "Steuernummer", "Bundesfinanzamtsnummer", "L\xC3\xA4nderk\xC3\xBCrzel",
                           "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"}) {
    add(name, predefined.get());
  }
  add("Enumeration", new EnumerationFormatter());
  // These print unchanged like "String", but being registered they avoid the line logged for
  // unknown names.
  for (const char* name :
       {"NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer",
        "WirtschaftsIdentifikationsnummerU", "EORINummer", "StrafAktenzeichen"}) {
    add(name, plain);
  }
}

void FormatterRegistry::add(const std::string& formatName, Formatter* formatter) {
  // The pointer takes the formatter over even when the name is taken, so nothing leaks.
  formatters_.try_emplace(formatName, boost::intrusive_ptr<Formatter>(formatter));
}

Formatter* FormatterRegistry::getFormatter(const std::string& formatName) const {
  const auto it = formatters_.find(formatName);
  if (it != formatters_.end()) return it->second.get();
  ixu2::writeLog(
      4, "Unbekanntes Feldformat: " + formatName + ". Es wird das Feldformat 'String' verwendet.");
  return defaultFormatter_.get();
}

}  // namespace vopa::print2::businesslogic::formatter
