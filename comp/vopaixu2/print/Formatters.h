#pragma once

#include <string>

#include "comp/vopaixu2/print/FieldContext.h"
#include "host/print2/BaseObject.h"

// The field formatters: each turns a field's stored value into its printed text and, on request,
// the Kennzahl value printed in a form's Kennzahl column. They hold no data; one object serves
// every field of its kind, also from several threads.
namespace vopa::print2::businesslogic::formatter {

class Formatter : public BaseObject {
 public:
  // The printed value of the context's field. When kennzahlWert is not null, the Kennzahl value
  // is written there (the year format alone leaves it untouched). Exceptions of the host's
  // operations pass through.
  virtual std::string format(const FieldContext& context, std::string* kennzahlWert) const = 0;
};

// The value unchanged, and the same as Kennzahl value.
class DefaultFormatter : public Formatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

class StringFormatter final : public DefaultFormatter {};

// "k_true_drucktext" with "${wert}" replaced by the value (the value when that is empty); the
// Kennzahl value the same from "k_true_kennzahltext".
class JaFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// Yes when the value equals the local "jaWert", then the yes or no texts as JaFormatter.
class JaNeinFormatter final : public JaFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// Dates by the field's date format ("MM", "TTMM", "TT.MM.", "JJJJMMTT"), with the assessment year.
class DatumFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// The range as stored; its Kennzahl value the part of the range within the assessment year.
class DatumBereichFormatter final : public DatumFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// Predefined types: tax numbers, Einheitswert file numbers and e-mail addresses converted for
// display, the others as stored.
class VordefiniertFormatter final : public DefaultFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// The stored value, or its display text when the local "oberflaechenwertDrucken" is defined.
class EnumerationFormatter final : public DefaultFormatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// Numbers on their text alone: decimal comma, cents comma for two decimal places, thousands
// dots; "ha/a/m" areas and "JJJJ" years.
class ZahlFormatter : public Formatter {
 public:
  std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

// A money field's form comes from its decimal places, not from the class.
class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

}  // namespace vopa::print2::businesslogic::formatter
