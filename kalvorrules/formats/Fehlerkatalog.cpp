/*
 * Holds the catalogue of formal error texts as a constant table and delivers it in two shapes:
 * buildFehlerkatalog writes it as a JSON document, while fillFehlertexte loads it straight into
 * the two lookup maps of Fehlertexte. parseFehlerkatalog fills the same maps from such a document.
 * Both fillers first clear the maps, then pass the entries one by one through addEintrag, which
 * checks the ids, and finally compare the number of runtime entries with the expected one. A
 * failed check surfaces as std::runtime_error with a common prefix and can leave the maps half
 * filled, so they are usable only after a normal return.
 */
#include "kalvorrules/formats/Fehlerkatalog.h"

#include <boost/optional.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/formats/IFeldtypVordefiniertFehlerIds.h"
#include "kalvorrules/formats/Platzhalter.h"

namespace kalvorrules_54_0 {

namespace {

using F = IFormaleFehlerConstants;
using V = IFeldtypVordefiniertFehlerIds;

// Decides which id member an entry gets in the document and which map receives its text. Runtime
// goes to runtimeFehler by id alone, Vordefiniert to vordefinierteFehler by error key and id, and
// Keine reaches no map at all: such an entry appears in the document only.
enum class IdArt { Runtime, Vordefiniert, Keine };

// One row of the table, kept as plain pointers to literals so that the whole table can be
// constexpr and needs no construction at start-up. The strings are copied only when the document
// or the maps are built.
struct KatalogEintrag {
  // Must agree with the class the id constant is taken from: F constants belong to Runtime and V
  // constants to Vordefiniert. Both are plain integers here, so a mix-up would compile and file
  // the text in the wrong map.
  IdArt art;
  // A Runtime id must be unique in the whole table, a Vordefiniert id only under its error key; a
  // repeated one makes the fill throw. An id equal to KEIN_FEHLER would be of no use, since the
  // lookup answers that value with an empty text before it reads the maps.
  std::int32_t id;        // ignored for IdArt::Keine
  // Goes into the document only; neither filler reads it. The rows with null are those of checks
  // that are not tied to one field type, such as form numbers, lines, USB, context indices or
  // mandatory fields.
  const char* fieldtype;  // null writes JSON null
  // For a Vordefiniert row this is the first half of the lookup key and must match the text of the
  // FehlerKeys constant exactly. For a Runtime row it only informs the reader of the document,
  // because runtimeFehler is keyed by id; that is why many variants can leave it empty.
  const char* errorKey;
  // An explanation for readers of the document. It is not part of the message a user sees and is
  // not kept in the maps, so rewording it changes no lookup.
  const char* description;
  // The message itself, with placeholders still in the notation of the document, such as
  // $<FeldSchluessel>$ or <MaxLaenge>. The document carries it unchanged; the maps receive the
  // result of convertPlatzhalter.
  const char* errorText;
};

// Explains one placeholder of the error texts to readers of the document. The rows feed the
// "parameters" array and nothing else, so adding one here documents a placeholder but does not
// make anything replace it.
struct Parameter {
  // The placeholder as the texts spell it, including the angle brackets but without the dollar
  // signs that surround some of them.
  const char* name;
  // A description in words of what takes the placeholder's place, not the value itself.
  const char* replacement;
};

// The entries without an id only describe the keys and variants of the number formats and a
// few other cases; the parse skips them.
// clang-format off
constexpr KatalogEintrag kEintraege[] = {
    {IdArt::Keine, 0, "Zahl", "zahlHatUngueltigeZeichen",
     "Key of variants 1 to 5: the value holds a character that is not allowed",
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Zahl", "zahlOhneDezimalTrenner",
     "Key of variants 1 to 5: the decimal separator is missing",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Zahl", "zahlFalscheAnzahlNachkommastellen",
     "Key of variants 1 to 5: wrong number of decimal places",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Zahl", "",
     "Variant of stelligkeitZuLang: more than 15 digits in total",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Runtime, F::ZAHL_NUR_GANZZAHLIG, "Zahl", "",
     "invalid character, missing separator or wrong number of decimal places; format without decimal places",
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {IdArt::Runtime, F::ZAHL_FESTE_NACHKOMMASTELLEN, "Zahl", "",
     "same cases; fixed number of decimal places, no sign",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_FESTE_NACHKOMMASTELLEN_MIT_VORZEICHEN, "Zahl", "",
     "same cases; fixed number of decimal places, sign allowed",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_VARIABLE_NACHKOMMASTELLEN, "Zahl", "",
     "same cases; variable number of decimal places (from and to given)",
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl mit <AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_UNGUELTIGE_ZEICHEN, "Zahl", "",
     "same cases; a blank or a character other than the decimal separator",
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_STELLIGKEIT_ZU_LANG, "Zahl", "stelligkeitZuLang",
     "digits before and after the separator together exceed MaxLaenge or 15",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Runtime, F::ZAHL_MIT_VORZEICHEN, "Zahl", "zahlMitVorzeichen",
     "sign on a number defined without sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Keine, 0, "Zahl", "zahlMitPlus",
     "Key of variant 8: plus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::ZAHL_MIT_PLUS, "Zahl", "",
     "plus sign on a number that may carry a minus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::ZAHL_HAT_DEZIMALTRENNER, "Zahl", "zahlHatDezimalTrenner",
     "decimal separator on a number defined without one",
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {IdArt::Keine, 0, "Zahl", "",
     "Variant of zahlNullEnthaeltVorzeichen: zero with a plus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::ZAHL_NULL_ENTHAELT_VORZEICHEN, "Zahl", "zahlNullEnthaeltVorzeichen",
     "zero with a sign; only where zero is allowed (otherwise the zero errors 15 and 16)",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Keine, 0, "Zahl", "zahlZuvieleVorkommastellen",
     "Key of variants 11 to 14: too many digits before the separator",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZUVIELE_VORKOMMASTELLEN, "Zahl", "",
     "too many digits before the separator; with decimal places, no sign",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZUVIELE_VORKOMMASTELLEN_MIT_VORZEICHEN, "Zahl", "",
     "too many digits before the separator; with decimal places, minus sign only",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZUVIELE_STELLEN, "Zahl", "",
     "too many digits; without decimal places, no sign",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZUVIELE_STELLEN_MIT_VORZEICHEN, "Zahl", "",
     "too many digits; without decimal places, minus sign only",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Keine, 0, "Zahl", "zahlIstNull",
     "Key of variants 15 and 16: zero on a number defined without zero",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {IdArt::Runtime, F::ZAHL_IST_NULL, "Zahl", "",
     "zero on a number defined without zero; no sign",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {IdArt::Runtime, F::ZAHL_IST_NULL_MIT_VORZEICHEN, "Zahl", "",
     "zero on a number defined without zero; minus sign only",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {IdArt::Keine, 0, "Zahl", "",
     "Variant of zahlHatFuehrendeNullen: leading zeros after a minus sign",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_HAT_FUEHRENDE_NULLEN, "Zahl", "zahlHatFuehrendeNullen",
     "leading zeros on a number defined without them",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Runtime, F::ZAHL_ZU_KURZ, "Zahl", "zahlZuKurz",
     "shorter than MinLaenge",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZU_LANG, "Zahl", "zahlZuLang",
     "longer than MaxLaenge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::ZAHL_ZU_KLEIN, "Zahl", "zahlZuKlein",
     "below the minimum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Runtime, F::ZAHL_ZU_GROSS, "Zahl", "zahlZuGross",
     "above the maximum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlHatUngueltigeZeichen",
     "Key of variants 22 and 23: invalid character",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlHatDezimalTrenner",
     "Key of variants 22 and 23: decimal separator",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlOhneDezimalTrenner",
     "Key of variants 22 and 23: reported like an invalid character",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlFalscheAnzahlNachkommastellen",
     "Key of variants 22 and 23: decimal places given",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "",
     "Variant of stelligkeitZuLang: more than 15 digits in total",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_UNGUELTIGE_ZEICHEN, "Geldbetrag ohne Cent", "",
     "invalid character or decimal separator; no sign",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_UNGUELTIGE_ZEICHEN_MIT_VORZEICHEN, "Geldbetrag ohne Cent", "",
     "invalid character or decimal separator; minus sign only",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_MIT_VORZEICHEN, "Geldbetrag ohne Cent", "zahlMitVorzeichen",
     "sign on an amount defined without sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlMitPlus",
     "Key of variant 25: plus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_MIT_PLUS, "Geldbetrag ohne Cent", "",
     "plus sign on an amount that may carry a minus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_NULL_ENTHAELT_VORZEICHEN, "Geldbetrag ohne Cent", "zahlNullEnthaeltVorzeichen",
     "zero with a sign; only where zero is allowed",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlZuvieleVorkommastellen",
     "Key of variants 27 and 28: too many digits",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZUVIELE_STELLEN, "Geldbetrag ohne Cent", "",
     "too many digits; no sign",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZUVIELE_STELLEN_MIT_VORZEICHEN, "Geldbetrag ohne Cent", "",
     "too many digits; minus sign only",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlIstNull",
     "Variant without number: zero on an amount defined without zero, no sign",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "zahlIstNull",
     "Variant without number: zero on an amount defined without zero, minus sign only",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_HAT_FUEHRENDE_NULLEN, "Geldbetrag ohne Cent", "zahlHatFuehrendeNullen",
     "leading zeros",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "",
     "Variant of zahlHatFuehrendeNullen: leading zeros after a minus sign",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZU_KURZ, "Geldbetrag ohne Cent", "zahlZuKurz",
     "shorter than MinLaenge",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZU_LANG, "Geldbetrag ohne Cent", "zahlZuLang",
     "longer than MaxLaenge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZU_KLEIN, "Geldbetrag ohne Cent", "zahlZuKlein",
     "below the minimum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Runtime, F::BETRAG_OHNE_CENT_ZU_GROSS, "Geldbetrag ohne Cent", "zahlZuGross",
     "above the maximum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlHatUngueltigeZeichen",
     "Key of variants 34 and 35: invalid character",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlOhneDezimalTrenner",
     "Key of variants 34 and 35: the decimal separator is missing",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlFalscheAnzahlNachkommastellen",
     "Key of variants 34 and 35: wrong number of decimal places",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "",
     "Variant of stelligkeitZuLang: more than 15 digits in total",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_FORMAT_FALSCH, "Geldbetrag mit Cent", "",
     "missing separator, wrong number of decimal places or invalid character; no sign",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_FORMAT_FALSCH_MIT_VORZEICHEN, "Geldbetrag mit Cent", "",
     "missing separator, wrong number of decimal places or invalid character; sign allowed",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder '-0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_MIT_VORZEICHEN, "Geldbetrag mit Cent", "zahlMitVorzeichen",
     "sign on an amount defined without sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlMitPlus",
     "Key of variant 37: plus sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_MIT_PLUS, "Geldbetrag mit Cent", "",
     "plus sign on an amount that may carry a sign",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_NULL_ENTHAELT_VORZEICHEN, "Geldbetrag mit Cent", "zahlNullEnthaeltVorzeichen",
     "zero with a sign; only where zero is allowed",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlZuvieleVorkommastellen",
     "Key of variants 39 and 40: too many digits before the separator",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZUVIELE_VORKOMMASTELLEN, "Geldbetrag mit Cent", "",
     "too many digits before the separator; no sign",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_VORZEICHEN, "Geldbetrag mit Cent", "",
     "too many digits before the separator; sign allowed",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlIstNull",
     "Variant without number: zero on an amount defined without zero, no sign",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "zahlIstNull",
     "Variant without number: zero on an amount defined without zero, minus sign only",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_HAT_FUEHRENDE_NULLEN, "Geldbetrag mit Cent", "zahlHatFuehrendeNullen",
     "leading zeros",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "",
     "Variant of zahlHatFuehrendeNullen: leading zeros after a minus sign",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZU_KURZ, "Geldbetrag mit Cent", "zahlZuKurz",
     "shorter than MinLaenge",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZU_LANG, "Geldbetrag mit Cent", "zahlZuLang",
     "longer than MaxLaenge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZU_KLEIN, "Geldbetrag mit Cent", "zahlZuKlein",
     "below the minimum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Runtime, F::BETRAG_MIT_CENT_ZU_GROSS, "Geldbetrag mit Cent", "zahlZuGross",
     "above the maximum value",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Runtime, F::STRING_ZU_KURZ, "String", "stringZuKurz",
     "text shorter than MinLaenge",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::STRING_ZU_LANG, "String", "stringZuLang",
     "text longer than MaxLaenge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Runtime, F::STRING_MIT_NEWLINE, "String", "stringMitNewline",
     "text holds a line break",
     "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {IdArt::Keine, 0, "String", "stringFalschesMuster",
     "The value does not match the field's pattern; the text comes from the field's own definition",
     "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
    {IdArt::Keine, 0, "NichtAbgeschlosseneEnumeration", "stringZuLang",
     "Free text of an open enumeration longer than MaxLaenge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Keine, 0, "NichtAbgeschlosseneEnumeration", "stringMitNewline",
     "Free text of an open enumeration holds a line break",
     "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {IdArt::Runtime, F::FELD_JA_NEIN_FALSCH, "JaNein", "feldJaNeinFalsch",
     "value other than the true or false value",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für Nein) eingetragen werden."},
    {IdArt::Runtime, F::FELD_JA_FALSCH, "Ja", "feldJaFalsch",
     "value other than the true value",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},
    {IdArt::Runtime, F::DATUM_FORMAT_FALSCH, "Datum", "datumFormatFalsch",
     "not a valid date",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein."},
    {IdArt::Runtime, F::DATUM_VOR_1583, "Datum", "datumFalsch",
     "date before 16 October 1583",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem 16.10.1583 erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {IdArt::Runtime, F::DATUM_VOR_1900, "Datum", "datumFalsch",
     "date before 1900; only where the field asks for the additional date check",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten nach dem Jahr 1900 erlaubt."},
    {IdArt::Runtime, F::DATUM_TAG_NICHT_IM_MONAT, "Datum", "datumFormatFalsch",
     "day does not exist in the month",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {IdArt::Runtime, F::DATUM_MONAT_UNGUELTIG, "Datum", "datumFormatFalsch",
     "month invalid",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {IdArt::Runtime, F::DATUM_KEIN_SCHALTJAHR, "Datum", "datumFormatFalsch",
     "29 February outside a leap year",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {IdArt::Runtime, F::DATUM_MONAT_00_NICHT_ERLAUBT, "Datum", "datumFalsch",
     "TagOptional: month given as 00",
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {IdArt::Runtime, F::DATUM_MONAT_0_NICHT_ERLAUBT, "Datum", "datumFalsch",
     "TagOptional: month given as 0",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {IdArt::Runtime, F::DATUM_JAHR_0000_NICHT_ERLAUBT, "Datum", "datumFalsch",
     "TagOptional or MonatOptional: year given as 0000",
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {IdArt::Runtime, F::DATUM_MONAT_00_TAG_NICHT_00, "Datum", "datumFalsch",
     "MonatOptional or JahrOptional: month 00 but day not 00",
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."},
    {IdArt::Runtime, F::DATUM_MONAT_0_TAG_BEKANNT, "Datum", "datumFalsch",
     "MonatOptional or JahrOptional: month 0, day known",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {IdArt::Runtime, F::DATUM_JAHR_0000_TAG_MONAT_NICHT_00, "Datum", "datumFalsch",
     "JahrOptional: year 0000 but day or month not 00",
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden."},
    {IdArt::Runtime, F::DATUM_MONAT_0_STATT_GENAU_ODER_00, "Datum", "datumFalsch",
     "MonatOptional or JahrOptional: month 0, day 00",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss."},
    {IdArt::Runtime, F::DATUM_TAG_0_STATT_GENAU_ODER_00, "Datum", "datumFalsch",
     "TagOptional, MonatOptional or JahrOptional: day given as 0",
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss."},
    {IdArt::Runtime, F::DATUM_TAG_0_STATT_00, "Datum", "datumFalsch",
     "MonatOptional or JahrOptional: day 0 where 00 is required (month not given)",
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {IdArt::Runtime, F::DATUM_MONAT_0_STATT_00, "Datum", "datumFalsch",
     "JahrOptional: month 0 where 00 is required (year 0000)",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {IdArt::Runtime, F::DATUMBEREICH_FORMAT_FALSCH, "DatumBereich", "datumBereichFormatFalsch",
     "value does not match the range format",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {IdArt::Runtime, F::DATUMBEREICH_ENDE_VOR_ANFANG, "DatumBereich", "datumBereichNichtGueltig",
     "end before start",
     "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Runtime, F::DATUMBEREICH_VOR_1583, "DatumBereich", "datumBereichDatumFalsch",
     "a date of the range before 16 October 1583",
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Runtime, F::DATUMBEREICH_VOR_1900, "DatumBereich", "datumBereichDatumFalsch",
     "a date of the range before 1900; only with the additional date check",
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Runtime, F::DATUMBEREICH_START_TAG_NICHT_IM_MONAT, "DatumBereich", "datumBereichFormatFalsch",
     "start date: day does not exist in the month",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: '<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {IdArt::Runtime, F::DATUMBEREICH_START_MONAT_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "start date: month invalid",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: '<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {IdArt::Runtime, F::DATUMBEREICH_START_KEIN_SCHALTJAHR, "DatumBereich", "datumBereichFormatFalsch",
     "start date: 29 February outside a leap year",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: '<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {IdArt::Runtime, F::DATUMBEREICH_ENDE_TAG_NICHT_IM_MONAT, "DatumBereich", "datumBereichFormatFalsch",
     "end date: day does not exist in the month",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: '<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {IdArt::Runtime, F::DATUMBEREICH_ENDE_MONAT_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "end date: month invalid",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: '<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {IdArt::Runtime, F::DATUMBEREICH_ENDE_KEIN_SCHALTJAHR, "DatumBereich", "datumBereichFormatFalsch",
     "end date: 29 February outside a leap year",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: '<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {IdArt::Keine, 0, "DatumBereich", "datumBereichTrennerFehlt",
     "The range separator is missing; reported with the range format text",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {IdArt::Runtime, F::ZU_KLEINE_LFD_NUMMER, nullptr, "zuKleineLfdNummer",
     "form sequence number below 1",
     "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {IdArt::Runtime, F::ZU_GROSSE_LFD_NUMMER, nullptr, "zuGrosseLfdNummer",
     "form sequence number above the maximum of the field",
     "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende Nummer."},
    {IdArt::Runtime, F::ZU_KLEINE_ZEILE, nullptr, "zuKleineZeile",
     "line number below 1",
     "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {IdArt::Runtime, F::ZU_GROSSE_ZEILE, nullptr, "zuGrosseZeile",
     "line number above the highest line of the field",
     "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {IdArt::Runtime, F::ZU_KLEINER_USB, nullptr, "zuKleinerUsb",
     "USB below 1",
     "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {IdArt::Runtime, F::ZU_GROSSER_USB, nullptr, "zuGrosserUsb",
     "USB above the maximum of the field",
     "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {IdArt::Runtime, F::KEIN_USB_ANGEGEBEN, nullptr, "keinUsbAngegeben",
     "no USB for a field on a form with USB",
     "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {IdArt::Runtime, F::USB_ANGEGEBEN_BEI_MAX_USB_NULL, nullptr, "usbAngegebenBeiMaxUsbNull",
     "USB for a field on a form without USB",
     "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {IdArt::Runtime, F::FELD_LEER, nullptr, "feldLeer",
     "empty string as value",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {IdArt::Runtime, F::WERT_ZU_LANG, nullptr, "wertZuLang",
     "value longer than the allowed number of characters",
     "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {IdArt::Runtime, F::FUEHRENDES_BLANK, nullptr, "fuehrendesBlank",
     "leading blank",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {IdArt::Runtime, F::NACHFOLGENDES_BLANK, nullptr, "nachfolgendesBlank",
     "trailing blank",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {IdArt::Runtime, F::FELD_UNBEKANNT, nullptr, "feldUnbekannt",
     "field not defined for the dataset",
     "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."},
    {IdArt::Runtime, F::ZEICHEN_NICHT_IM_ZEICHENSATZ, nullptr, "ZeichenNichtImZeichensatz",
     "character outside the dataset's character set",
     "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {IdArt::Runtime, F::FALSCHE_ANZAHL_INDICES, nullptr, "falscheAnzahlIndices",
     "wrong number of context indices in the field identifier",
     "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber <AnzahlIndicesErwartet> Indices erwartet."},
    {IdArt::Runtime, F::ZU_KLEINE_KONTEXTNUMMER, nullptr, "zuKleineKontextnummer",
     "context index not above 0",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
    {IdArt::Runtime, F::ZU_GROSSE_KONTEXTNUMMER, nullptr, "zuGrosseKontextnummer",
     "context index above the maximum repetition",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber maximal <MaxKontextIndex> erlaubt."},
    {IdArt::Runtime, F::MANDATORY_FIELD, nullptr, "mandatoryField",
     "mandatory field missing",
     "'$<FeldName>$': Das Feld muss angegeben werden."},
    {IdArt::Runtime, F::UNIQUE_INDEX, nullptr, "uniqueIndex",
     "values of an index field not unique on their repetition level",
     "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {IdArt::Runtime, F::SOLITARY_INDEX, nullptr, "solitaryIndex",
     "index field given alone on its repetition level (not tested in every dataset)",
     "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der Angabe im Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {IdArt::Runtime, F::ENUMERATION_WERT_UNGUELTIG, "Enumeration", "stringFalschesMuster",
     "value not allowed by the field's pattern or enumeration",
     "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Email", "ungueltigeEmail",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': ungültige E-Mail-Adresse."},
    {IdArt::Vordefiniert, V::IDNR_TESTNUMMER, "IDNummer", "testIDNummer",
     "Error 705 of the IDNummer verifier",
     "Feld '$<FeldSchluessel>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "IDNummer", "ungueltigeIDNummer",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': Ungültige Identifikationsnummer."},
    {IdArt::Vordefiniert, V::IBAN_FORMAL_UNGUELTIG, "IBAN", "ungueltigeIBAN",
     "Error 601 of the IBAN verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {IdArt::Vordefiniert, V::IBAN_LAENDERCODE_UNGUELTIG, "IBAN", "ungueltigeIBAN",
     "Error 602 of the IBAN verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, V::IBAN_LANDESFORMAT_UNGUELTIG, "IBAN", "ungueltigeIBAN",
     "Error 603 of the IBAN verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {IdArt::Vordefiniert, V::IBAN_PRUEFZIFFER_UNGUELTIG, "IBAN", "ungueltigeIBAN",
     "Error 604 of the IBAN verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, V::BIC_FORMAL_UNGUELTIG, "BIC", "ungueltigeBIC",
     "Error 101 of the BIC verifier",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {IdArt::Vordefiniert, V::BIC_LAENDERCODE_UNGUELTIG, "BIC", "ungueltigeBIC",
     "Error 102 of the BIC verifier",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, V::BUFANR_FORMAL_UNGUELTIG, "Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer",
     "Error 201 of the Bundesfinanzamtsnummer verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {IdArt::Vordefiniert, V::BUFANR_UNGUELTIG, "Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer",
     "Error 202 of the Bundesfinanzamtsnummer verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Länderkürzel", "ungueltigesLaenderkuerzel",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im KALVOR-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, V::USTIDNR_FORMAL_UNGUELTIG, "UStIDNr", "ungueltigeUStIDNr",
     "Error 901 of the UStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {IdArt::Vordefiniert, V::USTIDNR_LAENGE_DE_UNGUELTIG, "UStIDNr", "ungueltigeUStIDNr",
     "Error 902 of the UStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {IdArt::Vordefiniert, V::USTIDNR_ZU_KURZ, "UStIDNr", "ungueltigeUStIDNr",
     "Error 903 of the UStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {IdArt::Vordefiniert, V::USTIDNR_ZU_LANG, "UStIDNr", "ungueltigeUStIDNr",
     "Error 904 of the UStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {IdArt::Vordefiniert, V::USTIDNR_UNGUELTIG, "UStIDNr", "ungueltigeUStIDNr",
     "Error 905 of the UStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Steuernummer", "ungueltigeSteuernummer",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer angegeben."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Bundesteuernummer", "ungueltigeBundessteuernummer",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {IdArt::Vordefiniert, V::DE_USTIDNR_FORMAL_UNGUELTIG, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr",
     "Error 1102 of the deutscheUStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {IdArt::Vordefiniert, V::DE_USTIDNR_LAENGE_UNGUELTIG, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr",
     "Error 1101 of the deutscheUStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {IdArt::Vordefiniert, V::DE_USTIDNR_UNGUELTIG, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr",
     "Error 1103 of the deutscheUStIDNr verifier",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Datum 'MM.JJ'", "ungueltigesDatumMMJJ",
     "Every id under this key",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Datum 'TT.MM.JJ'", "ungueltigesDatumTTMMJJ",
     "Every id under this key",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {IdArt::Vordefiniert, V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen",
     "Every id under this key",
     "Feld '$<FeldSchluessel>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {IdArt::Vordefiniert, V::WIDNR_FORMAL_UNGUELTIG, "WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer",
     "Error 1701 of the WirtschaftsIdentifikationsnummer verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE genau 9 Ziffern enthalten."},
    {IdArt::Vordefiniert, V::WIDNR_UNGUELTIG, "WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer",
     "Error 1702 of the WirtschaftsIdentifikationsnummer verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene Wirtschafts-Identifikationsnummer ist ungültig."},
    {IdArt::Vordefiniert, V::STRAFAZ_FORMAL_UNGUELTIG, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Error 1801 of the StrafAktenzeichen verifier",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {IdArt::Vordefiniert, V::STRAFAZ_PRUEFZIFFER_UNGUELTIG, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Error 1802 of the StrafAktenzeichen verifier",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {IdArt::Vordefiniert, V::STRAFAZ_FINANZAMT_UNGUELTIG, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Error 1803 of the StrafAktenzeichen verifier",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {IdArt::Vordefiniert, V::WIDNRU_FORMAL_UNGUELTIG, "WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU",
     "Error 1901 of the WirtschaftsIdentifikationsnummerU verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die 5-stellige Unterscheidungsnummer folgen."},
    {IdArt::Vordefiniert, V::WIDNRU_UNGUELTIG, "WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU",
     "Error 1902 of the WirtschaftsIdentifikationsnummerU verifier",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {IdArt::Vordefiniert, V::IBANINT_FORMAL_UNGUELTIG, "IBANinternational", "ungueltigeIBANinternational",
     "Error 2001 of the IBANinternational verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {IdArt::Vordefiniert, V::IBANINT_LANDESFORMAT_UNGUELTIG, "IBANinternational", "ungueltigeIBANinternational",
     "Error 2002 of the IBANinternational verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {IdArt::Vordefiniert, V::IBANINT_PRUEFZIFFER_UNGUELTIG, "IBANinternational", "ungueltigeIBANinternational",
     "Error 2003 of the IBANinternational verifier",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN (International) führt zu einer abweichenden Prüfziffer."},
};

// The placeholders in the order in which the document lists them. Some work together in one text:
// for a field with two decimal places and a comma as separator, '0<DezimalTrenner><Nullen>' stands
// for 0,00, because <Nullen> gives one zero per decimal place. <FeldName>.Wert is a row of its
// own, although it begins with the name of another one.
constexpr Parameter kParameter[] = {
    {"<FeldName>", "the field's name"},
    {"<FeldName>.Wert", "the field's value"},
    {"<KontextName>", "the context's name"},
    {"<FeldSchluessel>", "the field's name with its form sequence number, line and USB"},
    {"<FeldPfadname>", "the path name of the field: from the form down, the names of all enclosing containers after a leading slash, the field's name last, without indices"},
    {"<MaxLaenge>", "the maximum length"},
    {"<MinLaenge>", "the minimum length"},
    {"<MaxWert>", "the maximum value"},
    {"<MinWert>", "the minimum value"},
    {"<AnzahlIndicesErwartet>", "the number of indices expected"},
    {"<AnzahlIndicesAngegeben>", "the number of indices given"},
    {"<MaxKontextIndex>", "the context's maximum index"},
    {"<KontextIndexAngegeben>", "the index given for the context"},
    {"<FalschWert>", "the field's value for no"},
    {"<WahrWert>", "the field's value for yes"},
    {"<AnzahlNachkommastellen>", "the number of decimal places"},
    {"<AnzahlNachkommastellenBis>", "the maximum number of decimal places"},
    {"<AnzahlVorkommastellen>", "the maximum number of digits before the separator"},
    {"<Nullen>", "as many zeros as there are decimal places"},
    {"<NullWert>", "zero with the decimal places the field requires"},
    {"<Datumformat>", "the display format of the date"},
    {"<Datumsbereichsformat>", "the display format of the date range"},
    {"<Datumwert>", "the date value given"},
    {"<DatumwertTag>", "the day of the date value given"},
    {"<DatumwertMonat>", "the month of the date value given"},
    {"<DatumwertJahr>", "the year of the date value given"},
    {"<DezimalTrenner>", "the decimal separator in use"},
    {"<DezimalTrennerFalsch>", "the other separator, the one not in use"},
};
// clang-format on

// Appends to a string rather than a stream: the document is some 60 KB, written once per process.
void writeJsonText(std::string& out, const char* text) {
  // A null pointer becomes the bare word null, without quotes, and has to be caught before the
  // loop dereferences it. An empty text is a different case: it falls through to the code below
  // and gives a pair of quotes with nothing between them.
  if (text == nullptr) {
    out += "null";
    return;
  }
  out += '"';
  // Runs up to the terminating zero byte, so a text cannot itself contain one. The bytes are
  // handled singly, without regard to characters that take up several of them.
  for (const char* c = text; *c != '\0'; ++c) {
    // The cast matters for umlauts. Where char is signed, their bytes are negative and would pass
    // the test for values below 0x20, so they would be escaped as control characters; as unsigned
    // values they are 0x80 or more and are copied as they are.
    const auto byte = static_cast<unsigned char>(*c);
    // JSON requires a backslash before these two characters. Without it a quote inside a text
    // would end the string early, and a backslash would be read as the start of an escape
    // sequence.
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += *c;
    } else if (byte < 0x20) {
      char escaped[8];
      // JSON forbids raw control characters inside a string. The four-digit form covers all of
      // them alike, so the short forms such as \n need no special treatment; a JSON parser reads
      // both as the same character.
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      // Everything else is copied unchanged, including the bytes of umlauts, so the document has
      // the same encoding as the literals in the table.
      out += *c;
    }
  }
  out += '"';
}

// One entry per RuntimeFormalErrorEnum number, 1 to 97.
constexpr int kRuntimeFehlerAnzahl = 97;

// Writes one name and value pair of a JSON object. The caller supplies the text around it, which
// lets the same function produce both the indented lines of the error entries and the one-line
// objects of the parameters. With six blanks before, errorKey, zahlZuKurz and a comma with line
// feed after, the result is the indented line "errorKey": "zahlZuKurz", and its line end.
void writeMember(std::string& out, const char* before, const char* name, const char* value,
                 const char* after) {
  out += before;
  out += '"';
  // The name is copied without escaping, unlike the value. It must therefore contain no quote,
  // backslash or control character, which holds for the literals passed by buildFehlerkatalog.
  out += name;
  out += "\": ";
  // A null value is allowed here and gives a member whose value is null, so the member is present
  // in every case. The parse depends on this for errorKey and errorText, which it demands.
  writeJsonText(out, value);
  // Carries what separates this member from the next or closes the object. The comma is the
  // caller's business because only the caller knows which member is the last.
  out += after;
}

// Starts the messages of the checks and of the JSON errors in this code, so that a failed
// initialisation of the catalogue can be told from a lookup of an unknown id. Each message gets it
// exactly once, at the place where the exception is created.
const std::string kPrefix = "Fehler beim Initialisieren der Fehlertexte: ";

// Builds the message for a repeated id: prefix, text and number in that order. The text has to end
// with a blank, since none is inserted before the number. A second entry 705 under one key would
// give "Fehler beim Initialisieren der Fehlertexte: Mehrmals verwendete
// feldTypVordefiniertFehlerId 705".
std::string mitId(const std::string& text, std::int32_t id) {
  std::ostringstream out;
  // A new stream takes over the global locale, which may group digits. The classic locale writes
  // 1102 without a separator, so the number in the message can be searched for in the sources.
  out.imbue(std::locale::classic());
  out << kPrefix << text << id;
  return out.str();
}

}  // namespace

// Writes the table as a JSON object with two arrays, "formalErrors" and "parameters", in table
// order and with fixed indentation, so repeated calls return identical text. The document can be
// given to parseFehlerkatalog, which reads the first array and leaves the second alone. No shared
// state is changed, and each call builds a new string.
std::string buildFehlerkatalog() {
  std::string out;
  // Sets aside 65536 bytes at once, a little more than the document needs, so that the many small
  // appends below do not make the string grow and copy itself again and again. It affects speed
  // only; a longer document would still be written correctly.
  out.reserve(64 * 1024);
  out += "{\n  \"formalErrors\": [";
  // What has to stand before the next element. It begins as a line feed alone and turns into comma
  // and line feed after the first element, so three elements get two commas and none follows the
  // last one, which JSON would not accept.
  const char* separator = "\n";
  for (const KatalogEintrag& eintrag : kEintraege) {
    out += separator;
    out += "    {\n";
    // At most one id member is written, and its name tells the parse which map the entry belongs
    // to. An entry of kind Keine gets neither, and this absence is what makes the parse pass over
    // it; its unused id 0 must therefore not be written.
    if (eintrag.art == IdArt::Runtime) {
      // The member name has to be spelled as in parseFehlerkatalog. A different spelling would not
      // count as an error there at first: the id would be taken as absent, the entry skipped, and
      // only the final count would fail.
      out += "      \"runtimeFormalError\": " + std::to_string(eintrag.id) + ",\n";
    } else if (eintrag.art == IdArt::Vordefiniert) {
      // The parse would not notice a misspelling of this name, because predefined entries are not
      // counted. They would be skipped, and their texts missing, until a lookup threw for the
      // unknown combination.
      out += "      \"feldTypVordefiniertFehlerId\": " + std::to_string(eintrag.id) + ",\n";
    }
    // The only member for which the table contains null pointers. They appear as "fieldtype":
    // null, so that readers of the document find the same members in all entries apart from the
    // id.
    writeMember(out, "      ", "fieldtype", eintrag.fieldtype, ",\n");
    writeMember(out, "      ", "errorKey", eintrag.errorKey, ",\n");
    writeMember(out, "      ", "description", eintrag.description, ",\n");
    // The last member, so it is followed by the closing brace of the entry instead of a comma.
    // Another member added after it would have to take over this ending.
    writeMember(out, "      ", "errorText", eintrag.errorText, "\n    }");
    // Set after the element is complete and the same value each time; only the first assignment
    // makes a difference.
    separator = ",\n";
  }
  out += "\n  ],\n  \"parameters\": [";
  // The second array starts afresh. Without the reset its first element would be preceded by the
  // comma left over from the first array, and the document would be invalid.
  separator = "\n";
  for (const Parameter& parameter : kParameter) {
    out += separator;
    // Opens the object in the text before the name, and the next call closes it in the text after
    // the value, so each parameter takes one line, such as {"name": "<MaxLaenge>", "replacement":
    // "the maximum length"}. The two calls belong together and must stay in this order.
    writeMember(out, "    {", "name", parameter.name, ", ");
    writeMember(out, "", "replacement", parameter.replacement, "}");
    separator = ",\n";
  }
  // Closes the array and the outer object and ends the document with a line feed.
  out += "\n  ]\n}\n";
  return out;
}

namespace {

// Files one entry of the catalogue: an entry with neither id is skipped.
void addEintrag(Fehlertexte& texte, int& runtimeAnzahl, const std::string& errorKey,
                const std::string& errorText, std::optional<std::int32_t> vordefiniertId,
                std::optional<std::int32_t> runtimeId) {
  // The predefined id is looked at first, so an entry that carries both ids is filed under its
  // error key only and does not count as a runtime entry. The table cannot produce such an entry,
  // because a row has a single kind; a document handed to the parse could.
  if (vordefiniertId) {
    const std::int32_t id = *vordefiniertId;
    // The index operator creates an empty map when the key is seen for the first time, and later
    // entries with the same key find it again. The three rows of ungueltigeDeutscheUStIDNr thus
    // end up in one map with three ids. An empty map at this point means that no entry of this key
    // has been filed yet.
    FehlerIdZuFehlertextMap& map = texte.vordefinierteFehler[errorKey];
    // Ids need to be unique within one key only, so different keys may use the same number, as the
    // rows for every id do. The test precedes the one for mixed entries, so a second row for every
    // id under one key is reported as a repeated id.
    if (map.count(id) != 0) {
      throw std::runtime_error(mitId("Mehrmals verwendete feldTypVordefiniertFehlerId ", id));
    }
    // Taken before the insertion below. The value tells whether this key already has one text for
    // every id, which leaves no room for numbered entries beside it.
    const bool hatAlleIds = map.count(V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS) != 0;
    // Refuses both orders of mixing. If ungueltigeEmail has its entry for every id and an id 5
    // follows, the first half applies; if ungueltigeIBAN has 601 and an entry for every id
    // follows, the second half does. The first entry of a key passes either way. The lookup relies
    // on this, since it returns the text for every id without looking for a numbered one.
    if ((id != V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS && hatAlleIds) ||
        (id == V::ERRORKEY_VERWENDET_KEINE_FEHLERIDS && !map.empty())) {
      // The error key is not part of this message, so the entry at fault has to be found by
      // comparing the rows that share a key.
      throw std::runtime_error(kPrefix +
                               "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS "
                               "muß einziger Eintrag in der FehlerIdZuFehlertextMap sein");
    }
    // Placeholders are converted once, while filing, so a lookup returns the stored text as it is.
    // The insertion cannot meet an existing id, which matters because emplace would then keep the
    // old text without a word.
    map.emplace(id, convertPlatzhalter(errorText));
  } else if (runtimeId) {
    const std::int32_t id = *runtimeId;
    // Unlike the predefined ids, these share one number space across all field types. Without this
    // test the second text would be dropped by emplace while the counter still rose, and the final
    // count could come out right with an entry missing.
    if (texte.runtimeFehler.count(id) != 0) {
      throw std::runtime_error(mitId("Mehrmals verwendeter runtimeFormalError ", id));
    }
    // Counts filed entries for requireAllRuntimeEntries. As repeated ids have thrown already, the
    // counter equals the number of different ids. It belongs to the calling filler and starts at
    // zero there, so an attempt that was broken off leaves no trace in the next one.
    ++runtimeAnzahl;
    texte.runtimeFehler.emplace(id, convertPlatzhalter(errorText));
  }
}

// Called by both fillers after their last entry, when the counter is final. Whoever adds or
// removes a runtime error has to change the table and kRuntimeFehlerAnzahl together, or the fill
// throws and lookups with a non-zero id fail with it.
void requireAllRuntimeEntries(int runtimeAnzahl) {
  // Tests for inequality, so a surplus entry fails just as a missing one does: 96 and 98 both
  // throw, only 97 passes. The entries of the predefined types have no such count, and a missing
  // one shows only when it is looked up.
  if (runtimeAnzahl != kRuntimeFehlerAnzahl) {
    throw std::runtime_error(kPrefix +
                             "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
  }
}

// The property tree returns boost::optional, while addEintrag takes std::optional, and the two do
// not convert into each other by themselves. An absent id stays absent, and an id of 0 stays a
// present value, because the test asks for presence and not for the number.
std::optional<std::int32_t> toStd(const boost::optional<std::int32_t>& id) {
  return id ? std::optional<std::int32_t>(*id) : std::nullopt;
}

}  // namespace

// Fills texte from a JSON document of the form buildFehlerkatalog writes. It throws
// std::runtime_error for malformed JSON, for a missing "formalErrors" array, for an entry without
// errorKey or errorText, for repeated or mixed ids and for a wrong number of runtime entries. The
// contents of texte are replaced, not extended, and after a throw they hold whatever was filed up
// to then.
void parseFehlerkatalog(const std::string& document, Fehlertexte& texte) {
  namespace pt = boost::property_tree;
  // Emptied before anything can fail, so texts from an earlier call do not survive next to the new
  // ones. Left in place, they would also make addEintrag report the first id of a second call as
  // repeated.
  texte.runtimeFehler.clear();
  texte.vordefinierteFehler.clear();
  int runtimeAnzahl = 0;
  // Covers the reading as well as the walk through the tree, since both report their failures with
  // classes derived from ptree_error.
  try {
    // read_json over a stream reads it a character at a time through the stream buffer; the
    // parser it wraps takes the characters straight from the text, with the same answers.
    namespace json = pt::json_parser::detail;
    // Collects the tree while the parser runs. It has to outlive the call below, because the
    // finished tree is fetched from it afterwards.
    json::standard_callbacks<pt::ptree> callbacks;
    json::encoding<char> encoding;
    // Works on the memory of document without copying it, so document has to stay unchanged during
    // the call. The function lies in a detail namespace of Boost, which is not part of the public
    // interface; a change of the Boost version can alter its signature or that of the callbacks,
    // and this is the place to adapt then.
    json::read_json_internal(document.data(), document.data() + document.size(), encoding,
                             callbacks, std::string());
    pt::ptree tree;
    // Swapping takes the finished tree over by exchanging its contents. An assignment would copy
    // every node of a document of some 60 KB.
    tree.swap(callbacks.output());
    // Throws when the array is missing, instead of treating the document as one without entries.
    // The elements come in document order, each as a pair of an empty key and the entry's subtree.
    // The loop refers into tree, which therefore has to live until the loop is done.
    for (const auto& child : tree.get_child("formalErrors")) {
      const pt::ptree& eintrag = child.second;
      // This form of get throws when the member is missing, even for an entry without id that
      // would be skipped afterwards. So each entry has to have both texts, while the two ids are
      // optional. A JSON null is present and is read as the text null.
      const auto errorKey = eintrag.get<std::string>("errorKey");
      const auto errorText = eintrag.get<std::string>("errorText");
      // The other members, fieldtype and description, are not read. An id that is missing, or that
      // cannot be read as a 32-bit integer, comes back empty; with both ids empty the entry is
      // skipped without an error, and a runtime entry lost that way is noticed by the count at the
      // end.
      addEintrag(texte, runtimeAnzahl, errorKey, errorText,
                 toStd(eintrag.get_optional<std::int32_t>("feldTypVordefiniertFehlerId")),
                 toStd(eintrag.get_optional<std::int32_t>("runtimeFormalError")));
    }
  } catch (const pt::ptree_error& e) {
    // Turns the library's exception into the type that the other failures have, so callers need to
    // know neither Boost nor its headers. The library's own message is kept behind the prefix.
    throw std::runtime_error(kPrefix + e.what());
  }
  // Comes after the loop, as the count is complete only then. An empty "formalErrors" array gets
  // this far without an error and is refused here with a count of 0.
  requireAllRuntimeEntries(runtimeAnzahl);
}

// Fills texte directly from the table and gives the same maps as parsing the document would,
// without writing and reading some 60 KB of JSON. Both ways share addEintrag and the final count,
// so a new rule for entries belongs there and not in one of the two loops. The function takes no
// lock: the caller has to keep other threads away from texte until it returns, as the lookup does
// with its once flag.
void fillFehlertexte(Fehlertexte& texte) {
  // Needed for a second attempt. If the first one threw halfway, the entries filed by then are
  // still in the maps, and without clearing them the retry would fail at once with a repeated id,
  // whatever the first cause had been.
  texte.runtimeFehler.clear();
  texte.vordefinierteFehler.clear();
  // Starts at zero for every call, in step with the emptied maps, so that a retry does not add to
  // the count of the attempt before.
  int runtimeAnzahl = 0;
  // The document writes a null text as null, which the parse reads as the text "null".
  const auto text = [](const char* value) { return std::string(value != nullptr ? value : "null"); };
  // Goes through the rows in the same order as the document, so of two conflicting rows the later
  // one is reported, here as in the parse.
  for (const KatalogEintrag& eintrag : kEintraege) {
    // Empty for rows without an id. Their placeholder number 0 must not become a present id, since
    // a present 0 would be filed like any other number.
    const std::optional<std::int32_t> id =
        eintrag.art == IdArt::Keine ? std::nullopt : std::optional<std::int32_t>(eintrag.id);
    // The id is handed over in the one position that fits the row's kind, and the other stays
    // empty. A Runtime row arrives as (empty, id), a Vordefiniert row as (id, empty), and a row of
    // kind Keine as two empty values, which addEintrag ignores, just as it does for a document
    // entry without id members.
    addEintrag(texte, runtimeAnzahl, text(eintrag.errorKey), text(eintrag.errorText),
               eintrag.art == IdArt::Vordefiniert ? id : std::nullopt,
               eintrag.art == IdArt::Runtime ? id : std::nullopt);
  }
  // Only when this returns are the maps complete. If it throws, the exception leaves the once flag
  // of the lookup unset, and the next lookup with a non-zero id runs the whole fill again.
  requireAllRuntimeEntries(runtimeAnzahl);
}

}  // namespace kalvorrules_54_0
