// The exports BaseFixation2 offers derived fixations: sender block, period, block description
// and output file name.
#include <array>
#include <string_view>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/BaseFixation2.h"
#include "comp/vopaixu2/print/BaseFixation2Support.h"
#include "util/Conversion.h"
#include "util/DecimalText.h"
#include "util/StringUtil.h"

namespace vopa::print2::businesslogic {

using ixu2::writeLog;

namespace {

// The names of one sender's export variables: "export.absender." + n + "." + line.
class SenderVariables {
 public:
  // With senderNumber 2 the base is "export.absender.2.", so variable("name") yields
  // "export.absender.2.name".
  explicit SenderVariables(std::int32_t senderNumber)
      : base_("export.absender." + util::toString(senderNumber) + ".") {}
  std::string operator()(std::string_view line) const { return base_ + std::string(line); }

 private:
  std::string base_;
};

// The two contact prefixes the template configures.
struct ContactPrefixes {
  // A prefix the template does not define comes back from textOf as "", and exportAbsenderKurz
  // then writes the bare number or address.
  explicit ContactPrefixes(const SimplyTypedMap& fixationVariables)
      : telephone(textOf(fixationVariables, "absender.prefix.telefonnr")),
        email(textOf(fixationVariables, "absender.prefix.email")) {}
  std::string telephone;
  std::string email;
};

// Appends a blank and the value when there is one.
void appendWord(std::string& text, const std::optional<std::string>& value) {
  // The blank goes in whatever text already holds: "Hauptstr." and "5" give "Hauptstr. 5", but an
  // empty text would start with a blank. A value that is present but empty still adds the blank.
  if (value) text += " " + *value;
}

void logNoDataSetService() {
  writeLog(4, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
}

// The document types whose block description is printed sentence by sentence.
bool isSentenceDocument(const std::string& dokumentTyp) {
  // The match is exact, including case. The answer decides in exportBlockBeschreibung between
  // numbered variables and a single one.
  return dokumentTyp == "FZD" || dokumentTyp == "FZDoMStB" || dokumentTyp == "KEeU";
}

// The pieces of text up to and including each ". " full stop; the rest is the last piece.
std::vector<std::string> sentencesOf(const std::string& text) {
  std::vector<std::string> sentences;
  std::size_t start = 0;
  // "A. B. C" is cut into "A.", "B." and "C": the first hit is at 1, so the piece is characters 0
  // to 1 and the next search starts at 3, behind the blank. Any full stop followed by a blank
  // cuts, also one inside an abbreviation.
  for (std::size_t end = text.find(". "); end != std::string::npos; end = text.find(". ", start)) {
    sentences.push_back(text.substr(start, end + 1 - start));
    start = end + 2;
  }
  // Runs even when nothing was found, so the result has at least one piece. An empty text gives
  // one empty piece, and so does the end of a text that closes with ". ".
  sentences.push_back(text.substr(start));
  return sentences;
}

}  // namespace

// Takes the ids of data fields, apart from heading, which is printed as it stands. The result is
// false, with nothing exported, when the data set service or both name parts 1 and 3 are missing;
// namePart2 alone is not enough for a sender.
bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& fixationVariables,
                                   SimplyTypedMap& exportVariables, std::int32_t senderNumber,
                                   const std::string& heading, const std::string& namePart1,
                                   const std::string& namePart2, const std::string& namePart3,
                                   const std::string& street, const std::string& houseNumber,
                                   const std::string& houseNumberSuffix,
                                   const std::string& postcode1, const std::string& town,
                                   const std::string& foreignAddition, const std::string& postcode2,
                                   const std::string& postbox, const std::string& postboxPostcode,
                                   const std::string& town2, const std::string& postcode3,
                                   const std::string& telephone, const std::string& email) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    logNoDataSetService();
    return false;
  }
  const ContactPrefixes prefixes(fixationVariables);
  // An empty id finds nothing, so a caller can pass "" for a part its form does not have. A field
  // that exists with an empty text still counts as found.
  const auto find = [&](const std::string& id) { return fieldValue(service.get(), id); };

  const auto part1 = find(namePart1);
  const auto part3 = find(namePart3);
  if (!part1 && !part3) return false;
  std::string name;
  if (part1) name += *part1 + " ";
  if (const auto part2 = find(namePart2)) name += *part2;
  // Only a third name part leads to trimming here. If it is the only part, name is still empty and
  // the joining blank in front of it has to go.
  if (part3) name = util::trim(name + " " + *part3, kNameBlanks);
  const SenderVariables variable(senderNumber);
  exportVariables.setStringVariable(variable("name"), name);
  exportVariables.setStringVariable(variable("ueberschrift"), heading);

  std::string streetLine = find(street).value_or("");
  if (const auto number = find(houseNumber)) streetLine += " " + util::normalizeNumber(*number);
  appendWord(streetLine, find(houseNumberSuffix));

  // The first address variant with a postcode (or the postbox) makes the postcode line.
  const auto townOrSecondTown = [&] {
    // The second town wins over the first. Only the third postcode variant and the postbox use
    // this; the first two variants take town directly.
    const auto second = find(town2);
    return second ? second : find(town);
  };
  std::string postcodeLine;
  // The order of the branches is the priority: a found postcode1 hides postcode2, postcode3 and
  // the postbox, even if those fields are filled too.
  if (const auto first = find(postcode1)) {
    postcodeLine = *first;
    appendWord(postcodeLine, find(town));
  } else if (const auto second = find(postcode2)) {
    postcodeLine = *second;
    appendWord(postcodeLine, find(town));
    appendWord(postcodeLine, find(foreignAddition));
  } else if (const auto third = find(postcode3)) {
    postcodeLine = *third;
    appendWord(postcodeLine, townOrSecondTown());
  } else if (const auto box = find(postbox)) {
    // A postbox replaces the street line built above instead of adding to it, so box 1234 prints
    // as "Postfach 1234" without the street.
    streetLine = "Postfach " + *box;
    postcodeLine = find(postboxPostcode).value_or("");
    appendWord(postcodeLine, townOrSecondTown());
  }
  // An empty street line leaves the variable unset, whereas the postcode line below is written
  // even when it is empty.
  if (!streetLine.empty())
    exportVariables.setStringVariable(variable("strasseMitHausNr"), streetLine);
  exportVariables.setStringVariable(variable("plzort"), postcodeLine);

  exportDataField(state, telephone, exportVariables, variable("telefonnr"), true,
                  prefixes.telephone);
  // The email id is optional and skipped when empty; the telephone id is handed on without such a
  // check.
  if (!email.empty()) {
    exportDataField(state, email, exportVariables, variable("email"), true, prefixes.email);
  }
  return true;
}

// Does the same job as exportAbsender for fields that share an id prefix, with the ids grouped by
// name and by kind of address. It returns false without a service, for an unknown nameKind or when
// no name is found.
bool BaseFixation2::exportAbsenderFeldgruppen(
    FormatState& state, const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
    std::int32_t senderNumber, std::string heading, std::int32_t nameKind, std::string prefix,
    SenderNameFields nameIds, SenderAddressFields domestic, SenderAddressFields foreign,
    SenderAddressFields postbox) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    logNoDataSetService();
    return false;
  }
  const ContactPrefixes prefixes(fixationVariables);
  // The prefix is put in front before the lookup, so an empty member id is looked up as the bare
  // prefix and is not skipped as an empty id would be.
  const auto find = [&](const std::string& member) {
    return fieldValue(service.get(), prefix + member);
  };
  const SenderVariables variable(senderNumber);
  // Written before the name is checked, so the heading is already in exportVariables when one of
  // the later checks returns false.
  exportVariables.setStringVariable(variable("ueberschrift"), heading);

  std::string name;
  // nameKind selects the fields the name comes from: 0 joins three parts, 1 and 3 use namePart3
  // alone, and 2 uses singleNameKind2.
  switch (nameKind) {
    case 0:
      if (const auto part1 = find(nameIds.namePart1)) name += *part1 + " ";
      if (const auto part2 = find(nameIds.namePart2)) name += *part2;
      appendWord(name, find(nameIds.namePart3));
      break;
    case 1:
    case 3:
      name = find(nameIds.namePart3).value_or("");
      break;
    case 2:
      name = find(nameIds.singleNameKind2).value_or("");
      break;
    default:
      return false;
  }
  if (name.empty()) return false;
  exportVariables.setStringVariable(variable("name"), util::trim(name, kNameBlanks));

  // Joins the parts as they are; unlike exportAbsender, the house number is not passed through
  // normalizeNumber. A missing street leaves a blank in front, which the trim before the export
  // removes.
  const auto streetOf = [&](const SenderAddressFields& group) {
    std::string line = find(group.street).value_or("");
    appendWord(line, find(group.houseNumber));
    appendWord(line, find(group.houseNumberSuffix));
    return line;
  };
  std::string streetLine;
  std::string postcodeLine;
  // The postcode field of a group decides whether that group is used: domestic first, then
  // foreign, then the postbox. Street and town fields do not count, so an address without any of
  // the three deciding fields exports an empty "plzort" and no street.
  if (const auto code = find(domestic.postcode)) {
    streetLine = streetOf(domestic);
    postcodeLine = *code;
    appendWord(postcodeLine, find(domestic.town));
  } else if (const auto foreignCode = find(foreign.postcode)) {
    streetLine = streetOf(foreign);
    postcodeLine = find(foreign.foreignPrefixLine).value_or("");
    // The blank is added even without a prefix line: " 1010" and the town "Wien" become " 1010
    // Wien", which the trim below turns into "1010 Wien".
    postcodeLine += " " + *foreignCode;
    appendWord(postcodeLine, find(foreign.town));
  } else if (const auto box = find(postbox.postbox)) {
    streetLine = "Postfach " + *box;
    postcodeLine = find(postbox.postcode).value_or("");
    appendWord(postcodeLine, find(postbox.town));
  }
  if (!streetLine.empty()) {
    exportVariables.setStringVariable(variable("strasseMitHausNr"),
                                      util::trim(streetLine, kNameBlanks));
  }
  exportVariables.setStringVariable(variable("plzort"), util::trim(postcodeLine, kNameBlanks));

  exportDataField(state, prefix + nameIds.telephone, exportVariables, variable("telefonnr"), true,
                  prefixes.telephone);
  // Tests the bare id, because prefix + nameIds.email would not be empty for a non-empty prefix.
  if (!nameIds.email.empty()) {
    exportDataField(state, prefix + nameIds.email, exportVariables, variable("email"), true,
                    prefixes.email);
  }
  return true;
}

// Reports nothing back: without the data set service it logs and leaves exportVariables untouched.
// Otherwise heading, name, street and postcode line are written even when empty, and only
// telephone and email depend on a value.
void BaseFixation2::exportAbsenderKurz(FormatState& state, const SimplyTypedMap& fixationVariables,
                                       SimplyTypedMap& exportVariables, std::int32_t senderNumber,
                                       const std::string& heading, const std::string& name,
                                       const std::string& streetWithNumber,
                                       const std::string& postcode, const std::string& town,
                                       const std::string& telephone, const std::string& email) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    logNoDataSetService();
    return;
  }
  const ContactPrefixes prefixes(fixationVariables);
  // Makes a missing field and an empty one look the same, so the checks below need only empty().
  const auto valueOf = [&](const std::string& id) {
    return fieldValue(service.get(), id).value_or("");
  };
  const std::string code = valueOf(postcode);
  const std::string townValue = valueOf(town);
  const SenderVariables variable(senderNumber);
  exportVariables.setStringVariable(variable("ueberschrift"), heading);
  exportVariables.setStringVariable(variable("name"), valueOf(name));
  exportVariables.setStringVariable(variable("strasseMitHausNr"), valueOf(streetWithNumber));
  // Leaves out the separating blank when there is no postcode. Without a town, the blank behind
  // the postcode stays.
  exportVariables.setStringVariable(variable("plzort"),
                                    code.empty() ? townValue : code + " " + townValue);
  if (const std::string number = valueOf(telephone); !number.empty()) {
    exportVariables.setStringVariable(variable("telefonnr"), prefixes.telephone + number);
  }
  if (const std::string address = valueOf(email); !address.empty()) {
    exportVariables.setStringVariable(variable("email"), prefixes.email + address);
  }
}

// Builds a label from the period and puts the year behind it: period "3" and year "2011" give
// "März 2011", "43" gives "3. Kalendervierteljahr 2011", and an empty period gives "Kalenderjahr
// 2011". The result is true in every case.
bool BaseFixation2::exportZeitraum(SimplyTypedMap& exportVariables, const std::string& name,
                                   const std::string& year, const std::string& period) {
  std::string label;
  if (period.empty()) {
    label = "Kalenderjahr";
  } else {
    const int value = util::toInt(period);
    if (value >= 1 && value <= 12) {
      // Months count from 1 and the array from 0, so 12 reads index 11, the last entry. The range
      // check above keeps the index inside the array.
      label = kMonthNames[static_cast<std::size_t>(value - 1)];
    } else if (value == 19) {
      label = "Kalenderjahr";
    } else if (value >= 41 && value <= 44) {
      label = util::toString(value - 40) + ". Kalendervierteljahr";
    } else {
      // The label stays empty here, and the variable is still written, as a blank and the year.
      writeLog(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + period +
                      " - wird ignoriert");
    }
  }
  exportVariables.setStringVariable(name, label + " " + year);
  return true;
}

// The two flags pick one of four template variables: name1 or name2 with a description, name3 or
// name4 without, the first of each pair when alternative is set. name5 is used only without a
// description.
void BaseFixation2::exportBlockBeschreibung(bool withDescription, bool alternative,
                                            const std::string& name1, const std::string& name2,
                                            const std::string& name3, const std::string& name4,
                                            const std::string& name5,
                                            const SimplyTypedMap& fixationVariables,
                                            SimplyTypedMap& exportVariables) {
  constexpr const char* kBeschreibung = "export.block103031.beschreibung";
  // Read from exportVariables, not from the template, so the document type must have been exported
  // before this call.
  const std::string dokumentTyp = textOf(exportVariables, "export.dokument.typ");
  if (!withDescription) {
    const std::string unterschriftlinie = textOf(fixationVariables, name5);
    exportVariables.setStringVariable(kBeschreibung,
                                      textOf(fixationVariables, alternative ? name3 : name4));
    exportVariables.setStringVariable("export.block1030.unterschriftlinie", unterschriftlinie);
    return;
  }
  const std::string text = textOf(fixationVariables, alternative ? name1 : name2);
  if (!isSentenceDocument(dokumentTyp)) {
    exportVariables.setStringVariable(kBeschreibung, text);
    return;
  }
  std::int32_t i = 0;
  for (const std::string& sentence : sentencesOf(text)) {
    // The index is raised before use, so the sentences are numbered ".1", ".2" and so on.
    exportVariables.setStringVariable(std::string(kBeschreibung) + "." + util::toString(++i),
                                      sentence);
  }
  // With numbered sentences the plain variable holds only "-", so the text itself must be read
  // from the numbered ones.
  exportVariables.setStringVariable(kBeschreibung, "-");
}

void BaseFixation2::exportOutputFilename(const plugin2::iface::IRequestFlags& request,
                                         const std::string& prefix, const std::string& suffix,
                                         SimplyTypedMap& exportVariables) {
  std::string fileName = prefix + request.getTransferHeader().getDatenart() + suffix;
  // The marker goes between suffix and extension: prefix "A_", Datenart "X" and suffix "_1" give
  // "A_X_1_Preview.pdf" for a preview and "A_X_1.pdf" otherwise.
  if (request.isVorschau()) fileName += "_Preview";
  exportVariables.setStringVariable("vopaprint.output.filename", fileName + ".pdf");
}

}  // namespace vopa::print2::businesslogic
