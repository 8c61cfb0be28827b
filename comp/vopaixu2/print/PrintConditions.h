#pragma once

#include <cstdint>

#include "host/print2/DataField.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatConditionalAssignmentPredicate.h"
#include "host/print2/FormatState.h"

// The conditions a print template names to switch layout parts on and off. They decide on the
// global print variables alone and keep no state.
namespace vopa::print2 {

// The document-type codes of "export.dokument.typ".
inline constexpr const char* kDokumentTypFZD = "FZD";
inline constexpr const char* kDokumentTypFZDoMStB = "FZDoMStB";
inline constexpr const char* kDokumentTypKE = "KE";
inline constexpr const char* kDokumentTypKEeU = "KEeU";

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
 public:
  Basic_Bedingung();
  ~Basic_Bedingung() override;

  // The store of the scope; false with a level-4 line when the state has none.
  bool getVariables(FormatState& state, std::int32_t scope, FormatStateVariablesPtr& variables);
  // The print's data-set service; false with a level-4 line when there is none.
  bool getDataSetService(FormatState& state, DataSetServicePtr& service);
};

// The output is a preview: a client or unknown installation, not a tax-office document, not live.
// Throws PrintException without global variables.
class Bedingung_istVorschau final : public Basic_Bedingung {
 public:
  bool evaluate(FormatState& state) override;
};

// Not meant for the tax office: a signed live print of a client installation, not a tax-office
// document. Throws PrintException without global variables.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
 public:
  bool evaluate(FormatState& state) override;
};

// Never applies.
class Bedingung_istFalse final : public Basic_Bedingung {
 public:
  bool evaluate(FormatState& state) override;
};

// Further tests over the current field, bound to no condition class. Each logs its decision at
// level 1 and answers false for a null field.
bool hasKennzahl(DataFieldPtr field);
bool hasMziOne(DataFieldPtr field);
// False for the document types without Untersachbereiche ("FZD", "FZDoMStB", "KEeU") and
// without data-set service or global variables.
bool hasUntersachbereich(Basic_Bedingung& condition, DataFieldPtr field, FormatState& state);
// Whether the data-set service's current field starts another Sachbereich than the one printed
// last (true when none was printed yet).
bool changesSachbereich(Basic_Bedingung& condition, FormatState& state);

}  // namespace vopa::print2
