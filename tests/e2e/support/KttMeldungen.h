/*
 * Holds the message texts that tests compare in full with the text of a finding, so a changed
 * space or umlaut fails the comparison. Being inline, the constants can be included by several
 * test files without clashing definitions. Tests of other datasets use them too: the
 * WTBAnmeldungHB_2 examples expect kStrAdr2 and kAnhaenge9.
 */
#pragma once

// The messages of the first dataset's rules that the end-to-end tests expect, as the rules file
// them.

namespace vopa::e2e::meldung {

// Expected as a hint under rule StrAdr_2, on the street field of an inland address.
inline constexpr const char* kStrAdr2 =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";
inline constexpr const char* kKttAnmeldHH1312 =
    "Bitte machen Sie Angaben zum Feld \"Den Hinweis habe ich zur Kenntnis genommen\".";
// The quotation marks are part of the message and are escaped here; the host prints them plain.
inline constexpr const char* kKttAnmeldHH1048 =
    "Für das angegebene Kalenderjahr ist eine Eingabe im Bereich \"Steuerpflichtige "
    "Übernachtungen für verbindliche Buchungen ab 01.01.2025\" nicht möglich. Bitte überprüfen "
    "Sie ihre Eingabe.";
inline constexpr const char* kAnredeFehlt = "Bitte geben Sie eine Anrede an.";
// The message concerns a sum: non-taxable and taxable stays together must equal the stated total,
// so 10 and 30 call for 40.
inline constexpr const char* kKttAnmeldHH1301 =
    "Die Summe der nicht steuerbaren und der steuerpflichtigen Übernachtungen stimmt nicht mit "
    "der Angabe zur Gesamtzahl der Übernachtungen überein. Bitte prüfen Sie Ihre Angaben.";
// The message compares the reported tax with stays times rate: 20 stays at a rate of 3 call for
// 60.
inline constexpr const char* kBandSummeFalsch =
    "Die Summe der Steuer stimmt nicht mit dem von Ihnen übermittelten Betrag überein (Anzahl der "
    "Übernachtungen x Steuerbetrag). Bitte prüfen Sie Ihre Angaben.";
// About a pair of fields: the number of stays and the tax sum are to be given together.
inline constexpr const char* kBandUnvollstaendig =
    "Bitte geben Sie die Anzahl der Übernachtungen und die Summe der Steuer gemeinsam an.";
inline constexpr const char* kKttAnmeldHH1311 =
    "Die Steuer gesamt stimmt nicht mit den Einzelangaben überein.";

// The name has to be unique within one delivery, not across deliveries.
inline constexpr const char* kAnhaenge1 =
    "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein.";
inline constexpr const char* kAnhaenge2 =
    "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
    "angegeben werden.";
// Here name, file type and content belong together, while the message above asks for at least one
// complete attachment.
inline constexpr const char* kAnhaenge3 =
    "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden.";
// Neighbouring literals join without a separator, so each piece ends with the space before the
// next word. The text must stay free of line breaks and tabs, because processTransfer reads one
// record per line and splits it at tabs.
inline constexpr const char* kAnhaenge9 =
    "Ihre Anhänge werden auf den Servern der Finanzverwaltung automatisiert auf "
    "schadhafte Inhalte (zum Beispiel Viren, Trojaner, et cetera) geprüft. Zudem werden "
    "zum Schutz der Systeme in der Finanzverwaltung aktive Inhalte (zum Beispiel "
    "interaktive Elemente, Schaltflächen, sich selbständig aktualisierende Texte) aus "
    "allen Anhängen entfernt. Sollte einer Ihrer Anhänge bei der Prüfung als schadhaft "
    "identifiziert werden, wird dieser gelöscht und gelangt nicht zur Bearbeitung in das "
    "Finanzamt. Weitere Anhänge, die nicht als schadhaft identifiziert wurden, werden "
    "nicht gelöscht. Jede Löschung eines Anhangs wird im System der Finanzverwaltung "
    "dokumentiert und der zuständige Bearbeiter im Finanzamt erhält die Information, dass "
    "der Anhang gelöscht wurde. Die Finanzverwaltung kann daraufhin nochmals mit Ihnen in "
    "Kontakt treten und den Anhang beispielsweise postalisch anfordern. Eine "
    "Kontaktaufnahme von Ihrer Seite ist daher nicht erforderlich und führt zu keiner "
    "Beschleunigung des Prozesses. Die Löschung eines Anhangs oder die Entfernung aktiver "
    "Elemente hat keine Auswirkung auf den Inhalt des Formulars. Vermeiden Sie in den "
    "Anhängen zusätzliche Anträge zu stellen, Einspruch einzulegen oder sonstige "
    "fristwahrende Dokumente zu übermitteln, da diese wegen einer gegebenenfalls "
    "erforderlichen Löschung nicht zur Bearbeitung in das Finanzamt gelangen und daher "
    "nicht fristwahrend sein können. Eine sichere Fristwahrung kann nur erreicht werden, "
    "wenn sich der zusätzliche Antrag/Einspruch et cetera aus dem elektronischen Formular "
    "ergibt. Da digitale Dokumente änderbar sind, stellen sie lediglich ein Mittel der "
    "Glaubhaftmachung dar. Bitte verwahren Sie daher weiterhin das Original.";
// Counted in binary units: 10 x 1024 x 1024 = 10,485,760 bytes, for one attachment.
inline constexpr const char* kAnhaenge10 =
    "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
    "(10.485.760 Byte).";
// Counted in decimal units, unlike the limit above: 38.7 x 1,000,000 = 38,700,000 bytes, for the
// attachments together. Four attachments of 10,000,000 bytes each keep the single limit but exceed
// this one.
inline constexpr const char* kAnhaenge11 =
    "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße von "
    "38,7 MB (38.700.000 Byte).";
// Attachments call for details on the reply, whereas the last message below makes the automatic
// reply mandatory for the kind of data.
inline constexpr const char* kAnhaenge15 =
    "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung.";
inline constexpr const char* kAnhaenge16 =
    "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.";
inline constexpr const char* kAnhaenge21 =
    "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend.";

}  // namespace vopa::e2e::meldung
