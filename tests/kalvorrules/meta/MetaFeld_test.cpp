/*
 * Checks single fields as they come out of a complete dataset, since a field gets its format,
 * indices and year from the tables around it. The fixture builds the dataset, finds a field by
 * name and unpacks its values. The tests go from stored record values over answers taken from the
 * field's format to conversion, validation and display lengths. Conversion first checks the
 * incoming value in the form it arrives in and then rewrites it, so many cases come in pairs, one
 * for each direction.
 */
#include "kalvorrules/meta/MetaFeld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/FormalUngueltigException.h"
#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/UngueltigeDarstellungsInformationException.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "kalvorrules/meta/ValidType.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"
#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

using Indices = std::vector<vopa::Long>;
using testing::messageOf;
using Info = std::vector<std::pair<std::string, std::string>>;

// Builds display settings from key and value pairs. Keys that are not named stay unset, and the
// tests rely on the defaults that then apply.
DarstellungsInformation information(const Info& eintraege) {
  DarstellungsInformation result;
  for (const auto& [key, value] : eintraege) result.add(key, value);
  return result;
}

// Googletest creates a new fixture object for each TEST_F, so the tests don't share a dataset.
class MetaFeldTest : public ::testing::Test {
 protected:
  // The name must exist in the test tables: a miss would yield a null pointer that is dereferenced
  // here. The returned reference belongs to the dataset and lives as long as the fixture.
  const MetaFeld& feld(const std::string& name) const {
    return dynamic_cast<const MetaFeld&>(
        *boost::any_cast<const IMetaFeld*>(datenart->getWertParams("MetaFeld", {name})));
  }
  std::string text(const std::string& name, const std::string& key) const {
    return boost::any_cast<std::string>(feld(name).getWert(key));
  }
  // Reads a number without parameters. laenge() goes through getWertParams() instead, because
  // display lengths can depend on settings passed along.
  std::int32_t zahl(const std::string& name, const std::string& key) const {
    return boost::any_cast<std::int32_t>(feld(name).getWert(key));
  }
  std::int32_t laenge(const std::string& name, const std::string& key,
                      const std::vector<boost::any>& parameter) const {
    return boost::any_cast<std::int32_t>(feld(name).getWertParams(key, parameter));
  }

  std::unique_ptr<MetaDatenartVZApp> datenart = testing::buildDatenart();
};

TEST_F(MetaFeldTest, StoresTheRecord) {
  const MetaFeld& jahr = feld("Jahr");
  EXPECT_EQ(jahr.getSchluessel().size(), 34u);
  EXPECT_EQ(jahr.getName(), "Jahr");
  EXPECT_EQ(text("Jahr", "Name"), "Jahr");
  EXPECT_EQ(text("Jahr", "PfadName"), "/Anmeldung_der_KTT/AnZr/Jahr");
  EXPECT_EQ(text("Jahr", "UniqueName"), "Jahr");
  EXPECT_EQ(zahl("Jahr", "Validierung"), 2);
  EXPECT_EQ(boost::any_cast<vopa::Long>(jahr.getWert("MaxZeile")), 1);
  EXPECT_EQ(zahl("Jahr", "HierarchyLevel4UsbMapping"), -1);
  // Only the type is compared: the record's text is stored as a std::string even where its content
  // doesn't matter to this test.
  for (const char* key : {"FormatKennzeichen", "Sonderdruck", "VordruckZeilennummer"}) {
    EXPECT_TRUE(jahr.getWert(key).type() == typeid(std::string)) << key;
  }
  EXPECT_EQ(text("Dateigroesse", "EingefuegtKennzeichen"), "P");
  EXPECT_TRUE(boost::any_cast<bool>(feld("Dateigroesse").getWert("TransientField")));
  EXPECT_TRUE(boost::any_cast<bool>(feld("Dateibezeichnung").getWert("IndexField")));
  EXPECT_FALSE(boost::any_cast<bool>(jahr.getWert("ExplicitlyMandatory")));
  EXPECT_EQ(boost::any_cast<char>(jahr.getWert("DezimalTrenner")), '.');
  // Accepted but never given a value.
  for (const char* key : {"InterneNr", "EnumerationFreitextBezeichnung", "SbKzRepetition1",
                          "CustomErrorMessageForRequired", "Annotation"}) {
    EXPECT_TRUE(feld("Betrag").getWert(key).empty()) << key;
  }
  // Keys of the dataset, unknown keys and wrong case are refused by both access paths. The
  // parameter form doesn't skip the key check.
  for (const char* key : {"Dezimaltrenner", "MaxIndex", "name"}) {
    EXPECT_THROW(jahr.getWert(key), SchluesselNichtDefiniertException) << key;
    EXPECT_THROW(jahr.getWertParams(key, {}), SchluesselNichtDefiniertException) << key;
  }
  EXPECT_EQ(boost::any_cast<std::string>(jahr.getWertParams("Name", {42})), "Jahr");
}

// The list runs from the outermost level to the field itself. /Anmeldung_der_KTT/AnZr/Jahr gives
// 1, 8, 1: the root once, AnZr up to eight times, the field once. StNr sits directly below the
// root and has two entries.
TEST_F(MetaFeldTest, MaxIndicesCountOnlyRepeatableLevels) {
  const struct {
    const char* name;
    Indices maxIndices;
  } cases[] = {
      {"StNr", {1, 1}},
      {"Jahr", {1, 8, 1}},
      {"Dateibezeichnung", {1, 1, 20, 1}},
      {"RueckmeldungGewuenscht", {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(boost::any_cast<Indices>(feld(c.name).getWert("MaxIndices")), c.maxIndices) << c.name;
  }
}

TEST_F(MetaFeldTest, MandatoryMessageOnlyOnExplicitlyMandatoryFields) {
  // Dateityp is mandatory without a text of its own and falls back to the general message. The
  // next field supplies its own text, and StNr, which is not explicitly mandatory, has no message.
  EXPECT_EQ(text("Dateityp", "CustomErrorMessageForRequired"),
            getFehlertext(IFormaleFehlerConstants::MANDATORY_FIELD));
  EXPECT_EQ(text("RueckmeldungGewuenscht", "CustomErrorMessageForRequired"),
            "Bitte angeben, ob eine Rueckmeldung gewuenscht ist.");
  EXPECT_TRUE(feld("StNr").getWert("CustomErrorMessageForRequired").empty());
}

TEST_F(MetaFeldTest, AnswersFormatKeysFromItsFormat) {
  EXPECT_EQ(text("StNr", "Feldtyp"), "String");
  EXPECT_EQ(text("Dateityp", "Feldtyp"), "Enumeration");
  EXPECT_EQ(text("Betrag", "Feldtyp"), "GeldBetragMitCent");
  EXPECT_EQ(text("Korrektur", "WertFalsch"), "false");
  // A string reports the lengths of its record, not the tested ones.
  EXPECT_EQ(zahl("StNr", "MinLaenge"), 11);
  EXPECT_EQ(zahl("StNr", "MaxLaenge"), 13);
  // Here too the length comes from the field's format, not from a value that happens to be stored.
  EXPECT_EQ(zahl("Betrag", "MaxLaenge"), 13);
  // Enumeration lengths are counted in characters: "Ü" is one.
  EXPECT_EQ(zahl("Dateityp", "MinLaenge"), 1);
  // The values are pdf, jpg and a single umlaut. The umlaut takes two bytes in UTF-8, so a count
  // of bytes would wrongly give 2 as the minimum.
  EXPECT_EQ(zahl("Dateityp", "MaxLaenge"), 3);
  EXPECT_EQ(text("Dateityp", "Fehlertext"),
            getFehlertext(IFormaleFehlerConstants::ENUMERATION_WERT_UNGUELTIG));
  EXPECT_EQ(boost::any_cast<std::vector<std::string>>(feld("Dateityp").getWert("EnumerationWerte")),
            (std::vector<std::string>{"pdf", "jpg", "\xC3\x9C"}));
  // The key holds a value for other field types as well, namely an empty collection, so callers
  // can cast without testing for an unset value first.
  EXPECT_FALSE(boost::any_cast<MetaFeld::CategoryValues>(
                   feld("Dateityp").getWert("EnumerationCategoryValues"))
                   .empty());
  EXPECT_TRUE(
      boost::any_cast<MetaFeld::CategoryValues>(feld("StNr").getWert("EnumerationCategoryValues"))
          .empty());
  // The once-made values are the same object on every request.
  EXPECT_EQ(&feld("Dateityp").getWert("MaxLaenge"), &feld("Dateityp").getWert("MaxLaenge"));
}

TEST_F(MetaFeldTest, AnswersItsAnnotations) {
  EXPECT_EQ(boost::any_cast<std::string>(
                feld("StNr").getWertParams("Annotation", {std::string("B77_TDG_TDH")})),
            "STREET_DE");
  // Jahr carries the annotation with an empty text, while Betrag below doesn't carry it and gives
  // an empty boost::any. Callers must keep these two answers apart.
  EXPECT_EQ(boost::any_cast<std::string>(
                feld("Jahr").getWertParams("Annotation", {std::string("B77_TDG_TDH")})),
            "");
  EXPECT_TRUE(feld("Betrag").getWertParams("Annotation", {std::string("B77_TDG_TDH")}).empty());
  EXPECT_THROW(feld("StNr").getWertParams("Annotation", {}), std::runtime_error);
}

// A field finds its entry by the occurrence of its group or, if it has an index field, by that
// field's value. Kennzahl with 1, 2, 1 takes the second group and gives K2. Zuschlag depends on
// Art, so the value B gives ZB although the group's occurrence is 5.
TEST_F(MetaFeldTest, FindsSbKzByOccurrence) {
  EXPECT_EQ(
      boost::any_cast<const IMetaFeld*>(feld("Zuschlag").getWert("IndexFieldRequired4SbKzQuery")),
      &feld("Art"));
  EXPECT_EQ(
      boost::any_cast<const IMetaFeld*>(feld("Kennzahl").getWert("IndexFieldRequired4SbKzQuery")),
      nullptr);
  const struct {
    const char* name;
    // One number per level, counted from 1. A list that is too short or too long, or a 0, finds
    // nothing.
    Indices indizes;
    const char* wert;
    const char* sbKz;
    const char* text;
  } cases[] = {
      {"Kennzahl", {1, 2, 1}, "", "K2", "Kennzahl im zweiten Zeitraum"},
      {"Kennzahl", {1, 3, 1}, "", "K3", "Kennzahl im dritten Zeitraum"},
      {"Kennzahl", {1, 4, 1}, "", "", ""},
      {"Kennzahl", {1, 9, 1}, "", "", ""},
      {"Kennzahl", {1, 0, 1}, "", "", ""},
      {"Kennzahl", {1, 2}, "", "", ""},
      {"Kennzahl", {1, 2, 1, 1}, "", "", ""},
      {"Kennzahl", {1, 2, 1}, "A", "", ""},
      // The index field's value picks the entry in place of the group's occurrence.
      {"Zuschlag", {1, 5, 1}, "B", "ZB", "Zuschlag der Art B"},
      {"Zuschlag", {1, 5, 1}, "A", "", ""},
      {"Zuschlag", {1, 5, 1}, "", "", ""},
      {"Zuschlag", {1, 5, 1}, "X", "", ""},
      {"Jahr", {1, 2, 1}, "", "", ""},
  };
  // Misses give an empty string and don't throw. This covers an index value passed to a field
  // without an index field, as in Kennzahl with "A".
  for (const auto& c : cases) {
    EXPECT_EQ(feld(c.name).getSbKz(c.indizes, c.wert), c.sbKz) << c.name << " " << c.wert;
    EXPECT_EQ(feld(c.name).getSbKzText(c.indizes, c.wert), c.text) << c.name << " " << c.wert;
  }
}

// The flag picks the direction: true turns the internal form into the display form, false goes
// back. With a comma as separator, 1234.50 becomes 1234,50 and returns to 1234.50. Null settings
// and settings without entries leave the value in its internal form.
TEST_F(MetaFeldTest, ConvertsBetweenInternalAndDisplayForm) {
  const DarstellungsInformation leer;
  const DarstellungsInformation komma = information({{"DezimalTrenner", ","}});
  const DarstellungsInformation jaNein = information({{"WertWahr", "J"}, {"WertFalsch", "N"}});
  // Enumeration values are translated only if this switch is set. Without it pdf stays pdf even
  // for display.
  const DarstellungsInformation enums = information({{"KonvertiereEnumerationen", "j"}});
  const struct {
    const char* name;
    const char* wert;
    const DarstellungsInformation* information;
    bool forDisplay;
    const char* ergebnis;
  } cases[] = {
      {"Betrag", "1234.50", &komma, true, "1234,50"},
      {"Betrag", "1234,50", &komma, false, "1234.50"},
      {"Betrag", "1234.50", nullptr, true, "1234.50"},
      {"Betrag", "1234.50", &leer, false, "1234.50"},
      {"Korrektur", "true", &jaNein, true, "J"},
      {"Korrektur", "N", &jaNein, false, "false"},
      {"Dateityp", "pdf", &enums, true, "PDF-Dokument"},
      {"Dateityp", "JPEG-Bild", &enums, false, "jpg"},
      {"Dateityp", "pdf", &leer, true, "pdf"},
      // Exempt from the check: passed through even though nothing else would accept it.
      {"Dateiinhalt", "\x01\n", &komma, true, "\x01\n"},
      {"Dateiinhalt", "", nullptr, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(feld(c.name).convert(c.wert, c.information, c.forDisplay, nullptr), c.ergebnis)
        << c.name << " " << c.wert;
  }
}

// The value is judged in the form it arrives in. 1234,50 is a valid display value with these
// settings, but it is refused on the way to display because the internal form needs a point.
TEST_F(MetaFeldTest, RefusesToConvertAnInvalidValue) {
  const DarstellungsInformation komma = information({{"DezimalTrenner", ","}});
  const DarstellungsInformation jaNein = information({{"WertWahr", "J"}, {"WertFalsch", "N"}});
  const struct {
    const char* name;
    const char* wert;
    const DarstellungsInformation* information;
    bool forDisplay;
  } cases[] = {
      // To display the value is tested in internal form, whatever the information says.
      {"Betrag", "1234,50", &komma, true},
      {"Korrektur", "J", &jaNein, true},
      // Back to internal form it is tested in the caller's display form.
      {"Betrag", "1234.50", &komma, false},
      {"Korrektur", "true", &jaNein, false},
      {"StNr", "12AB", nullptr, true},
  };
  for (const auto& c : cases) {
    const MetaFeld& f = feld(c.name);
    // Rebuilds the options convert() checks with: none for the way to display, the caller's
    // settings for the way back. The finding from checkWert() can then be compared with the one
    // inside the exception text.
    const auto options = f.createDarstellungsOptionen(c.forDisplay ? nullptr : c.information);
    const std::string befund = f.checkWert(c.wert, options.get(), nullptr);
    EXPECT_FALSE(befund.empty()) << c.name << " " << c.wert;
    try {
      f.convert(c.wert, c.information, c.forDisplay, nullptr);
      ADD_FAILURE() << c.name << " " << c.wert << " converted";
    } catch (const FormalUngueltigException& e) {
      // The message quotes the value and appends the finding unchanged, so a change to either
      // wording shows up here.
      EXPECT_EQ(e.what(),
                "Der Wert '" + std::string(c.wert) +
                    "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + befund);
    }
  }
  const auto options = feld("Betrag").createDarstellungsOptionen(nullptr);
  // checkWert() reports success as an empty string, unlike the Validierung key, which answers with
  // true.
  EXPECT_EQ(feld("Betrag").checkWert("1234.50", options.get(), nullptr), "");
  const DarstellungsInformation falsch = information({{"DezimalTrenner", ";"}});
  // A semicolon is not accepted as a decimal separator. The settings themselves are refused with
  // their own exception, even though the value "1" has no separator to convert.
  EXPECT_THROW(feld("Betrag").convert("1", &falsch, true, nullptr),
               UngueltigeDarstellungsInformationException);
  // An exempt field does not even read the information.
  EXPECT_EQ(feld("Dateiinhalt").convert("1", &falsch, true, nullptr), "1");
}

TEST_F(MetaFeldTest, ValidatesSingleValues) {
  EXPECT_TRUE(
      boost::any_cast<bool>(feld("Jahr").getWertParams("Validierung", {std::string("2024")})));
  // The cast gives the null pointer the interface type. A bare nullptr would be stored as
  // std::nullptr_t, and the field's exact-type cast would fail.
  EXPECT_TRUE(boost::any_cast<bool>(feld("Jahr").getWertParams(
      "Validierung", {std::string("2024"), static_cast<const IDefdatenSteuernummer*>(nullptr)})));
  // An invalid value throws and doesn't answer false, so callers must handle an exception to learn
  // the result.
  EXPECT_EQ(messageOf([&] { feld("Jahr").getWertParams("Validierung", {std::string("20x4")}); }),
            "Der Wert '20x4' ist fuer das Feld '/Anmeldung_der_KTT/AnZr/Jahr' nicht gueltig.");
  // An empty parameter list is an error here, although the same key works through getWert().
  EXPECT_EQ(messageOf([&] { feld("Jahr").getWertParams("Validierung", {}); }),
            "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
  // Wrong types are not converted: the number 2024 is refused where the text "2024" is valid.
  EXPECT_THROW(feld("Jahr").getWertParams("Validierung", {2024}), boost::bad_any_cast);
  EXPECT_THROW(feld("Jahr").getWertParams("Validierung", {std::string("2024"), 1}),
               boost::bad_any_cast);
  // Without parameters the key answers the running number.
  EXPECT_EQ(zahl("Jahr", "Validierung"), 2);
}

// Lengths are those of the text as displayed. With optional zeros a date runs from 8 characters
// (1.5.2024) to 10 (01.05.2024). A range is two dates and a separator, so it runs from 8+1+8=17 to
// 10+1+10=21.
TEST_F(MetaFeldTest, DisplayLengthsFollowTheInformation) {
  const boost::any jaNein = information({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
  const boost::any nurWahr = information({{"WertWahr", "X"}});
  const boost::any leer = DarstellungsInformation();
  const boost::any ohneNullen = information({{"DatumTrenner", "."},
                                             {"DatumBereichTrenner", "-"},
                                             {"DatumReihenfolge", "TMJ"},
                                             {"DatumNullenOptional", "j"}});
  // Korrektur measures both texts: ja and nein give 2 and 4, and with X alone the missing text
  // counts as false, giving 1 and 5. RueckmeldungGewuenscht follows the text for true alone, so
  // its maximum is 1 with X and 4 without one.
  const struct {
    const char* name;
    const char* key;
    std::vector<boost::any> parameter;
    std::int32_t laenge;
  } cases[] = {
      {"Beginn", "MaxLaenge", {ohneNullen}, 10},
      {"Beginn", "MinLaenge", {ohneNullen}, 8},
      {"Beginn", "MinLaenge", {leer}, 10},
      {"Zeitraum", "MaxLaenge", {leer}, 21},
      {"Zeitraum", "MinLaenge", {ohneNullen}, 17},
      // Without a parameter a date field answers its format's own length.
      {"Beginn", "MinLaenge", {}, 10},
      {"Zeitraum", "MaxLaenge", {}, 21},
      {"Korrektur", "MaxLaenge", {jaNein}, 4},
      {"Korrektur", "MinLaenge", {jaNein}, 2},
      // "true"/"false" of the field where the information gives no text.
      {"Korrektur", "MaxLaenge", {nurWahr}, 5},
      {"Korrektur", "MinLaenge", {nurWahr}, 1},
      {"RueckmeldungGewuenscht", "MaxLaenge", {nurWahr}, 1},
      {"RueckmeldungGewuenscht", "MaxLaenge", {leer}, 4},
      {"RueckmeldungGewuenscht", "MaxLaenge", {}, 4},
      // Other types ignore the parameter.
      {"StNr", "MaxLaenge", {42}, 13},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(laenge(c.name, c.key, c.parameter), c.laenge) << c.name << " " << c.key;
  }
  // One parameter is optional but a second is refused, even if both have the right type.
  EXPECT_EQ(messageOf([&] {
              feld("Korrektur").getWertParams("MaxLaenge", {leer, leer});
            }),
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
  // A boolean field reads the parameter and therefore checks its type, whereas StNr above lets the
  // same 42 pass unread.
  EXPECT_EQ(messageOf([&] { feld("Korrektur").getWertParams("MinLaenge", {42}); }),
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

// The two date types differ in their internal form: a single date is year-first with hyphens,
// while a range is day-first with points and a hyphen between the dates. For ranges the display
// settings therefore change just the separator in the middle. Dates that don't exist, such as 30
// February, and ranges that end before they begin are refused.
TEST_F(MetaFeldTest, DatesAreTestedInTheFormTheyArriveIn) {
  const DarstellungsInformation tmj = information(
      {{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}});
  const struct {
    const char* name;
    const char* wert;
    const DarstellungsInformation* information;
    bool forDisplay;
    const char* ergebnis;  // null: FormalUngueltigException
  } cases[] = {
      {"Beginn", "2024-05-01", &tmj, true, "01.05.2024"},
      {"Beginn", "01.05.2024", &tmj, false, "2024-05-01"},
      {"Beginn", "2024-05-01", nullptr, true, "2024-05-01"},
      // The display form is no internal date, and the internal form no display date.
      {"Beginn", "01.05.2024", &tmj, true, nullptr},
      {"Beginn", "2024-05-01", &tmj, false, nullptr},
      {"Beginn", "2024-02-30", nullptr, true, nullptr},
      {"Zeitraum", "01.05.2024-31.05.2024", &tmj, true, "01.05.2024/31.05.2024"},
      {"Zeitraum", "01.05.2024/31.05.2024", &tmj, false, "01.05.2024-31.05.2024"},
      {"Zeitraum", "31.05.2024-01.05.2024", nullptr, true, nullptr},
  };
  for (const auto& c : cases) {
    const std::string was = std::string(c.name) + " " + c.wert;
    // A null result marks the cases that must throw, so one table serves both outcomes.
    if (c.ergebnis != nullptr) {
      EXPECT_EQ(feld(c.name).convert(c.wert, c.information, c.forDisplay, nullptr), c.ergebnis)
          << was;
    } else {
      EXPECT_THROW(feld(c.name).convert(c.wert, c.information, c.forDisplay, nullptr),
                   FormalUngueltigException)
          << was;
    }
  }
}

TEST_F(MetaFeldTest, TaxTypesNeedTheHostsDefinitions) {
  const fakes::FakeDefdatenSteuernummer hamburg = fakes::hamburg();
  // boost::any records the static type of what it is given. Going through an interface pointer
  // stores the type the field casts to; the address of the fake itself would be stored as a
  // pointer to the fake's class and be refused.
  const IDefdatenSteuernummer* definitions = &hamburg;
  const MetaFeld& steuernummer = feld("Steuernummer");
  EXPECT_EQ(text("Steuernummer", "Feldtyp"), "Steuernummer");
  // Without definitions the number can't be checked, so the answer is a ValidType and not a bool.
  // The same number is rejected further down once definitions are passed, which shows that
  // kUngeprueft doesn't mean valid.
  EXPECT_EQ(boost::any_cast<ValidType>(
                steuernummer.getWertParams("Validierung", {std::string("2216012345675")})),
            ValidType::kUngeprueft);
  EXPECT_TRUE(boost::any_cast<bool>(
      steuernummer.getWertParams("Validierung", {std::string("2216012345674"), definitions})));
  EXPECT_EQ(
      messageOf([&] {
        steuernummer.getWertParams("Validierung", {std::string("2216012345675"), definitions});
      }),
      "Der Wert '2216012345675' ist fuer das Feld '/Anmeldung_der_KTT/Steuernummer' nicht "
      "gueltig.");
  const DarstellungsInformation konvertiert = information({{"KonvertiereSteuernummer", "j"}});
  // The internal form splits into 22, 16, 0, 123 and 45674. The display form moves the leading 22
  // behind the @, drops the 0 and separates the rest with slashes. The way back restores all 13
  // digits.
  EXPECT_EQ(steuernummer.convert("2216012345674", &konvertiert, true, &hamburg), "16/123/45674@22");
  EXPECT_EQ(steuernummer.convert("16/123/45674@22", &konvertiert, false, &hamburg),
            "2216012345674");
  // The check also runs on the display form: with the last digit before the @ changed, the value
  // is refused before it is converted.
  EXPECT_THROW(steuernummer.convert("16/123/45675@22", &konvertiert, false, &hamburg),
               FormalUngueltigException);
}

TEST_F(MetaFeldTest, ATestIdentificationNumberCountsAsValid) {
  const MetaFeld& idNr = feld("IdNr");
  EXPECT_EQ(idNr.convert("01234567812", nullptr, true, nullptr), "01234567812");
  // The cast to bool matters: a ValidType answer, as the tax number gives without definitions,
  // would throw here.
  EXPECT_TRUE(
      boost::any_cast<bool>(idNr.getWertParams("Validierung", {std::string("01234567812")})));
  const auto options = idNr.createDarstellungsOptionen(nullptr);
  EXPECT_EQ(idNr.checkWert("01234567812", options.get(), nullptr), "");
  // Changing the last digit from 2 to 3 makes the number invalid, so the field really tests it and
  // doesn't accept every string of eleven digits.
  EXPECT_NE(idNr.checkWert("01234567813", options.get(), nullptr), "");
  EXPECT_THROW(idNr.getWertParams("Validierung", {std::string("01234567813")}), std::runtime_error);
}

TEST(MetaFeld, VZYearComesFromTheDataset) {
  MetaDatenartDef kopf = testing::kKopf;
  // The dataset is a temporary that owns the field. It lives until the end of the full expression,
  // so the year has to be read within the same statement; a field pointer kept for later would
  // dangle. The header has no year here, and the field then uses 2000.
  EXPECT_EQ(dynamic_cast<const MetaFeld*>(
                boost::any_cast<const IMetaFeld*>(
                    testing::buildDatenart(kopf)->getWertParams("MetaFeld", {std::string("StNr")})))
                ->getVZJahr(),
            2000);
  // A year in the header reaches the fields even though vzBasiert is left as it was.
  kopf.vz = 2022;
  EXPECT_EQ(dynamic_cast<const MetaFeld*>(
                boost::any_cast<const IMetaFeld*>(
                    testing::buildDatenart(kopf)->getWertParams("MetaFeld", {std::string("StNr")})))
                ->getVZJahr(),
            2022);
}

}  // namespace
}  // namespace kalvorrules_54_0
