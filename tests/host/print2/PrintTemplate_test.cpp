/*
 * Runs template texts through parsePrintTemplate and checks its two outcomes, a PrintTemplate that
 * mirrors the XML or a TemplateError that says what is wrong. Accepted templates are checked field
 * by field, down through the nested children of the layout nodes. Refused ones are rows of one
 * table: each pairs a text with a part of the expected message, and a single parameterized test
 * runs them all. The small builder functions make the texts that are too long or too regular to
 * write out, such as deep nesting, many attributes or entities that multiply. The tests share no
 * state, so their order does not matter.
 */
#include "host/print2/PrintTemplate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/host/print2/TemplateText.h"
#include "tests/support/CollidingNames.h"

namespace vopa::print2 {
namespace {

using testing::ebcdic;
using testing::utf16;

// Wraps body in a complete template; head goes between the root tag and <page>, where fixation,
// attendants, layout, header and footer belong.
std::string page(const std::string& body, const std::string& head = "") {
  // The wrapper stays on one line because expected messages count columns in it. The XML
  // declaration and the root tag take 38 characters each and <page> takes 6, so with an empty head
  // the body starts at column 83, the position the TooManyAttributes case expects. A longer name
  // or version here would shift that number.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><vopaprint name=\"t.xml\" version=\"1.0\">" +
         head + "<page>" + body + "</page></vopaprint>";
}

TEST(PrintTemplate, ReadsEveryPartOfTheLanguage) {
  // One template uses each kind of part at least once, with the optional attributes set on some
  // parts and left off others, so that defaults are checked along with values.
  const PrintTemplate parsed = parsePrintTemplate(page(
      "<block title=\"Kopf\" context=\"/A\"><text>  Summe\n   $B.Wert$ </text>"
      "<field id=\"B\" label=\"Betrag\" formatter=\"Zahl\" always=\"true\"/>"
      "<if condition=\"Bedingung_istVorschau\" negate=\"true\"><parameter name=\"p\" value=\"1\"/>"
      "<repeat context=\"/A/R\" title=\"Nr ${#}\"><field id=\"C\"/></repeat></if>"
      "<table title=\"T\" context=\"/A/T\"><column label=\"Stufe\" width=\"40%\"/>"
      "<column label=\"Anzahl\" align=\"right\"/><row><cell text=\"bis 10\"/>"
      "<cell field=\"X/Anz\" formatter=\"Zahl\"/></row></table></block>",
      "<fixation class=\"Vorbereitung\"><parameter value=\"arg\"/>"
      "<variable name=\"feldid.x\" value=\"/A/B\"/></fixation>"
      "<attendant class=\"Publisher\"><parameter name=\"exportModus\" "
      "value=\"MAPPING\"/></attendant>"
      "<layout><variable name=\"k_rabe_markierung\" value=\"(R)\"/>"
      "<variable name=\"k_true_drucktext\" value=\"Ja\" scope=\"global\"/></layout>"
      "<header><line>${export.druckmodus.hinweis}</line></header><footer><line>F</line></footer>"));

  EXPECT_EQ(parsed.name, "t.xml");
  EXPECT_EQ(parsed.version, "1.0");
  // The ASSERT forms end the test here, since the lines after them dereference or index what was
  // just checked; an EXPECT would carry on into an absent fixation or an empty vector.
  ASSERT_TRUE(parsed.fixation);
  EXPECT_EQ(parsed.fixation->className, "Vorbereitung");
  // A parameter without a name becomes a plain argument of the fixation, while its <variable>
  // children are kept apart in variables.
  EXPECT_EQ(parsed.fixation->arguments, std::vector<std::string>{"arg"});
  ASSERT_EQ(parsed.fixation->variables.size(), 1u);
  EXPECT_EQ(parsed.fixation->variables[0].value, "/A/B");
  ASSERT_EQ(parsed.attendants.size(), 1u);
  EXPECT_EQ(parsed.attendants[0].parameters[0].name, "exportModus");
  ASSERT_EQ(parsed.layoutVariables.size(), 2u);
  // Without a scope attribute a layout variable is not global; the second one says scope="global".
  EXPECT_FALSE(parsed.layoutVariables[0].global);
  EXPECT_TRUE(parsed.layoutVariables[1].global);
  EXPECT_EQ(parsed.header, std::vector<std::string>{"${export.druckmodus.hinweis}"});
  EXPECT_EQ(parsed.footer, std::vector<std::string>{"F"});

  ASSERT_EQ(parsed.body.size(), 1u);
  const LayoutNode& block = parsed.body[0];
  EXPECT_EQ(block.kind, LayoutKind::kBlock);
  EXPECT_EQ(block.context, "/A");
  EXPECT_EQ(block.text, "Summe $B.Wert$");  // white space collapsed
  // The <text> element fills block.text and is no child, which leaves field, if and table, in the
  // order of the template.
  ASSERT_EQ(block.children.size(), 3u);
  EXPECT_EQ(block.children[0].kind, LayoutKind::kField);
  EXPECT_EQ(block.children[0].formatter, "Zahl");
  EXPECT_TRUE(block.children[0].always);
  const LayoutNode& condition = block.children[1];
  EXPECT_EQ(condition.kind, LayoutKind::kIf);
  EXPECT_TRUE(condition.negate);
  EXPECT_EQ(condition.condition.className, "Bedingung_istVorschau");
  ASSERT_EQ(condition.condition.parameters.size(), 1u);
  ASSERT_EQ(condition.children.size(), 1u);
  EXPECT_EQ(condition.children[0].kind, LayoutKind::kRepeat);
  EXPECT_EQ(condition.children[0].title, "Nr ${#}");
  const LayoutNode& table = block.children[2];
  EXPECT_EQ(table.kind, LayoutKind::kTable);
  ASSERT_EQ(table.columns.size(), 2u);
  // A width is written as a percentage and kept as a share of one: "40%" becomes 0.4.
  EXPECT_DOUBLE_EQ(table.columns[0].width, 0.4);
  EXPECT_TRUE(table.columns[1].alignRight);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0].cells[1].field, "X/Anz");
}

// However UTF-8 is told, by a byte-order mark, a declaration in any case or nothing, the
// template reads the same.
TEST(PrintTemplate, ReadsUtf8HoweverItIsTold) {
  // The name holds a letter outside ASCII, which takes two bytes in UTF-8, so a reading in a
  // single-byte encoding would show up as a different name.
  const std::string body = "<vopaprint name=\"ä.xml\"><page><field id=\"F\"/></page></vopaprint>";
  for (const std::string& text :
       {body, "\xEF\xBB\xBF" + body, "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body,
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF8\"?>" + body}) {
    const PrintTemplate parsed = parsePrintTemplate(text);
    EXPECT_EQ(parsed.name, "ä.xml");
    ASSERT_EQ(parsed.body.size(), 1u);
    EXPECT_EQ(parsed.body[0].field, "F");
  }
}

// One refused template. The name also becomes the test's name, so it must be unique in the table
// and consist of letters and digits only.
struct Refusal {
  std::string name;
  std::string text;
  std::string message;  // a part of the TemplateError's text
};

// GoogleTest finds this overload through the namespace of Refusal and prints the short name for a
// parameter instead of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class PrintTemplateRefusal : public ::testing::TestWithParam<Refusal> {};

// The message is searched for as a substring, so a row can give just the telling part or pin the
// position too. An exception of another type is not caught here and fails the test through
// GoogleTest.
TEST_P(PrintTemplateRefusal, SaysWhatIsWrong) {
  try {
    parsePrintTemplate(GetParam().text);
    // FAIL records the failure and returns from the test body; it throws nothing that the handler
    // below could catch.
    FAIL() << "no TemplateError";
  } catch (const TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Blocks inside one another: nested(2) gives <block><block></block></block> within the page.
std::string nested(int depth) {
  std::string open;
  std::string close;
  for (int i = 0; i < depth; ++i) {
    open += "<block>";
    close += "</block>";
  }
  return page(open + close);
}

// Attributes to append to a tag, each with a leading blank: attributes(2) gives a0="1" and a1="1".
// The numbers keep the names distinct, as a repeated attribute name would already make the XML
// malformed.
std::string attributes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"1\"";
  return text;
}

// Parameter entities each ten times the one before, the last referred to where a declaration
// may stand.
std::string tenfold(int levels) {
  // p0 holds a whole declaration, so that the text the last entity expands to is allowed in the
  // document type. With levels = 7, p7 stands for 10^7 copies of it.
  std::string subset = "<!ENTITY % p0 \"<!ENTITY z 'z'>\">";
  for (int k = 1; k <= levels; ++k) {
    subset += "<!ENTITY % p" + std::to_string(k) + " \"";
    // &#37; is the percent sign as a character reference. Within the internal subset XML allows no
    // parameter reference inside a declaration, so the sign appears only in the stored value and
    // the reference takes effect when that value is expanded.
    for (int i = 0; i < 10; ++i) subset += "&#37;p" + std::to_string(k - 1) + ";";
    subset += "\">";
  }
  // The opening up to the bracket is 21 characters long, hence column 22 in the expected message:
  // the position of the first declaration.
  return "<!DOCTYPE vopaprint [" + subset + "%p" + std::to_string(levels) + ";]>" + page("");
}

// Nine names of one hash value of the parser ("az" and "bT" leave it as it is).
std::string collidingBlocks() {
  // Nine is one more than the eight names of one hash value that the expected message allows.
  std::string text;
  for (const std::string& name : lm_test::collidingNames(9, "b")) text += "<" + name + "/>";
  return text;
}

// `count` attributes on the root whose every "=" stands between bytes a reading as ASCII takes
// for quotes.
std::string hiddenEquals(int count) {
  // Ģ is U+0122, and its UTF-16 form contains the byte 0x22, the ASCII quote. Read byte by byte,
  // the Ģ of the name opens a quotation that the real quote after "=" closes, so the "=" seems to
  // lie inside a value; the Ģ of the value and the last quote pair up likewise. The number keeps
  // the names distinct.
  std::string attributes;
  for (int i = 0; i < count; ++i) attributes += " Ģ" + std::to_string(i) + "=\"Ģ\"";
  return "<vopaprint" + attributes + "><page/></vopaprint>";
}

// Some texts break several rules, and the message shows which check must answer first. The
// colliding elements are unknown ones as well, and hiddenEquals(300) exceeds the 256 attributes,
// yet its cases expect the encoding to be named. The texts with zero bytes are built with an
// explicit length, because a string made from a bare literal would end at the first zero. The
// lambda at the end takes each test's name from its row.
INSTANTIATE_TEST_SUITE_P(
    Templates, PrintTemplateRefusal,
    ::testing::Values(
        Refusal{"Empty", "", "leer"},
        Refusal{"NotWellFormed", "<vopaprint><page></vopaprint>", "Zeile 1"},
        Refusal{"OtherRoot", "<druck><page/></druck>", "vopaprint"},
        Refusal{"NoPage", "<vopaprint/>", "keine <page>"},
        Refusal{"UnknownElement", page("<bild/>"), "<bild>: ist hier nicht erlaubt"},
        Refusal{"AttendantWithoutClass", page("", "<attendant/>"), "'class' fehlt"},
        Refusal{"FieldWithoutId", page("<field label=\"x\"/>"), "'id' fehlt"},
        Refusal{"TwoBlockTexts", page("<block><text>a</text><text>b</text></block>"),
                "hoechstens einen Blocktext"},
        Refusal{"RepeatOfRelativePath", page("<repeat context=\"A\"/>"), "kein Feldpfad"},
        Refusal{"RowOfOtherWidth",
                page("<table><column/><column/><row><cell text=\"a\"/></row></table>"),
                "nicht so viele Zellen"},
        Refusal{"CellWithFieldAndText",
                page("<table><column/><row><cell text=\"a\" field=\"b\"/></row></table>"),
                "genau eines"},
        Refusal{"WidthNoShare", page("<table><column width=\"40\"/></table>"), "kein Anteil"},
        Refusal{"WidthsOverFull",
                page("<table><column width=\"60%\"/><column width=\"50%\"/></table>"),
                "mehr als 100%"},
        Refusal{"NegateNoFlag", page("<if condition=\"B\" negate=\"ja\"/>"), "weder true"},
        Refusal{"EntityBomb",
                "<!DOCTYPE v [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;\">]>"
                "<vopaprint><header><line>&d;&d;&d;&d;&d;&d;</line></header><page/></vopaprint>",
                "Druckvorlage"},
        Refusal{"TooDeep", nested(300), "tiefer verschachtelt"},
        Refusal{"LineSeparatorInTheDocumentType", "<!DOCTYPE x\xE2\x80\xA8>" + page(""),
                "Druckvorlage, Zeile 1"},
        Refusal{"TenfoldParameterEntities", tenfold(7),
                "Druckvorlage, Zeile 1, Spalte 22: Die Dokumenttyp-Deklaration der XML-Daten "
                "enthaelt eine Parameter-Entitaet"},
        Refusal{"AttributeListInTheDocumentType",
                "<!DOCTYPE vopaprint [<!ATTLIST field x CDATA 'y'>]>" + page(""),
                "Druckvorlage, Zeile 1, Spalte 22: Die Dokumenttyp-Deklaration der XML-Daten "
                "enthaelt eine Attributlisten-Deklaration"},
        Refusal{"CollidingNames", page(collidingBlocks()),
                "Die XML-Daten haben mehr als die erlaubten 8 verschiedenen Namen mit demselben "
                "Hashwert"},
        Refusal{"TooManyAttributes", page("<field id=\"f\"" + attributes(300) + "/>"),
                "Druckvorlage, Zeile 1, Spalte 83: Die XML-Daten haben ein Element mit mehr als "
                "den erlaubten 256 Attributen"},
        // Read as UTF-8 only, the encoding named from the first bytes or the declaration.
        Refusal{"Utf16HidingEquals", utf16(hiddenEquals(300)),
                "Druckvorlage: Falsches Encoding \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
        Refusal{"Utf16WithoutByteOrderMark",
                utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + hiddenEquals(300), false),
                "Druckvorlage: Falsches Encoding \"UTF-16\""},
        Refusal{"Utf16DeclaredUtf8",
                utf16("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + hiddenEquals(300)),
                "Druckvorlage: Falsches Encoding \"UTF-16LE\""},
        Refusal{"Utf16WithoutMarkOrDeclaration", utf16(hiddenEquals(300), false),
                "Druckvorlage: kein XML in einem erkennbaren Encoding"},
        Refusal{"Ebcdic",
                ebcdic("<?xml version=\"1.0\" encoding=\"IBM037\"?><vopaprint><page/></vopaprint>"),
                "Druckvorlage: Falsches Encoding \"EBCDIC\""},
        Refusal{"Ucs4", std::string("\0\0\0<\0\0\0?", 8), "Falsches Encoding \"UCS-4\""},
        Refusal{"Latin1",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><vopaprint><page/></vopaprint>",
                "Druckvorlage: Falsches Encoding \"ISO-8859-1\""},
        Refusal{"Latin1FarIntoTheDeclaration",
                "\xEF\xBB\xBF<?xml version=\"1.0\"" + std::string(300, ' ') +
                    "encoding=\"ISO-8859-1\"?><vopaprint><page/></vopaprint>",
                "Druckvorlage: Falsches Encoding \"ISO-8859-1\""},
        Refusal{"ZeroByte", std::string(1, '\0'),
                "Druckvorlage: kein XML in einem erkennbaren Encoding (ein Null-Byte unter den "
                "ersten vier Bytes). Erwartetes Encoding ist \"UTF-8\""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vopa::print2
