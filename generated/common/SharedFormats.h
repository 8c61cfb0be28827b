/*
 * Holds the compile-time data that field tables refer to: format records, the text lists some of
 * them point into, and annotation lists. Nothing here runs a check; the records only carry
 * numbers, patterns and messages to the code that does. A list has to be declared before the
 * record that names it. LM_ATTACHMENT_FIELDS strings nine rows together for use inside an
 * initializer list: with first = 40 it numbers them 40 to 48, evaluates its argument nine times
 * and ends without a comma. MetaTableBuilders.h is not included here, so the place that expands
 * the macro has to bring in the builders itself.
 */
#pragma once

#include "kalvorrules/base/AnnotationDef.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"

// The format parameter records and annotation lists that the datasets' field tables share: the
// names, addresses, telephone numbers, the reply request and the attachments are alike in every
// dataset, and so are amounts, counts and the country list. Inline, so every table points at the
// one record.
namespace vopa::generated::shared {

// Names and addresses.
inline constexpr kalvorrules_54_0::FormatStringDef kText72{-1, 72, 1, 72, "", "", false, false};
// The values are filled in by position, so two neighbouring numbers or flags put in the wrong
// order still compile. In the string records here the second and fourth numbers agree (120 and 120
// in this one), so a changed limit has to be entered in both places.
inline constexpr kalvorrules_54_0::FormatStringDef kText120{-1, 120, 1, 120, "", "", false, false};
// The pattern takes digits alone: "12" fits, "12a" does not, so a letter after the number cannot
// be kept in a field with this format. Leading zeros pass the pattern, as in "007". The token
// $Feld$ is plain text here and nothing in this header replaces it, so its spelling has to stay
// the same in every message that uses it.
inline constexpr kalvorrules_54_0::FormatStringDef kHausNr{
    -1, 4, 1, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};
inline constexpr kalvorrules_54_0::FormatStringDef kHausNrZu{-1, 20, 1, 20, "", "", false, false};
inline constexpr kalvorrules_54_0::FormatStringDef kAdressErg{-1, 46, 1, 46, "", "", false, false};
// Two alternatives together take five digits but shut out a leading "00". "01067" fits the first
// (a zero, then 1 to 9, then three digits) and "20095" the second (1 to 9, then four digits).
// "00123" fits neither, because the first alternative wants a nonzero second digit and the second
// a nonzero first one.
inline constexpr kalvorrules_54_0::FormatStringDef kPlzInland{
    5,
    5,
    5,
    5,
    "([0]{1}[1-9]{1}[0-9]{3})|([1-9]{1}[0-9]{4})",
    "Das Feld '$Feld$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es sind nur die "
    "Ziffern (0-9) für die einzelnen Stellen der Postleitzahl erlaubt.",
    false,
    false};
// \D* rules out digits and nothing else: "Bad Homburg v.d.H." fits, "Halle 2" does not. The star
// also lets the pattern match an empty text, so the pattern alone does not make the field
// mandatory. Unlike the neighbouring messages, this one has no $Feld$ token and reads the same for
// every field that uses the record.
inline constexpr kalvorrules_54_0::FormatStringDef kOrtInland{
    -1, 72, 1, 72, "\\D*", "Der inländische Ortsname darf keine Ziffern enthalten.", false, false};
inline constexpr kalvorrules_54_0::FormatStringDef kAuslPlz{-1, 12, 1, 12, "", "", false, false};

// Telephone and fax.
inline constexpr kalvorrules_54_0::FormatStringDef kIntVorw{
    -1,
    7,
    2,
    7,
    "(00|\\+)\\d+",
    "Bitte geben Sie eine gültige internationale Vorwahl beginnend mit \"00\" oder \"+\" im Feld "
    "'$Feld$' ein.",
    false,
    false};
// One or more digits, with no demand for a leading zero: "040" and "40" both match. The
// international prefix above is stricter, since it has to begin with "00" or "+" and go on with at
// least one digit, so "+49" and "0049" match there but a bare "00" does not.
inline constexpr kalvorrules_54_0::FormatStringDef kNatVorw{
    -1,    10,     1,
    10,    "\\d+", "Bitte geben Sie eine gültige nationale Vorwahl im Feld '$Feld$' ein.",
    false, false};
// Digits on both sides of at most one hyphen. "1234-56" and "123456" match; "-12", "12-" and
// "1-2-3" do not. As both digit groups need a character, a single digit such as "5" fails too,
// which agrees with the 2 among the numbers. The pattern sets no upper length, so the 13 named in
// the message rests on the record's numbers, and the two have to be changed together.
inline constexpr kalvorrules_54_0::FormatStringDef kRufNr{
    -1,    13,           2,
    13,    "\\d+-?\\d+", "Bitte geben Sie im Feld '$Feld$' eine maximal 13-stellige Rufnummer ein.",
    false, false};
inline constexpr kalvorrules_54_0::FormatStringDef kFaxNummer{-1, 100, 1,     100,
                                                              "", "",  false, false};

// The reply request and the attachments.
inline constexpr kalvorrules_54_0::FormatStringDef kSchluesselRueckmeldung{-1, 99999, 1,    99999,
                                                                           "", "",    true, true};
// Used by two rows of LM_ATTACHMENT_FIELDS, OrdnungsbegriffRueckmeldung and
// OrdnungsbegriffDruckRueckmeldung, so a change here alters both fields at once.
inline constexpr kalvorrules_54_0::FormatStringDef kOrdnungsbegriff{1,  200, 1,     200,
                                                                    "", "",  false, false};
// One or more characters from a list of ranges. The range from space to ~ is printable ASCII, so
// "Rechnung 1.pdf" matches while a tab or line break does not; ¿ to ÿ brings in the umlauts and ß,
// and € is listed singly. Gaps between the ranges are deliberate exclusions in effect: ¤, ¦ and ½,
// for example, do not match. The ranges make sense only if pattern and text are compared character
// by character; taken as single UTF-8 bytes they would describe a different set.
inline constexpr kalvorrules_54_0::FormatStringDef kDateibezeichnung{
    1,
    50,
    1,
    50,
    "[ -~¡-£¥-¥§-§ª-¬®-³µ-µ¹-»¿-ÿŒ-œŠ-šŸ-ŸŽ-ž€-€]+",
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    false,
    false};
// The same four numbers as kSchluesselRueckmeldung but with both closing flags false, so the two
// records are not interchangeable.
inline constexpr kalvorrules_54_0::FormatStringDef kDateityp{-1, 99999, 1,     99999,
                                                             "", "",    false, false};
// This record and kSchluesselRueckmeldung are the only string records here with both closing flags
// true. Neither is a fit starting point for an ordinary text field.
inline constexpr kalvorrules_54_0::FormatStringDef kDateiinhalt{-1, 10, 1, 10, "", "", true, true};
// The two texts are the lower-case English words, although the type is named for the German ones;
// a rule comparing the raw value has to use the same spelling.
inline constexpr kalvorrules_54_0::FormatJaNeinDef kRueckmeldungGewuenscht{"true", "false"};
// Differs from kCount below only in the second flag, false here and true there. A change meant for
// whole numbers in general has to be made in both records.
inline constexpr kalvorrules_54_0::FormatZahlDef kDateigroesse{false, false, false, -1, 0, 0, -1, 1,
                                                               -1,    15,    false, "", ""};

// Amounts with cents, counts, a year, a date.
inline constexpr kalvorrules_54_0::FormatZahlDef kGeldBetragMitCent{
    false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// Departs from the money record above in five places: 12, 2, 2, 4 and true there stand against -1,
// 0, 0, 1 and false here.
inline constexpr kalvorrules_54_0::FormatZahlDef kCount{false, true, false, -1,    0,  0, -1,
                                                        1,     -1,   15,    false, "", ""};
// A year is a date format cut down to its year part, not a number format, so it shares its type
// and its other two values with kDate. In the patterns, capital MM is the month.
inline constexpr kalvorrules_54_0::FormatDatumDef kYear{"yyyy", true, 0};
// Day, month and year, from 1900 on.
inline constexpr kalvorrules_54_0::FormatDatumDef kDate{"dd.MM.yyyy", true, 0};

// Predefined types.
inline constexpr kalvorrules_54_0::FormatVordefiniertDef kSteuernummer{13, 13, "Steuernummer"};
// Unlike the tax number (13, 13) and kIdNr (11, 11), which give one number twice, this record has
// -1 in front of its 128.
inline constexpr kalvorrules_54_0::FormatVordefiniertDef kEMail{-1, 128, "EMail"};
inline constexpr kalvorrules_54_0::FormatVordefiniertDef kIdNr{11, 11, "IDNr"};

// The salutation of a person who may be a firm.
inline constexpr const char* kSalutationValues[] = {"5", "2", "1", "3", nullptr};
// Paired with kSalutationValues by position: "5" is Firma, "2" Frau, "1" Herr and "3" Keine
// Anrede. The order follows the display texts, not the codes, so a new entry has to go in at the
// same index in both lists. The closing nullptr marks the end, since the record receives no count.
inline constexpr const char* kSalutationDisplayValues[] = {"Firma", "Frau", "Herr", "Keine Anrede",
                                                           nullptr};
// Codes come first and display texts second. Both lists have the same element type and length, so
// the compiler gives no help if they are swapped.
inline constexpr kalvorrules_54_0::FormatEnumerationDef kSalutation{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kSalutationValues,
    kSalutationDisplayValues,
    nullptr,
    nullptr,
    ""};

// The states of a foreign address; other names are accepted.
inline constexpr const char* kCountryNames[] = {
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
};
// kCountryNames has no closing nullptr, unlike the enumeration lists, so it must not be walked
// until a null is found. Nor is it in byte order: "Ägypten" stands right after "Afghanistan", and
// "Föderierte Staaten von Mikronesien" is filed between "Mexiko" and "Moldau". A binary search
// over it would miss entries.
inline constexpr kalvorrules_54_0::FormatOffeneEnumerationDef kCountry{50, kCountryNames};

// The Hamburg tax office and its test office.
inline constexpr const char* kTaxOfficeHamburgValues[] = {"2210", nullptr};
inline constexpr const char* kTaxOfficeHamburgDisplayValues[] = {"Hamburg", nullptr};
// Holds "2210" alone; the test office's "2293" is not among its values. A field that has to take
// both needs a list of its own, as neither record includes the other.
inline constexpr kalvorrules_54_0::FormatEnumerationDef kTaxOfficeHamburg{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kTaxOfficeHamburgValues,
    kTaxOfficeHamburgDisplayValues,
    nullptr,
    nullptr,
    ""};
// Kept apart from the list above so that a field table has to name the test office expressly
// before "2293" counts as a listed value.
inline constexpr const char* kTestTaxOfficeHamburgValues[] = {"2293", nullptr};
inline constexpr const char* kTestTaxOfficeHamburgDisplayValues[] = {"Testfinanzamt Hamburg",
                                                                     nullptr};
inline constexpr kalvorrules_54_0::FormatEnumerationDef kTestTaxOfficeHamburg{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kTestTaxOfficeHamburgValues,
    kTestTaxOfficeHamburgDisplayValues,
    nullptr,
    nullptr,
    ""};

// Annotation lists, one per value of "B77_TDG_TDH".
inline constexpr kalvorrules_54_0::AnnotationDef kB77StreetDe[] = {{"B77_TDG_TDH", "STREET_DE"},
                                                                   {nullptr, nullptr}};
// Like the other annotation lists, one name and value pair followed by a pair of nulls that ends
// the list. A further annotation goes before that pair; behind it, a reader that stops at the null
// name would not see it.
inline constexpr kalvorrules_54_0::AnnotationDef kB77StreetNumber[] = {
    {"B77_TDG_TDH", "STREET_NUMBER"}, {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77StreetNumberAddition[] = {
    {"B77_TDG_TDH", "STREET_NUMBER_ADDITION"}, {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77AddressAddition[] = {
    {"B77_TDG_TDH", "ADDRESS_ADDITION"}, {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77ZipcodeDe[] = {{"B77_TDG_TDH", "ZIPCODE_DE"},
                                                                    {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77CityDe[] = {{"B77_TDG_TDH", "CITY_DE"},
                                                                 {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77PhoneInt[] = {{"B77_TDG_TDH", "PHONE_INT"},
                                                                   {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77PhoneArea[] = {{"B77_TDG_TDH", "PHONE_AREA"},
                                                                    {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77PhoneLocal[] = {{"B77_TDG_TDH", "PHONE_LOCAL"},
                                                                     {nullptr, nullptr}};
// A value of its own beside PHONE_INT, PHONE_AREA and PHONE_LOCAL; this list does not include
// those three.
inline constexpr kalvorrules_54_0::AnnotationDef kB77Phone[] = {{"B77_TDG_TDH", "PHONE"},
                                                                {nullptr, nullptr}};
// Street, postcode and city have one list ending in _INT and another ending in _DE, while house
// number and address addition have a single list without such an ending.
inline constexpr kalvorrules_54_0::AnnotationDef kB77StreetInt[] = {{"B77_TDG_TDH", "STREET_INT"},
                                                                    {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77ZipcodeInt[] = {{"B77_TDG_TDH", "ZIPCODE_INT"},
                                                                     {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77CityInt[] = {{"B77_TDG_TDH", "CITY_INT"},
                                                                  {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77Country[] = {{"B77_TDG_TDH", "COUNTRY"},
                                                                  {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77Salutation[] = {{"B77_TDG_TDH", "SALUTATION"},
                                                                     {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77Firstname[] = {{"B77_TDG_TDH", "FIRSTNAME"},
                                                                    {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77Lastname[] = {{"B77_TDG_TDH", "LASTNAME"},
                                                                   {nullptr, nullptr}};
inline constexpr kalvorrules_54_0::AnnotationDef kB77CompanyName[] = {
    {"B77_TDG_TDH", "COMPANY_NAME"}, {nullptr, nullptr}};

}  // namespace vopa::generated::shared

// The nine fields of the attachments part, the same in every dataset, numbered from `first` in
// record order; they close a dataset's field table (MetaTableBuilders.h gives the builders).
#define LM_ATTACHMENT_FIELDS(first)                                                                \
  ::vopa::generated::explizitPflicht(::vopa::generated::feld(                                      \
      (first), "RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", \
      ::vopa::generated::shared::kRueckmeldungGewuenscht, "")),                                    \
      ::vopa::generated::feld((first) + 1, "EmailRueckmeldung",                                    \
                              "/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung",                 \
                              ::vopa::generated::shared::kEMail, ""),                              \
      ::vopa::generated::feld((first) + 2, "SchluesselRueckmeldung",                               \
                              "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung",            \
                              ::vopa::generated::shared::kSchluesselRueckmeldung, ""),             \
      ::vopa::generated::feld((first) + 3, "OrdnungsbegriffRueckmeldung",                          \
                              "/Anhaenge/Anhaenge/Rueckmeldung/OrdnungsbegriffRueckmeldung",       \
                              ::vopa::generated::shared::kOrdnungsbegriff, ""),                    \
      ::vopa::generated::feld((first) + 4, "OrdnungsbegriffDruckRueckmeldung",                     \
                              "/Anhaenge/Anhaenge/Rueckmeldung/OrdnungsbegriffDruckRueckmeldung",  \
                              ::vopa::generated::shared::kOrdnungsbegriff, ""),                    \
      ::vopa::generated::transientFeld(                                                            \
          ::vopa::generated::feld((first) + 5, "Dateigroesse",                                     \
                                  "/Anhaenge/Anhaenge/Anhang/Dateigroesse",                        \
                                  ::vopa::generated::shared::kDateigroesse, ""),                   \
          "P"),                                                                                    \
      ::vopa::generated::indexFeld(::vopa::generated::explizitPflicht(::vopa::generated::feld(     \
          (first) + 6, "Dateibezeichnung", "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung",           \
          ::vopa::generated::shared::kDateibezeichnung, ""))),                                     \
      ::vopa::generated::explizitPflicht(::vopa::generated::feld(                                  \
          (first) + 7, "Dateityp", "/Anhaenge/Anhaenge/Anhang/Dateityp",                           \
          ::vopa::generated::shared::kDateityp, "")),                                              \
      ::vopa::generated::feld((first) + 8, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", \
                              ::vopa::generated::shared::kDateiinhalt, "")
