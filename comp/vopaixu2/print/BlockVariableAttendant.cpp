/*
 * Fills the placeholders in the free text of print blocks in two stages. A new context whose text
 * matches the trigger pattern waits in a pending list, because contextCreated receives no state to
 * read values or indexes from. The next data field brings the state and works through the list:
 * value placeholders first, then index placeholders, both through one replacing loop that writes
 * the text back to the context. isB77DV() of the print data decides whether names are resolved as
 * paths with indexes or through a name lookup.
 */
#include "comp/vopaixu2/print/BlockVariableAttendant.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"

namespace vopa::print2 {

namespace {

constexpr const char* kBlockText = "block.text";
constexpr const char* kIndexVariable = "feld.index.";

std::string contextText(const FormatContext& context, const std::string& name) {
  std::string text;
  context.getStringVariable(name, text);
  return text;
}

// The current index at one nesting level, levels counted from 0. The preset 1 stands when the
// store does not supply the variable.
std::int32_t levelIndex(const FormatStateVariables& local, std::size_t level) {
  std::int32_t index = 1;
  local.getIntVariable(kIndexVariable + util::toString(level), index);
  return index;
}

// What a placeholder is replaced by; none leaves it and every later one of its kind in place.
struct Replacement {
  std::string inserted;
  std::string appended;  // goes to the very end of the block text
};

// Replaces, left to right, every placeholder that pattern finds in text, and writes each new
// text back to the context. The text a replacement inserts or appends is not searched again,
// so a value that itself looks like a placeholder cannot make the filling run without end.
template <typename Replace>
void replacePlaceholders(const util::Regex& pattern, FormatContext& context, std::string& text,
                         Replace replace) {
  // filled is the finished part, rest the part still to search, appended what waits for the end.
  // With "5" for the first placeholder of "a $x.Wert$ b $y.Wert$", filled becomes "a 5" and rest "
  // b $y.Wert$"; text joins the three anew after each replacement, so stopping early keeps what is
  // done.
  std::string filled;
  std::string rest = text;
  std::string appended;
  util::RegexMatcher matcher(pattern, rest);
  while (matcher.findFirst()) {
    const std::optional<Replacement> replacement = replace(matcher.group(1));
    if (!replacement) break;
    filled += matcher.prefix() + replacement->inserted;
    appended += replacement->appended;
    rest = matcher.suffix();
    text = filled + rest + appended;
    context.setStringVariable(kBlockText, text);
  }
}

}  // namespace

BlockVariableAttendant::BlockVariableAttendant()
    : triggerPattern_(R"((?:\$[^{.\$]+.Wert\$|\$#[^{.\$]+\$))", true),
      valuePattern_(R"(\$([^{.\$]+)\.Wert\$)", true),
      indexPattern_(R"(\$#([^{.\$]+)\$)", true) {}

BlockVariableAttendant::~BlockVariableAttendant() = default;

void BlockVariableAttendant::contextCreated(FormatContextPtr context) {
  if (!context) return;
  const std::string text = contextText(*context, kBlockText);
  if (text.empty()) return;
  util::RegexMatcher matcher(triggerPattern_, text);
  if (matcher.find()) pending_.push_back(std::move(context));
}

void BlockVariableAttendant::fillFieldContext(FormatState& state, FormatContext* /*context*/,
                                              DataFieldPtr /*field*/) {
  // Checked before the list is touched, so without a local store the contexts stay pending for a
  // later field.
  if (!state.getVariablesOfScope(kScopeLocal)) {
    ixu2::writeLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return;
  }
  while (!pending_.empty()) {
    const FormatContextPtr context = std::move(pending_.back());
    pending_.pop_back();
    std::string text = contextText(*context, kBlockText);
    const DataSetServicePtr service = findDataSetService(state);
    // A service without a block has nothing to fill in either.
    if (!service || service->getPrintDaten() == nullptr) {
      ixu2::writeLog(4,
                     "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
      return;
    }
    plugin2::iface::IPrintDaten& daten = *service->getPrintDaten();
    // text goes by reference through both calls, so the index step continues on the filled values
    // instead of restoring their placeholders.
    fillValues(state, *context, daten, text);
    fillIndexes(state, *context, daten, text);
  }
}

void BlockVariableAttendant::fillValues(FormatState& state, FormatContext& context,
                                        plugin2::iface::IPrintDaten& daten,
                                        std::string& text) const {
  const FormatStateVariablesPtr local = state.getVariablesOfScope(kScopeLocal);
  const bool byPath = daten.isB77DV();
  replacePlaceholders(valuePattern_, context, text, [&](const std::string& name) {
    // Without paths, the form and Untersachbereich numbers of the context select the value. An
    // unknown name gives an empty Replacement: the placeholder vanishes and the filling goes on,
    // whereas an empty display value in the path case below ends it.
    if (!byPath) {
      const auto usb = static_cast<std::int32_t>(
          util::toUInt(contextText(context, "untersachbereich.aktuellerUSB")));
      const auto form = static_cast<std::int32_t>(util::toUInt(contextText(context, "vordrucknr")));
      std::string pfad;
      if (!daten.getPfadName(name, pfad)) {
        ixu2::writeLog(
            4, "Kein Wert f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (" + name + ")");
        return std::optional<Replacement>(Replacement{});
      }
      return std::optional<Replacement>(
          Replacement{daten.getWert(ixu2::IXUIdentifier(pfad, {form, 1}, usb)), ""});
    }
    std::string pfad = name;
    if (!util::startsWith(name, "/")) {
      std::string kontext;
      if (!context.getStringVariable("kontext", kontext)) {
        ixu2::writeLog(
            4, "Kein Kontext f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (" + name + ")");
      }
      pfad = kontext + "/" + name;
    }
    const std::size_t levels = util::countChar(pfad, '/');
    // One index for each path element: the field's current index at the outer levels and 1 for the
    // last. "/A/B/C" has three slashes and gives feld.index.0, feld.index.1 and 1.
    std::vector<int> indices;
    for (std::size_t level = 0; level + 1 < levels; ++level) {
      indices.push_back(local ? levelIndex(*local, level) : 1);
    }
    indices.push_back(1);
    const std::string display =
        daten.getOberflaechenwert(pfad, daten.getWert(ixu2::IXUIdentifier(pfad, indices)));
    if (display.empty()) {
      ixu2::writeLog(
          4, "Kein Wert f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (" + pfad + ")");
      return std::optional<Replacement>();
    }
    Replacement replacement{display, ""};
    // Compares the name as written in the text, so a full path does not qualify. The display text
    // just found is itself the last path element of this second lookup.
    if (name == "Beteiligter") {
      const std::string beteiligter =
          daten.getWert(ixu2::IXUIdentifier("/_Beteiligter_/" + display, {1, 1}));
      if (!beteiligter.empty()) replacement.appended = " (" + beteiligter + ")";
    }
    return std::optional<Replacement>(std::move(replacement));
  });
}

void BlockVariableAttendant::fillIndexes(FormatState& state, FormatContext& context,
                                         plugin2::iface::IPrintDaten& daten,
                                         std::string& text) const {
  const FormatStateVariablesPtr local = state.getVariablesOfScope(kScopeLocal);
  const bool byPath = daten.isB77DV();
  replacePlaceholders(indexPattern_, context, text, [&](const std::string& name) {
    if (!byPath) {
      ixu2::writeLog(4, "Keine Ersetzung von Indexvariablen bei dieser Datenart!");
      return std::optional<Replacement>();
    }
    std::string kennung;
    if (local) local->getStringVariable("feld.kennung", kennung);
    // The local indexes belong to the current field, so they fit only when the field lies under
    // the named group: for "/A/B/C", "$#/A/B$" is filled, while "$#/X$" ends the filling.
    if (!util::startsWith(kennung, name)) {
      ixu2::writeLog(4, "Indexkontext im Feld passt nicht zum Blockkontext (" + name + ")");
      return std::optional<Replacement>();
    }
    const std::size_t levels = util::countChar(name, '/');
    // The last element of the name sets the level: "/A/B" has two slashes and reads feld.index.1,
    // numbered as in fillValues. Testing for zero first keeps the unsigned levels - 1 from
    // wrapping around.
    const std::int32_t index = levels == 0 || !local ? 1 : levelIndex(*local, levels - 1);
    return std::optional<Replacement>(Replacement{util::toString(index), ""});
  });
}

}  // namespace vopa::print2
