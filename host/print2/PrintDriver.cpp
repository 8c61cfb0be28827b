#include "host/print2/PrintDriver.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/iface/INutzdatenblockTh12.h"
#include "host/print2/CutText.h"
#include "host/print2/DataField.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FixedText.h"
#include "host/print2/FormatConditionalAssignmentPredicate.h"
#include "host/print2/FormatFixationExternalClass.h"
#include "host/print2/FormatState.h"
#include "host/print2/FormatTemplateInstanceAbstract.h"
#include "host/print2/IteratorAttendant.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"

namespace vopa::print2 {

LM_PRINT2_FIXED_TEXT(getEngineVersion, "43, 4, 4, 0")

namespace {

namespace iface = plugin2::iface;
using Predicate = formatting::finder::FormatConditionalAssignmentPredicate;
using AttendantPtr = boost::intrusive_ptr<IteratorAttendant>;

LM_PRINT2_FIXED_TEXT(blockTextName, "block.text")
LM_PRINT2_FIXED_TEXT(kontextName, "kontext")

const std::string kMark = "\xEF\xBF\xBF";  // U+FFFF
constexpr std::size_t kTitleChars = 200;   // of the form's title in the PDF's Title

// The one form of a template: the page itself.
class PageInstance final : public FormatTemplateInstanceAbstract {
 public:
  explicit PageInstance(const std::string& name) : template_(new FormatTemplate(name)) {}
  const FormatTemplate& getTemplate() const override { return *template_; }

 private:
  boost::intrusive_ptr<FormatTemplate> template_;
};

struct Occurrence {
  const iface::IPrintIdentifier* id;
  std::string wert;
};

// What a lookup picks from: the occurrences of one field, or of every field below a path.
enum class Selection { kField, kBelow };
// Positions of occurrences, in block order, by their indices at the levels of the repeats.
using Groups = std::map<std::vector<std::int32_t>, std::vector<std::size_t>>;
const std::vector<std::size_t> kNone;

PrintItem makeItem(PrintItem::Kind kind, int depth, std::string text = "") {
  PrintItem item;
  item.kind = kind;
  item.depth = depth;
  item.text = std::move(text);
  return item;
}

bool lies(const std::string& name, const std::string& path) {
  if (path.empty()) return true;
  return name.size() > path.size() && name.compare(0, path.size(), path) == 0 &&
         name[path.size()] == '/';
}

std::size_t countSlashes(const std::string& path) {
  std::size_t n = 0;
  for (const char c : path) n += c == '/' ? 1 : 0;
  return n;
}

// The data field of the occurrence, with its format name replaced where the template asks.
DataFieldPtr makeField(const iface::IPrintDaten& daten, const Occurrence& occurrence,
                       const std::string& formatter) {
  DataItemDataFieldPtr field = makeDataField(daten, *occurrence.id, occurrence.wert);
  if (formatter.empty()) return field;
  DataFieldValues values;
  values.kennung = field->getKennung();
  values.wert = field->getWert();
  if (field->hasSachbereich()) values.sachbereich = field->getSachbereich();
  if (field->hasKennzahl()) values.kennzahl = field->getKennzahl();
  if (field->hasMzi()) values.mzi = field->getMzi();
  if (field->hasUntersachbereich()) values.untersachbereich = field->getUntersachbereich();
  values.rabeMarkiert = field->isRabeMarkiert();
  values.feldformat = formatter;
  values.zahlformat = field->getZahlformat();
  values.nachkommastellen = field->getNachkommastellen();
  values.datumsformat = field->getDatumsformat();
  values.vordefinierterTyp = formatter;
  return DataFieldPtr(new DataItemDataField(std::move(values), DataItemPtr(field->getDataItem())));
}

class Driver {
 public:
  Driver(const PrintTemplate& printTemplate, iface::IPrintDaten& daten,
         const ObjectFactory& factory)
      : template_(printTemplate),
        daten_(daten),
        factory_(factory),
        service_(new DataSetServiceVOPADataImpl(&daten)),
        exports_(new SimplyTypedMap()),
        instance_(new PageInstance(printTemplate.name)) {}

  PrintDocument run(std::int32_t printMode) {
    FormatStateVariables& globals = *state_.getScopeVariables(kScopeGlobal);
    globals.setIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), printMode);
    globals.setStringVariable("vopa.print.vopaPrintVersion", getEngineVersion());
    // This host runs the plug-in on the client's side.
    globals.setStringVariable("vopa.betriebsmodus", "2");
    for (const TemplateVariable& variable : template_.layoutVariables) {
      if (variable.global) globals.setStringVariable(variable.name, variable.value);
    }
    service_->addDataFieldsOfPrintDaten();
    state_.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service_);
    const auto iterator = daten_.createIterator();
    for (; iterator && iterator->hasNext(); iterator->next()) {
      if (const iface::IPrintIdentifier* id = iterator->getIdentifier()) {
        byName_[id->getName()].push_back(occurrences_.size());
        occurrences_.push_back({id, iterator->getWert()});
      }
    }

    const FormatContextPtr page = state_.openContext();
    for (const TemplateVariable& variable : template_.layoutVariables) {
      if (!variable.global) page->setStringVariable(variable.name, variable.value);
    }
    createAttendants();
    for (const AttendantPtr& attendant : attendants_) attendant->contextCreated(page);

    boost::intrusive_ptr<FormatFixationExternalClass> fixation;
    if (template_.fixation) {
      fixation = create<FormatFixationExternalClass>(template_.fixation->className, "Fixierung");
      SimplyTypedMapPtr variables(new SimplyTypedMap());
      for (const TemplateVariable& variable : template_.fixation->variables) {
        variables->setStringVariable(variable.name, variable.value);
      }
      fixation->execute(state_, template_.fixation->arguments, *variables, *exports_);
    }
    for (const AttendantPtr& attendant : attendants_) {
      attendant->beginVordruck(state_, *instance_, 1);
    }

    layOut(template_.body);
    document_.title = documentTitle();
    for (const std::string& line : template_.header) document_.header.push_back(resolve(line));
    for (const std::string& line : template_.footer) document_.footer.push_back(resolve(line));
    if (fixation) fixation->finish();
    state_.closeContext();
    return std::move(document_);
  }

 private:
  // An object of the class the template names, as the kind the template uses it for.
  template <class Kind>
  boost::intrusive_ptr<Kind> create(const std::string& className, const char* role) {
    const BaseObjectPtr object = factory_.createObject(className);
    boost::intrusive_ptr<Kind> typed(dynamic_cast<Kind*>(object.get()));
    if (!typed) {
      throw PrintException("Die Klasse " + className + " der Druckvorlage ist keine " + role,
                           __FILE__, __LINE__);
    }
    return typed;
  }

  void createAttendants() {
    for (const ClassUse& use : template_.attendants) {
      AttendantPtr attendant = create<IteratorAttendant>(use.className, "Iterator-Begleitklasse");
      attendant->setName(use.className);
      SimplyTypedMapPtr configuration(new SimplyTypedMap());
      for (const TemplateVariable& parameter : use.parameters) {
        configuration->setStringVariable(parameter.name, parameter.value);
      }
      attendant->setConfiguration(configuration);
      attendant->initialize();
      attendants_.push_back(std::move(attendant));
    }
  }

  // The form's title, its first outermost heading (cut, should a value it holds be long), and
  // the block's ticket; the template's name for a form without a heading.
  std::string documentTitle() const {
    std::string title = template_.name;
    for (const PrintItem& item : document_.items) {
      if (item.kind == PrintItem::Kind::kHeading && item.depth == 0) {
        title = item.text;
        break;
      }
    }
    title = cutText(title, kTitleChars);
    const iface::INutzdatenblockTh12* block = daten_.getNutzdatenblock();
    if (block != nullptr && !block->getNutzdatenTicket().empty()) {
      title += " – Nutzdatenticket " + block->getNutzdatenTicket();
    }
    return title;
  }

  // The depth of what is laid out now: the number of titled parts open around it.
  int depth() const { return openTitles_; }

  void layOut(const std::vector<LayoutNode>& nodes) {
    for (const LayoutNode& node : nodes) {
      switch (node.kind) {
        case LayoutKind::kBlock:
        case LayoutKind::kTable:
          layOutBlock(node);
          break;
        case LayoutKind::kIf:
          if (holds(node) != node.negate) layOut(node.children);
          break;
        case LayoutKind::kRepeat:
          layOutRepeat(node);
          break;
        case LayoutKind::kField:
          layOutField(node);
          break;
      }
    }
  }

  bool holds(const LayoutNode& node) {
    const auto predicate = create<Predicate>(node.condition.className, "Bedingung");
    Predicate::Parameters parameters;
    for (const TemplateVariable& parameter : node.condition.parameters) {
      parameters[parameter.name] = parameter.value;
    }
    predicate->setParameters(parameters);
    return predicate->evaluate(state_);
  }

  // A block or table: its own context with the block text, then every value below its path
  // walked through the attendants before its lines are laid out.
  void layOutBlock(const LayoutNode& node) {
    const std::string path = node.context.empty() ? "" : absolute(node.context);
    const FormatContextPtr context = state_.openContext();
    for (const TemplateVariable& variable : node.variables) {
      context->setStringVariable(variable.name, variable.value);
    }
    // The attendants fill the block text with values of the data; only the template's own
    // ${...} is expanded afterwards, what the data holds prints as it stands.
    std::vector<std::string> expressions;
    if (!node.text.empty()) {
      context->setStringVariable(blockTextName(), markExpressions(node.text, expressions));
    }
    if (!path.empty()) context->setStringVariable(kontextName(), path);
    for (const AttendantPtr& attendant : attendants_) attendant->contextCreated(context);
    for (const AttendantPtr& attendant : attendants_) attendant->beginBlock(state_);
    paths_.push_back(path.empty() ? currentPath() : path);
    if (!path.empty()) {
      for (const std::size_t i : selected(Selection::kBelow, path)) fill(i, "");
    }
    const std::size_t first = document_.items.size();
    openTitle(node);
    if (!node.text.empty()) {
      std::string text;
      context->getStringVariable(blockTextName(), text);
      document_.items.push_back(
          makeItem(PrintItem::Kind::kParagraph, depth(), resolveMarked(text, expressions)));
    }
    if (node.kind == LayoutKind::kTable) {
      layOutTable(node);
    } else {
      layOut(node.children);
    }
    if (!node.title.empty()) --openTitles_;
    dropLoneTitle(first, node);
    paths_.pop_back();
    state_.closeContext();
  }

  // The heading of a titled part, which holds what follows until the part closes.
  void openTitle(const LayoutNode& node) {
    if (node.title.empty()) return;
    document_.items.push_back(makeItem(PrintItem::Kind::kHeading, depth(), resolve(node.title)));
    ++openTitles_;
  }

  // A titled part that printed nothing under its title is left out.
  void dropLoneTitle(std::size_t first, const LayoutNode& node) {
    if (!node.title.empty() && document_.items.size() == first + 1) document_.items.pop_back();
  }

  void layOutTable(const LayoutNode& node) {
    PrintItem table = makeItem(PrintItem::Kind::kTable, depth());
    table.columns = node.columns;
    for (TableColumn& column : table.columns) column.label = resolve(column.label);
    for (const TableRow& row : node.rows) {
      std::vector<std::string> texts;
      bool hasField = false;
      bool present = false;
      for (const TableCell& cell : row.cells) {
        if (cell.field.empty()) {
          texts.push_back(resolve(cell.text));
          continue;
        }
        hasField = true;
        const std::optional<std::string> value = printedValue(cell.field, cell.formatter);
        present = present || value.has_value();
        texts.push_back(value.value_or(""));
      }
      if (hasField && !present) continue;
      table.rows.push_back(std::move(texts));
    }
    if (!table.rows.empty()) document_.items.push_back(std::move(table));
  }

  // Once per occurrence of the container, in index order, as a multi-line section.
  void layOutRepeat(const LayoutNode& node) {
    const std::string path = absolute(node.context);
    const std::size_t level = countSlashes(path) - 1;
    std::set<std::int32_t> numbers;
    for (const std::size_t i : selected(Selection::kBelow, path)) {
      const auto& indizes = occurrences_[i].id->getIndizes();
      if (indizes.size() > level) numbers.insert(indizes[level]);
    }
    for (const std::int32_t number : numbers) {
      filters_.emplace_back(level, number);
      repeatNumbers_.push_back(number);
      paths_.push_back(path);
      for (const AttendantPtr& attendant : attendants_) {
        attendant->beginMzi(state_, instance_.get(), number);
      }
      const std::size_t first = document_.items.size();
      openTitle(node);
      layOut(node.children);
      if (!node.title.empty()) --openTitles_;
      dropLoneTitle(first, node);
      paths_.pop_back();
      repeatNumbers_.pop_back();
      filters_.pop_back();
    }
  }

  void layOutField(const LayoutNode& node) {
    const std::optional<std::string> value = printedValue(node.field, node.formatter);
    if (!value && !node.always) return;
    PrintItem item = makeItem(PrintItem::Kind::kField, depth(), resolve(node.label));
    item.value = value.value_or("");
    document_.items.push_back(std::move(item));
  }

  // The printed value of the field's first occurrence within the repeats laid out; none when
  // the block lacks it. A value not yet walked is filled now, in the current context.
  std::optional<std::string> printedValue(const std::string& field, const std::string& formatter) {
    const std::vector<std::size_t>& candidates = selected(Selection::kField, absolute(field));
    if (candidates.empty()) return std::nullopt;
    const std::size_t i = candidates.front();
    const auto known = printed_.find(i);
    if (formatter.empty() && known != printed_.end()) return known->second;
    return fill(i, formatter);
  }

  // Hands the occurrence to every attendant and takes what they publish as its printed value;
  // without a published value the stored one is printed.
  std::string fill(std::size_t index, const std::string& formatter) {
    const DataFieldPtr field = makeField(daten_, occurrences_[index], formatter);
    FormatStateVariables& local = *state_.getScopeVariables(kScopeLocal);
    const std::string& valueName = getPrintOutput_VAR_FIELD_VALUE();
    local.remove(valueName);
    if (field->hasUntersachbereich() && field->getUntersachbereich() != untersachbereich_) {
      untersachbereich_ = field->getUntersachbereich();
      for (const AttendantPtr& attendant : attendants_) {
        attendant->beginUntersachbereich(state_, instance_.get(), untersachbereich_);
      }
    }
    service_->setCurrentDataField(field);
    for (const AttendantPtr& attendant : attendants_) {
      attendant->fillFieldContext(state_, state_.getCurrentContext().get(), field);
    }
    service_->setCurrentDataField(nullptr);
    std::string value = field->getWert();
    if (local.hasOwnVariable(valueName)) local.getStringVariable(valueName, value);
    if (formatter.empty()) printed_[index] = value;
    return value;
  }

  // The occurrences of the field, or of every field below the path, that lie in the repeats laid
  // out, in block order. Each field or path is grouped once per set of levels the repeats around
  // it fix, by the occurrences' indices there: a repeat's lookups then cost what they find.
  const std::vector<std::size_t>& selected(Selection kind, const std::string& name) {
    std::vector<std::size_t> levels;
    std::vector<std::int32_t> numbers;
    for (const auto& [level, number] : filters_) {
      levels.push_back(level);
      numbers.push_back(number);
    }
    auto [entry, added] = selections_.try_emplace({kind, name, std::move(levels)});
    Groups& groups = entry->second;
    if (added) group(kind, name, std::get<2>(entry->first), groups);
    const auto found = groups.find(numbers);
    return found == groups.end() ? kNone : found->second;
  }

  void group(Selection kind, const std::string& name, const std::vector<std::size_t>& levels,
             Groups& groups) const {
    std::vector<std::size_t> positions;
    if (kind == Selection::kField) {
      if (const auto it = byName_.find(name); it != byName_.end()) positions = it->second;
    } else {
      for (const auto& [field, at] : byName_) {
        if (lies(field, name)) positions.insert(positions.end(), at.begin(), at.end());
      }
      std::sort(positions.begin(), positions.end());
    }
    std::vector<std::int32_t> numbers(levels.size());
    for (const std::size_t i : positions) {
      const auto& indizes = occurrences_[i].id->getIndizes();
      bool inside = true;
      for (std::size_t k = 0; inside && k < levels.size(); ++k) {
        inside = levels[k] < indizes.size();
        if (inside) numbers[k] = indizes[levels[k]];
      }
      if (inside) groups[numbers].push_back(i);
    }
  }

  std::string currentPath() const { return paths_.empty() ? "" : paths_.back(); }

  std::string absolute(const std::string& id) const {
    if (!id.empty() && id.front() == '/') return id;
    return currentPath() + "/" + id;
  }

  // ${name}: "#" the innermost repeat's number, a path the field's printed value, else an
  // export, local or global variable (text or number); unknown names print nothing.
  std::string resolve(const std::string& text) {
    std::vector<std::string> expressions;
    return resolveMarked(markExpressions(text, expressions), expressions);
  }

  // The text with every ${name} replaced by a mark that holds its number in expressions (the
  // names): U+FFFF, which no XML document can hold, so no value of the data can forge one.
  static std::string markExpressions(const std::string& text,
                                     std::vector<std::string>& expressions) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t open = text.find("${", at);
      const std::size_t close = open == std::string::npos ? open : text.find('}', open + 2);
      if (close == std::string::npos) {
        out.append(text, at, std::string::npos);
        break;
      }
      out.append(text, at, open - at);
      out += kMark + std::to_string(expressions.size()) + kMark;
      expressions.push_back(text.substr(open + 2, close - open - 2));
      at = close + 1;
    }
    return out;
  }

  // The marks of markExpressions resolved; everything else, ${...} included, as it stands.
  std::string resolveMarked(const std::string& text, const std::vector<std::string>& expressions) {
    if (expressions.empty()) return text;
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t open = text.find(kMark, at);
      const std::size_t close =
          open == std::string::npos ? open : text.find(kMark, open + kMark.size());
      if (close == std::string::npos) {
        out.append(text, at, std::string::npos);
        break;
      }
      out.append(text, at, open - at);
      const std::string number = text.substr(open + kMark.size(), close - open - kMark.size());
      const std::size_t index = std::strtoul(number.c_str(), nullptr, 10);
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
          index < expressions.size()) {
        out += lookup(expressions[index]);
        at = close + kMark.size();
      } else {
        out.append(text, open, close - open);  // no mark of ours: as it stands
        at = close;
      }
    }
    return out;
  }

  std::string lookup(const std::string& name) {
    if (name == "#") return repeatNumbers_.empty() ? "" : std::to_string(repeatNumbers_.back());
    if (!name.empty() && name.front() == '/') return printedValue(name, "").value_or("");
    const SimplyTypedMap* stores[] = {exports_.get(), state_.getScopeVariables(kScopeLocal),
                                      state_.getScopeVariables(kScopeGlobal)};
    for (const SimplyTypedMap* store : stores) {
      if (store == nullptr) continue;
      std::string value;
      if (store->getStringVariable(name, value)) return value;
      std::int32_t number = 0;
      if (store->getIntVariable(name, number)) return std::to_string(number);
      std::uint32_t unsignedNumber = 0;
      if (store->getUnsignedVariable(name, unsignedNumber)) return std::to_string(unsignedNumber);
    }
    return "";
  }

  const PrintTemplate& template_;
  iface::IPrintDaten& daten_;
  const ObjectFactory& factory_;
  FormatState state_;
  DataSetServicePtr service_;
  SimplyTypedMapPtr exports_;
  boost::intrusive_ptr<PageInstance> instance_;
  std::vector<AttendantPtr> attendants_;
  std::vector<Occurrence> occurrences_;
  // In block order.
  FieldPositions byName_;
  std::map<std::tuple<Selection, std::string, std::vector<std::size_t>>, Groups> selections_;
  std::map<std::size_t, std::string> printed_;
  std::vector<std::pair<std::size_t, std::int32_t>> filters_;  // (path level, index)
  std::vector<std::int32_t> repeatNumbers_;
  std::vector<std::string> paths_;
  int openTitles_ = 0;  // the titled parts being laid out
  std::int32_t untersachbereich_ = 0;
  PrintDocument document_;
};

}  // namespace

PrintDocument layOutBlock(const PrintTemplate& printTemplate, iface::IPrintDaten& daten,
                          const ObjectFactory& factory, std::int32_t printMode) {
  return Driver(printTemplate, daten, factory).run(printMode);
}

}  // namespace vopa::print2
