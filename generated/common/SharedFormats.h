#pragma once

#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "kalvorrules/meta/AnnotationDef.h"

// Format records and annotation lists that the field tables of several datasets share: the
// tax office, tax number, date, salutation, address and telephone formats, the attachments part,
// the list of states and the B77 classes of address and telephone fields. Constant data for the
// life of the process.
namespace vopa::generated::shared_formats {

using kalvorrules_54_0::AnnotationDef;
using kalvorrules_54_0::FormatDatumDef;
using kalvorrules_54_0::FormatEnumerationDef;
using kalvorrules_54_0::FormatJaNeinDef;
using kalvorrules_54_0::FormatOffeneEnumerationDef;
using kalvorrules_54_0::FormatStringDef;
using kalvorrules_54_0::FormatVordefiniertDef;
using kalvorrules_54_0::FormatZahlDef;

// --- Tax office, tax number, dates ---

inline constexpr const char* kTestFinanzamtHamburgWerte[] = {"2293", nullptr};
inline constexpr const char* kTestFinanzamtHamburgAnzeige[] = {"Testfinanzamt Hamburg", nullptr};
inline constexpr FormatEnumerationDef kTestFinanzamtHamburg{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kTestFinanzamtHamburgWerte,
    kTestFinanzamtHamburgAnzeige,
    nullptr,
    nullptr,
    ""};
inline constexpr FormatVordefiniertDef kSteuernummer{13, 13, "Steuernummer"};
inline constexpr FormatDatumDef kDatum{"dd.MM.yyyy", true, 0};

// --- Persons, addresses and telephone ---

// The salutation of a person that may also be a firm.
inline constexpr const char* kAnredeWerte[] = {"5", "2", "1", "3", nullptr};
inline constexpr const char* kAnredeAnzeige[] = {"Firma", "Frau", "Herr", "Keine Anrede", nullptr};
inline constexpr FormatEnumerationDef kAnrede{"Das Feld '$Feld$' enthält einen ungültigen Wert.",
                                              kAnredeWerte,
                                              kAnredeAnzeige,
                                              nullptr,
                                              nullptr,
                                              ""};

inline constexpr FormatStringDef kPlzInland{
    5,
    5,
    5,
    5,
    "([0]{1}[1-9]{1}[0-9]{3})|([1-9]{1}[0-9]{4})",
    "Das Feld '$Feld$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es sind nur die "
    "Ziffern (0-9) für die einzelnen Stellen der Postleitzahl erlaubt.",
    false,
    false};
inline constexpr FormatStringDef kHausNr{
    -1, 4, 1, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};
inline constexpr FormatStringDef kOrtInland{
    -1, 72, 1, 72, "\\D*", "Der inländische Ortsname darf keine Ziffern enthalten.", false, false};
inline constexpr FormatStringDef kIntVorwahl{
    -1,
    7,
    2,
    7,
    "(00|\\+)\\d+",
    "Bitte geben Sie eine gültige internationale Vorwahl "
    "beginnend mit \"00\" oder \"+\" im Feld '$Feld$' ein.",
    false,
    false};
inline constexpr FormatStringDef kNatVorwahl{
    -1,    10,     1,
    10,    "\\d+", "Bitte geben Sie eine gültige nationale Vorwahl im Feld '$Feld$' ein.",
    false, false};
inline constexpr FormatStringDef kRufnummer{
    -1,    13,           2,
    13,    "\\d+-?\\d+", "Bitte geben Sie im Feld '$Feld$' eine maximal 13-stellige Rufnummer ein.",
    false, false};
inline constexpr FormatVordefiniertDef kEmail{-1, 128, "EMail"};

// The states offered for a foreign address; any other text of at most 50 characters passes.
inline constexpr const char* kStaatenWerte[] = {
    "Afghanistan",
    "Ägypten",
    "Albanien",
    "Algerien",
    "Andorra",
    "Angola",
    "Antigua und Barbuda",
    "Äquatorialguinea",
    "Argentinien",
    "Armenien",
    "Aserbaidschan",
    "Äthiopien",
    "Australien",
    "Bahamas",
    "Bahrain",
    "Bangladesch",
    "Barbados",
    "Belgien",
    "Belize",
    "Benin",
    "Bhutan",
    "Bolivien",
    "Bosnien und Herzegowina",
    "Botsuana",
    "Brasilien",
    "Brunei Darussalam",
    "Bulgarien",
    "Burkina Faso",
    "Burundi",
    "Chile",
    "China",
    "Cookinseln",
    "Costa Rica",
    "Cote d'Ivoire",
    "Dänemark",
    "Deutschland",
    "Dominica",
    "Dominikanische Republik",
    "Dschibuti",
    "Ecuador",
    "El Salvador",
    "Eritrea",
    "Estland",
    "Eswatini",
    "Fidschi",
    "Finnland",
    "Frankreich",
    "Gabun",
    "Gambia",
    "Georgien",
    "Ghana",
    "Grenada",
    "Griechenland",
    "Guatemala",
    "Guinea",
    "Guinea-Bissau",
    "Guyana",
    "Haiti",
    "Honduras",
    "Indien",
    "Indonesien",
    "Irak",
    "Iran",
    "Irland",
    "Island",
    "Israel",
    "Italien",
    "Jamaika",
    "Japan",
    "Jemen",
    "Jordanien",
    "Kambodscha",
    "Kamerun",
    "Kanada",
    "Kap Verde",
    "Kasachstan",
    "Katar",
    "Kenia",
    "Kirgisistan",
    "Kiribati",
    "Kolumbien",
    "Komoren",
    "Kongo",
    "Kongo, Demokratische Republik",
    "Korea, Demokratische Volksrepublik",
    "Korea, Republik",
    "Kosovo",
    "Kroatien",
    "Kuba",
    "Kuwait",
    "Laos",
    "Lesotho",
    "Lettland",
    "Libanon",
    "Liberia",
    "Libyen",
    "Liechtenstein",
    "Litauen",
    "Luxemburg",
    "Madagaskar",
    "Malawi",
    "Malaysia",
    "Malediven",
    "Mali",
    "Malta",
    "Marokko",
    "Marshallinseln",
    "Mauretanien",
    "Mauritius",
    "Mexiko",
    "Föderierte Staaten von Mikronesien",
    "Moldau",
    "Monaco",
    "Mongolei",
    "Montenegro",
    "Mosambik",
    "Myanmar",
    "Namibia",
    "Nauru",
    "Nepal",
    "Neuseeland",
    "Nicaragua",
    "Niederlande",
    "Niger",
    "Nigeria",
    "Niue",
    "Nordmazedonien",
    "Norwegen",
    "Oman",
    "Österreich",
    "Pakistan",
    "Palau",
    "Panama",
    "Papua-Neuguinea",
    "Paraguay",
    "Peru",
    "Philippinen",
    "Polen",
    "Portugal",
    "Ruanda",
    "Rumänien",
    "Russische Föderation",
    "Salomonen",
    "Sambia",
    "Samoa",
    "San Marino",
    "Sao Tome und Principe",
    "Saudi-Arabien",
    "Schweden",
    "Schweiz",
    "Senegal",
    "Serbien",
    "Seychellen",
    "Sierra Leone",
    "Simbabwe",
    "Singapur",
    "Slowakei",
    "Slowenien",
    "Somalia",
    "Spanien",
    "Sri Lanka",
    "St. Kitts und Nevis",
    "St. Lucia",
    "St. Vincent und die Grenadinen",
    "Südafrika",
    "Sudan",
    "Südsudan",
    "Surinam",
    "Syrien",
    "Tadschikistan",
    "Tansania",
    "Thailand",
    "Timor-Leste",
    "Togo",
    "Tonga",
    "Trinidad und Tobago",
    "Tschad",
    "Tschechische Republik",
    "Tunesien",
    "Türkei",
    "Turkmenistan",
    "Tuvalu",
    "Uganda",
    "Ukraine",
    "Ungarn",
    "Uruguay",
    "USA",
    "Usbekistan",
    "Vanuatu",
    "Vatikanstadt",
    "Venezuela",
    "Vereinigte Arabische Emirate",
    "Vereinigtes Königreich",
    "Vietnam",
    "Weißrussland",
    "Zentralafrikanische Republik",
    "Zypern",
    nullptr,
};
inline constexpr FormatOffeneEnumerationDef kStaaten{50, kStaatenWerte};

// --- The attachments part ---

inline constexpr FormatJaNeinDef kRueckmeldungGewuenscht{"true", "false"};
// Not read: the formal check takes "X" in its place.
inline constexpr FormatStringDef kSchluesselRueckmeldung{-1, 99999, 1, 99999, "", "", true, true};
inline constexpr FormatStringDef kOrdnungsbegriff{1, 200, 1, 200, "", "", false, false};
inline constexpr FormatStringDef kDateibezeichnung{
    1,
    50,
    1,
    50,
    "[ -~¡-£¥-¥§-§ª-¬®-³µ-µ¹-»¿-ÿŒ-œŠ-šŸ-ŸŽ-ž€-€]+",
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    false,
    false};
inline constexpr FormatStringDef kDateityp{-1, 99999, 1, 99999, "", "", false, false};
// Not read: the formal check takes "X" in its place.
inline constexpr FormatStringDef kDateiinhalt{-1, 10, 1, 10, "", "", true, true};
inline constexpr FormatZahlDef kDateigroesse{false, false, false, -1,    0,  0, -1,
                                             1,     -1,    15,    false, "", ""};

// --- B77 classes of address and telephone fields: one entry each, then the end entry ---

#define LM_B77_ANNOTATION(name, wert) \
  inline constexpr AnnotationDef name[] = {{"B77_TDG_TDH", wert}, {nullptr, nullptr}};
LM_B77_ANNOTATION(kB77StreetDe, "STREET_DE")
LM_B77_ANNOTATION(kB77StreetNumber, "STREET_NUMBER")
LM_B77_ANNOTATION(kB77StreetNumberAddition, "STREET_NUMBER_ADDITION")
LM_B77_ANNOTATION(kB77AddressAddition, "ADDRESS_ADDITION")
LM_B77_ANNOTATION(kB77ZipcodeDe, "ZIPCODE_DE")
LM_B77_ANNOTATION(kB77CityDe, "CITY_DE")
LM_B77_ANNOTATION(kB77StreetInt, "STREET_INT")
LM_B77_ANNOTATION(kB77ZipcodeInt, "ZIPCODE_INT")
LM_B77_ANNOTATION(kB77CityInt, "CITY_INT")
LM_B77_ANNOTATION(kB77Country, "COUNTRY")
LM_B77_ANNOTATION(kB77PhoneInt, "PHONE_INT")
LM_B77_ANNOTATION(kB77PhoneArea, "PHONE_AREA")
LM_B77_ANNOTATION(kB77PhoneLocal, "PHONE_LOCAL")
LM_B77_ANNOTATION(kB77Phone, "PHONE")
LM_B77_ANNOTATION(kB77Salutation, "SALUTATION")
LM_B77_ANNOTATION(kB77Firstname, "FIRSTNAME")
LM_B77_ANNOTATION(kB77Lastname, "LASTNAME")
LM_B77_ANNOTATION(kB77CompanyName, "COMPANY_NAME")
#undef LM_B77_ANNOTATION

}  // namespace vopa::generated::shared_formats
