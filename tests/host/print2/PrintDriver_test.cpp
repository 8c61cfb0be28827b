#include "host/print2/PrintDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/iface/INutzdatenblockTh12.h"
#include "host/print2/FormatConditionalAssignmentPredicate.h"
#include "host/print2/FormatFixationExternalClass.h"
#include "host/print2/IteratorAttendant.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "tests/host/print2/FakePrintDaten.h"
#include "tests/support/CollidingNames.h"

namespace vopa::print2 {
namespace {

using ::testing::ElementsAre;
using testing::FakeIdentifier;
using testing::FakePrintDaten;

// What the fake print classes were called with, in order.
std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

// Publishes "<value>" (with "|format" when the field's format is set) and marks every announced
// block text as filled at the next field, the way the plug-in's attendants work.
class RecordingAttendant final : public IteratorAttendant {
 public:
  void initialize() override {
    std::string mode;
    getConfiguration().getStringVariable("modus", mode);
    calls().push_back("initialize " + mode);
  }
  void contextCreated(FormatContextPtr context) override {
    std::string text;
    context->getStringVariable("block.text", text);
    calls().push_back("contextCreated " + text);
    if (!text.empty()) pending_.push_back(context);
  }
  void beginBlock(FormatState&) override { calls().push_back("beginBlock"); }
  void beginVordruck(FormatState&, FormatTemplateInstanceAbstract& instance,
                     std::int32_t number) override {
    calls().push_back("beginVordruck " + instance.getTemplate().getName() + " " +
                      std::to_string(number));
  }
  void beginMzi(FormatState&, FormatTemplateInstanceAbstract*, std::int32_t number) override {
    calls().push_back("beginMzi " + std::to_string(number));
  }
  void fillFieldContext(FormatState& state, FormatContext*, DataFieldPtr field) override {
    calls().push_back("fill " + field->getKennung() + "=" + field->getWert());
    std::string value = "<" + field->getWert();
    if (!field->getFeldformat().empty()) value += "|" + field->getFeldformat();
    state.getScopeVariables(kScopeLocal)
        ->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value + ">");
    for (const FormatContextPtr& context : pending_) {
      std::string text;
      context->getStringVariable("block.text", text);
      context->setStringVariable("block.text", text + " gefuellt");
    }
    pending_.clear();
  }

 private:
  std::vector<FormatContextPtr> pending_;
};

// Puts the value of the first field it sees in place of "$W$" in every announced block text,
// as the plug-in's block-variable attendant does.
class InsertingAttendant final : public IteratorAttendant {
 public:
  void contextCreated(FormatContextPtr context) override { pending_.push_back(context); }
  void fillFieldContext(FormatState&, FormatContext*, DataFieldPtr field) override {
    for (const FormatContextPtr& context : pending_) {
      std::string text;
      context->getStringVariable("block.text", text);
      const std::size_t at = text.find("$W$");
      if (at != std::string::npos) text.replace(at, 3, field->getWert());
      context->setStringVariable("block.text", text);
    }
    pending_.clear();
  }

 private:
  std::vector<FormatContextPtr> pending_;
};

class RecordingFixation final : public FormatFixationExternalClass {
 public:
  void execute(FormatState&, TemplateParameters parameters, SimplyTypedMap& fixationVariables,
               SimplyTypedMap& exportVariables) override {
    std::string id;
    fixationVariables.getStringVariable("feldid.a", id);
    calls().push_back("execute " + id + " " + (parameters.empty() ? "" : parameters.front()));
    exportVariables.setStringVariable("export.x", "X");
  }
  void finish() override { calls().push_back("finish"); }
};

// True when its parameter "an" is "ja"; records the print mode it sees.
class ParameterCondition final : public formatting::finder::FormatConditionalAssignmentPredicate {
 public:
  bool evaluate(FormatState& state) override {
    std::int32_t mode = -1;
    state.getScopeVariables(kScopeGlobal)->getIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), mode);
    calls().push_back("evaluate mode " + std::to_string(mode));
    std::string an;
    return getParameter("an", an) && an == "ja";
  }
};

class PrintDriverTest : public ::testing::Test {
 protected:
  PrintDriverTest() {
    calls().clear();
    factory_.registerObjectAllocator("Fix", new ObjectAllocator<RecordingFixation>());
    factory_.registerObjectAllocator("Att", new ObjectAllocator<RecordingAttendant>());
    factory_.registerObjectAllocator("Wenn", new ObjectAllocator<ParameterCondition>());
    daten_.add(FakeIdentifier("/A/B", {1, 1}), "b");
    daten_.add(FakeIdentifier("/A/R/W", {1, 1, 1}), "w1");
    daten_.add(FakeIdentifier("/A/R/W", {1, 2, 1}), "w2");
    daten_.add(FakeIdentifier("/X/Y", {1, 1}), "y");
  }

  PrintDocument layOut(const std::string& head, const std::string& body,
                       std::int32_t mode = kPrintModeLive) {
    return layOutBlock(parsePrintTemplate("<vopaprint name=\"t.xml\">" + head + "<page>" + body +
                                          "</page></vopaprint>"),
                       daten_, factory_, mode);
  }

  ObjectFactory factory_;
  FakePrintDaten daten_;
};

std::vector<std::string> texts(const PrintDocument& document) {
  std::vector<std::string> out;
  for (const PrintItem& item : document.items) {
    out.push_back(item.text + (item.kind == PrintItem::Kind::kField ? "=" + item.value : ""));
  }
  return out;
}

TEST_F(PrintDriverTest, CallsThePrintClassesInTheirOrderAndCollectsThePrintedValues) {
  const PrintDocument document = layOut(
      "<fixation class=\"Fix\"><parameter value=\"arg\"/>"
      "<variable name=\"feldid.a\" value=\"/A/B\"/></fixation>"
      "<attendant class=\"Att\"><parameter name=\"modus\" value=\"MAPPING\"/></attendant>"
      "<header><line>${export.x} ${/X/Y} ${vopa.print.vopaPrintVersion}|${unbekannt}|</line>"
      "</header>",
      "<block title=\"Kopf ${export.x}\" context=\"/A\"><text>Text</text>"
      "<field id=\"B\" label=\"B\"/><field id=\"C\" label=\"fehlt\"/></block>"
      "<repeat context=\"/A/R\" title=\"R ${#}\"><field id=\"W\" label=\"W\"/></repeat>"
      "<if condition=\"Wenn\"><parameter name=\"an\" value=\"ja\"/><block title=\"an\">"
      "<field id=\"/A/B\" label=\"B2\"/></block></if>"
      "<if condition=\"Wenn\" negate=\"true\"><parameter name=\"an\" value=\"ja\"/>"
      "<block title=\"aus\"/></if>");

  EXPECT_THAT(calls(), ElementsAre("initialize MAPPING", "contextCreated ", "execute /A/B arg",
                                   "beginVordruck t.xml 1", "contextCreated Text", "beginBlock",
                                   "fill /A/B=b", "fill /A/R/W=w1", "fill /A/R/W=w2", "beginMzi 1",
                                   "beginMzi 2", "evaluate mode 2", "contextCreated ", "beginBlock",
                                   "evaluate mode 2", "fill /X/Y=y", "finish"));
  EXPECT_THAT(texts(document), ElementsAre("Kopf X", "Text gefuellt", "B=<b>", "R 1", "W=<w1>",
                                           "R 2", "W=<w2>", "an", "B2=<b>"));
  EXPECT_THAT(document.header, ElementsAre("X <y> " + getEngineVersion() + "||"));
  // Every item knows the titled parts around it, so that a field after a part is the parent's.
  std::vector<int> depths;
  for (const PrintItem& item : document.items) depths.push_back(item.depth);
  EXPECT_THAT(depths, ElementsAre(0, 1, 1, 0, 1, 0, 1, 0, 1));
}

// Content after a sub-part has the depth of the content before it; a part without a title
// adds none.
TEST_F(PrintDriverTest, ItemsAfterASubPartHaveTheDepthOfTheirParent) {
  const PrintDocument document = layOut(
      "",
      "<block title=\"Kopf\" context=\"/A\"><field id=\"B\" label=\"vor\"/>"
      "<repeat context=\"/A/R\" title=\"R ${#}\"><block><field id=\"W\" label=\"W\"/></block>"
      "</repeat><field id=\"B\" label=\"nach\"/><block><field id=\"B\" label=\"ohne\"/></block>"
      "</block><block><field id=\"/X/Y\" label=\"draussen\"/></block>");
  std::vector<std::string> depths;
  for (const PrintItem& item : document.items) {
    depths.push_back(item.text + " " + std::to_string(item.depth));
  }
  EXPECT_THAT(depths, ElementsAre("Kopf 0", "vor 1", "R 1 1", "W 2", "R 2 1", "W 2", "nach 1",
                                  "ohne 1", "draussen 0"));
}

// The PDF's title names the form, by its first outermost heading, and the block, by its ticket;
// a form without a heading is named after its template.
TEST_F(PrintDriverTest, TheTitleIsTheFormsTitleAndTheBlocksTicket) {
  class Block final : public plugin2::iface::INutzdatenblockTh12 {
   public:
    explicit Block(std::string ticket) : ticket_(std::move(ticket)) {}
    const std::string& getNutzdatenTicket() const override { return ticket_; }
    const std::string& getTh12Text() const override { return ticket_; }
    void setTh12Text(const std::string&) override {}

   private:
    std::string ticket_;
  };
  struct Case {
    std::string body;
    const char* ticket;  // null: no block
    std::string title;
  };
  daten_.add(FakeIdentifier("/L", {1}), std::string(300, 'L'));
  const Case cases[] = {
      {"<block><field id=\"/A/B\" label=\"B\"/></block>"
       "<block title=\"Anmeldung ${/A/B}\"><block title=\"Teil\"/><field id=\"/A/B\" label=\"B\"/>"
       "</block><block title=\"Anlagen\"><field id=\"/A/B\" label=\"B\"/></block>",
       "KTT-0001", "Anmeldung b – Nutzdatenticket KTT-0001"},
      {"<block title=\"Anmeldung\"><field id=\"/A/B\" label=\"B\"/></block>", "", "Anmeldung"},
      {"<block title=\"Anmeldung\"><field id=\"/A/B\" label=\"B\"/></block>", nullptr, "Anmeldung"},
      {"<block><field id=\"/A/B\" label=\"B\"/></block>", "T-1", "t.xml – Nutzdatenticket T-1"},
      // A value in the title is cut, so that the ticket stays in view.
      {"<block title=\"${/L}\"><field id=\"/A/B\" label=\"B\"/></block>", "T-1",
       std::string(200, 'L') + "… – Nutzdatenticket T-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Block block(c.ticket == nullptr ? "" : c.ticket);
    daten_.setNutzdatenblock(c.ticket == nullptr ? nullptr : &block);
    EXPECT_EQ(layOut("", c.body).title, c.title);
  }
  daten_.setNutzdatenblock(nullptr);
}

// What the data puts into a block text is printed as it stands: only the template's own
// ${...} are expanded, before and after the value alike.
TEST_F(PrintDriverTest, ExpandsOnlyTheTemplatesOwnExpressionsInABlockText) {
  factory_.registerObjectAllocator("Ein", new ObjectAllocator<InsertingAttendant>());
  const std::pair<std::string, std::string> cases[] = {
      {"${export.x} ${/X/Y} ${vopa.print.vopaPrintVersion} ${#}",
       "${export.x} ${/X/Y} ${vopa.print.vopaPrintVersion} ${#}"},
      {"${export.x", "${export.x"},
      // U+FFFF, which no XML document holds, marks the template's expressions meanwhile.
      {"\xEF\xBF\xBF"
       "x\xEF\xBF\xBF"
       "9\xEF\xBF\xBF",
       "\xEF\xBF\xBF"
       "x\xEF\xBF\xBF"
       "9\xEF\xBF\xBF"},
      {"plain", "plain"},
  };
  for (const auto& [value, printed] : cases) {
    SCOPED_TRACE(value);
    FakePrintDaten daten;
    daten.add(FakeIdentifier("/A/W", {1, 1}), value);
    const PrintDocument document = layOutBlock(
        parsePrintTemplate("<vopaprint name=\"t.xml\"><fixation class=\"Fix\"/>"
                           "<attendant class=\"Ein\"/><page><block context=\"/A\">"
                           "<text>${export.x}: $W$ (${vopa.betriebsmodus})</text></block>"
                           "</page></vopaprint>"),
        daten, factory_, kPrintModeLive);
    ASSERT_EQ(document.items.size(), 1u);
    EXPECT_EQ(document.items[0].text, "X: " + printed + " (2)");
  }
}

TEST_F(PrintDriverTest, FormatterOfTheFieldLineReplacesTheFieldsOwn) {
  daten_.describe("/A/B", {.feldtyp = "String"});
  const PrintDocument document =
      layOut("<attendant class=\"Att\"/>",
             "<field id=\"/A/B\" label=\"eigen\"/><field id=\"/A/B\" label=\"Zahl\" "
             "formatter=\"Zahl\"/><field id=\"/A/Q\" label=\"leer\" always=\"true\"/>");
  EXPECT_THAT(texts(document), ElementsAre("eigen=<b|String>", "Zahl=<b|Zahl>", "leer="));
}

TEST_F(PrintDriverTest, WithoutAttendantsTheStoredValuesArePrintedAndEmptyPartsLeftOut) {
  const PrintDocument document = layOut(
      "<layout><variable name=\"seite\" value=\"P\"/>"
      "<variable name=\"global\" value=\"G\" scope=\"global\"/></layout>",
      "<block context=\"/A\"><field id=\"B\" label=\"${seite}${global}\"/></block>"
      "<table context=\"/A/R\"><column label=\"Nr\"/><column label=\"Wert\"/>"
      "<row><cell text=\"eins\"/><cell field=\"W\"/></row>"
      "<row><cell text=\"fehlt\"/><cell field=\"Z\"/></row></table>"
      "<block title=\"leer\" context=\"/A\"><field id=\"Z\" label=\"z\"/></block>"
      "<table title=\"ohne Zeilen\"><column/><row><cell field=\"/Z\"/></row></table>"
      "<repeat context=\"/A/R\" title=\"R\"><field id=\"Z\" label=\"z\"/></repeat>",
      kPrintModePreview);
  ASSERT_EQ(document.items.size(), 2u);
  EXPECT_EQ(document.items[0].text, "PG");
  EXPECT_EQ(document.items[0].value, "b");
  // The row without any present field is left out, and so are the titles of parts that print
  // nothing.
  EXPECT_THAT(document.items[1].rows, ElementsAre(ElementsAre("eins", "w1")));
}

// Inside repeats a field is the occurrence of the repeated ones laid out, whatever the levels
// between them; an occurrence without the repeat's level takes part in none.
TEST_F(PrintDriverTest, RepeatsPickTheOccurrencesOfTheirNumbers) {
  FakePrintDaten daten;
  for (int o = 1; o <= 3; ++o) {
    daten.add(FakeIdentifier("/S/O/A", {1, o, 1}), "a" + std::to_string(o));
    for (int g = 1; g <= (o == 2 ? 1 : 2); ++g) {
      daten.add(FakeIdentifier("/S/O/G/N", {1, o, g, 1}), "n" + std::to_string(o * 10 + g));
    }
  }
  daten.add(FakeIdentifier("/S/O/G/N", {1, 4}), "kurz");
  daten.add(FakeIdentifier("/S/P", {1, 1}), "p");
  const struct {
    std::string body;
    std::vector<std::string> texts;
  } cases[] = {
      {"<repeat context=\"/S/O\" title=\"O ${#}\"><field id=\"A\" label=\"A\"/>"
       "<repeat context=\"/S/O/G\" title=\"G ${#}\"><field id=\"N\" "
       "label=\"N\"/></repeat></repeat>",
       {"O 1", "A=a1", "G 1", "N=n11", "G 2", "N=n12", "O 2", "A=a2", "G 1", "N=n21", "O 3", "A=a3",
        "G 1", "N=n31", "G 2", "N=n32"}},
      // A repeat of the inner level alone: each number's first occurrence across the outer one; a
      // field above that level has none.
      {"<repeat context=\"/S/O/G\" title=\"G ${#}\"><field id=\"N\" label=\"N\"/>"
       "<field id=\"/S/P\" label=\"P\"/></repeat>",
       {"G 1", "N=n11", "G 2", "N=n12"}},
      // A table below the repeat and a field by its whole path: the repeat's own occurrence, the
      // short one too, which lies at the repeat's level.
      {"<repeat context=\"/S/O\" title=\"O ${#}\"><table context=\"/S/O/G\"><column/>"
       "<row><cell field=\"N\"/></row></table><field id=\"/S/O/G/N\" label=\"N\"/></repeat>",
       {"O 1", "|n11", "N=n11", "O 2", "|n21", "N=n21", "O 3", "|n31", "N=n31", "O 4", "|kurz",
        "N=kurz"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const PrintDocument document = layOutBlock(
        parsePrintTemplate("<vopaprint name=\"t.xml\"><page>" + c.body + "</page></vopaprint>"),
        daten, factory_, kPrintModeLive);
    std::vector<std::string> printed = texts(document);
    for (std::size_t i = 0; i < printed.size(); ++i) {
      for (const auto& row : document.items[i].rows) {
        for (const std::string& cell : row) printed[i] += "|" + cell;
      }
    }
    EXPECT_EQ(printed, c.texts);
  }
}

// The block's paths are the sender's: under an unkeyed hasher it could choose paths of one value.
static_assert(std::is_same_v<FieldPositions::hasher, util::KeyedHash>);

// Fields whose paths share one std::hash value, as a sender can build them, print as plain ones
// do: each its own value, by its whole path and below a part's context.
TEST_F(PrintDriverTest, PathsOfOneStdHashValuePrintAsPlainOnes) {
  std::vector<std::vector<std::string>> printed;
  for (const bool colliding : {true, false}) {
    const lm_test::CollidingTree tree = lm_test::collidingTree("/C", 3, !colliding);
    ASSERT_EQ(std::hash<std::string>{}(tree.path(0)) == std::hash<std::string>{}(tree.path(7)),
              colliding);
    FakePrintDaten daten;
    std::string body;
    for (std::size_t leaf = 0; leaf < tree.leaves(); ++leaf) {
      daten.add(FakeIdentifier(tree.path(leaf), {1, 1}), "v" + std::to_string(leaf));
      body =
          "<field id=\"" + tree.path(leaf) + "\" label=\"" + std::to_string(leaf) + "\"/>" + body;
    }
    body += "<table context=\"/C/" + tree.align + "\"><column/><row><cell field=\"" +
            tree.path(5).substr(tree.prefix.size() + tree.align.size() + 2) + "\"/></row></table>";
    const PrintDocument document = layOutBlock(
        parsePrintTemplate("<vopaprint name=\"t.xml\"><page>" + body + "</page></vopaprint>"),
        daten, factory_, kPrintModeLive);
    printed.push_back(texts(document));
    for (const auto& row : document.items.back().rows) {
      for (const std::string& cell : row) printed.back().push_back("|" + cell);
    }
  }
  EXPECT_EQ(printed[0], printed[1]);
  EXPECT_THAT(printed[0], ElementsAre("7=v7", "6=v6", "5=v5", "4=v4", "3=v3", "2=v2", "1=v1",
                                      "0=v0", ::testing::_, "|v5"));
}

TEST_F(PrintDriverTest, ClassesTheFactoryLacksOrOfTheWrongKindStopThePrint) {
  struct Case {
    std::string head;
    std::string body;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"<attendant class=\"Fehlt\"/>", "", "Fehlt"},
      {"<attendant class=\"Wenn\"/>", "", "Die Klasse Wenn der Druckvorlage ist keine Iterator"},
      {"<fixation class=\"Att\"/>", "", "Die Klasse Att der Druckvorlage ist keine Fixierung"},
      {"", "<if condition=\"Fix\"/>", "Die Klasse Fix der Druckvorlage ist keine Bedingung"},
  };
  for (const Case& c : cases) {
    try {
      layOut(c.head, c.body);
      ADD_FAILURE() << "no PrintException for " << c.head << c.body;
    } catch (const PrintException& e) {
      EXPECT_THAT(e.getMessage(), ::testing::HasSubstr(c.message));
    }
  }
}

}  // namespace
}  // namespace vopa::print2
