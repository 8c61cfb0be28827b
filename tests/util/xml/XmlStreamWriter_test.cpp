/*
 * Pins the exact bytes that XmlStreamWriter appends to a string: line breaks, tabs, namespaces,
 * escaping, and the moment a start tag gets closed. Each layout row becomes one parameterised test
 * that runs the row's calls on a fresh writer and compares the string afterwards. The other tests
 * loop over local rows or follow one writer step by step. Strings are compared while the writer is
 * still alive, so a tag that no later call has closed shows up unclosed.
 */
#include "util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vopa::util::xml {
namespace {

struct LayoutCase {
  // Becomes the test name suffix, for which googletest accepts only letters, digits and
  // underscores, without duplicates.
  const char* name;
  bool autoFormatting;
  std::function<void(XmlStreamWriter&)> write;
  // A std::string rather than a C string, because one row expects a zero byte in the middle.
  std::string expected;
};

class XmlStreamWriterLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(XmlStreamWriterLayoutTest, WritesExactBytes) {
  std::string out;
  XmlStreamWriter writer(out, "UTF-8", GetParam().autoFormatting);
  GetParam().write(writer);
  EXPECT_EQ(out, GetParam().expected);
}

const LayoutCase kLayoutCases[] = {
    {"StartThenEndHasNoLeadingBreak", true,
     [](XmlStreamWriter& w) {
       // A start and end pair stays <a></a>, even with nothing in between; it is not shortened to
       // <a/>.
       w.writeStartElement("a");
       w.writeEndElement();
     },
     "<a></a>"},
    {"EmptyTextElementUnderRoot", true,
     [](XmlStreamWriter& w) {
       w.writeStartDocument();
       w.writeStartElement("r");
       // Empty text gives the short form <x/>, unlike an explicit start and end pair.
       w.writeTextElement("x", "");
       // Closes the root, which is still open here, so the row needs no writeEndElement.
       w.writeEndDocument();
     },
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\r\n\t<x/>\r\n</r>"},
    {"SelectListAnswer", true,
     [](XmlStreamWriter& w) {
       // Has to come before the first element, since the xmlns attribute is written only there.
       w.setDefaultNamespace("urn:a");
       w.writeStartDocument();
       w.writeStartElement("VopaGetAuswahlListen");
       w.writeStartElement("AuswahlListe");
       w.writeTextElement("Feldkennung", "F1");
       w.writeTextElement("ListenElement", "A & B");
       w.writeTextElement("ListenElement", "C");
       w.writeEndElement();
       w.writeEndDocument();
     },
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
     "<VopaGetAuswahlListen xmlns=\"urn:a\">\r\n"
     "\t<AuswahlListe>\r\n"
     "\t\t<Feldkennung>F1</Feldkennung>\r\n"
     "\t\t<ListenElement>A &amp; B</ListenElement>\r\n"
     "\t\t<ListenElement>C</ListenElement>\r\n"
     "\t</AuswahlListe>\r\n"
     "</VopaGetAuswahlListen>"},
    {"NutzdatenBlockWithDeclaredNamespace", true,
     [](XmlStreamWriter& w) {
       w.setDefaultNamespace("urn:k");
       // Marks the namespace as declared elsewhere: no xmlns appears, yet names in urn:k still
       // resolve and are written without a prefix.
       w.setDefaultNamespaceDeclared(true);
       w.writeStartElement("urn:k", "Nutzdatenblock");
       w.writeStartElement("urn:k", "NutzdatenHeader");
       // Works because the start tag is still open; the text element that follows supplies the
       // ">".
       w.writeAttribute("version", "11");
       w.writeTextElement("urn:k", "NutzdatenTicket", "T1");
       w.writeEndElement();
       w.writeStartElement("Nutzdaten");
       // Raw text is neither escaped nor indented and sits directly behind the start tag. The
       // element after it still gets its own line and two tabs.
       w.writeRaw("<X>1</X>");
       w.writeTextElement("urn:k", "Pdf", "JVBE");
       w.writeEndDocument();
     },
     "<Nutzdatenblock>\r\n"
     "\t<NutzdatenHeader version=\"11\">\r\n"
     "\t\t<NutzdatenTicket>T1</NutzdatenTicket>\r\n"
     "\t</NutzdatenHeader>\r\n"
     "\t<Nutzdaten><X>1</X>\r\n"
     "\t\t<Pdf>JVBE</Pdf>\r\n"
     "\t</Nutzdaten>\r\n"
     "</Nutzdatenblock>"},
    {"WithoutFormattingNothingIsInserted", false,
     [](XmlStreamWriter& w) {
       w.writeStartDocument("1.1");
       w.writeStartElement("r");
       w.writeEmptyElement("e");
       // An empty element also leaves its tag open for attributes; "/>" comes with the next write.
       w.writeAttribute("k", "v");
       w.writeTextElement("t", "x");
       w.writeEndDocument();
     },
     "<?xml version=\"1.1\" encoding=\"UTF-8\"?><r><e k=\"v\"/><t>x</t></r>"},
    {"DefaultNamespaceOnlyOnFirstElement", false,
     [](XmlStreamWriter& w) {
       w.setDefaultNamespace("u");
       // Only maps the URI to a prefix. The expected output has no xmlns:p, so declaring it takes
       // a separate writeNamespace call.
       w.setNamespacePrefix("p", "urn:p");
       w.writeStartElement("r");
       w.writeStartElement("u", "e");
       w.writeEmptyElement("urn:p", "f");
       w.writeAttribute("urn:p", "g", "1");
       // The prefix q was never mapped: the WithPrefix calls take the prefix literally and look
       // nothing up.
       w.writeEmptyElementWithPrefix("q", "h");
       w.writeAttributeWithPrefix("q", "i", "2");
       w.writeEndDocument();
     },
     "<r xmlns=\"u\"><e><p:f p:g=\"1\"/><q:h q:i=\"2\"/></e></r>"},
    {"NamespaceSetAfterFirstElementIsNeverWritten", false,
     [](XmlStreamWriter& w) {
       w.writeStartElement("r");
       // Too late to have an effect: the root is already written, and e does not pick the
       // declaration up.
       w.setDefaultNamespace("u");
       w.writeEmptyElement("e");
       w.writeEndDocument();
     },
     "<r><e/></r>"},
    {"NamespaceDeclarations", false,
     [](XmlStreamWriter& w) {
       w.writeEmptyElement("r");
       w.writeDefaultNamespace("d");
       // Nothing is written after this, so the expected text ends without "/>".
       w.writeNamespace("p", "urn:p");
     },
     "<r xmlns=\"d\" xmlns:p=\"urn:p\""},
    {"CommentDtdAndProcessingInstruction", true,
     [](XmlStreamWriter& w) {
       w.writeDTD("r");
       // The terminators "-->" and "?>" inside the content have their ">" turned into &gt;, so
       // they cannot end the construct early. The row also shows a line break before each
       // processing instruction but none between DTD and comment.
       w.writeComment("a-->b");
       w.writeProcessingInstruction("t", "x?>y");
       w.writeProcessingInstruction("u");
     },
     "<!DOCTYPE r><!--a--&gt;b-->\r\n<?t x?&gt;y?>\r\n<?u?>"},
    {"OptionalTextElementSkipsEmptyText", false,
     [](XmlStreamWriter& w) {
       w.writeStartElement("r");
       // Drops the whole element when the text is empty, where writeTextElement would write <a/>.
       w.writeOptionalTextElement("a", "");
       w.writeOptionalTextElement("b", "1");
       w.writeEndElement();
     },
     "<r><b>1</b></r>"},
    {"ZeroBytesAndHighBytesPassUnchanged", false,
     [](XmlStreamWriter& w) {
       w.writeStartElement("r");
       // The explicit length 5 counts a, the zero byte, the apostrophe and two high bytes; without
       // it the string would stop at the zero. The expected 12 is these 5 plus 3 for <r> and 4 for
       // </r>.
       w.writeCharacters(std::string("a\0'\xC3\xA4", 5));
       w.writeEndElement();
     },
     std::string("<r>a\0'\xC3\xA4</r>", 12)},
};

INSTANTIATE_TEST_SUITE_P(Layouts, XmlStreamWriterLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlStreamWriterTest, EscapesAttributeValuesAndTextDifferently) {
  std::string out;
  XmlStreamWriter writer(out, "UTF-8", false);
  writer.writeStartElement("e");
  // The same text is used twice to show that the quote is escaped in the attribute value only.
  writer.writeAttribute("a", "x\"y<z&>");
  writer.writeCharacters("x\"y<z&>");
  writer.writeEndElement();
  EXPECT_EQ(out, "<e a=\"x&quot;y&lt;z&amp;&gt;\">x\"y&lt;z&amp;&gt;</e>");
}

TEST(XmlStreamWriterTest, SplitsCdataAtEveryTerminator) {
  // A terminator is cut between "]]" and ">", so neither section contains it whole: "a]]>b"
  // becomes a section with a]] and one with >b.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", "<![CDATA[]]>"},
      {"plain", "<![CDATA[plain]]>"},
      {"]]>", "<![CDATA[]]]]><![CDATA[>]]>"},
      {"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
      {"]]>]]>", "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
      {"a]]]>", "<![CDATA[a]]]]]><![CDATA[>]]>"},
  };
  for (const auto& c : cases) {
    std::string out;
    // Formatting is on, and the expected texts still show no line break around or between the
    // sections.
    XmlStreamWriter writer(out, "UTF-8", true);
    writer.writeCDATA(c.text);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(XmlStreamWriterTest, MisuseThrowsAndKeepsOutput) {
  const struct {
    const char* name;
    std::function<void(XmlStreamWriter&)> write;
    const char* message;
    // What must be in the string after the throw, including anything the failing call wrote first.
    const char* output;
  } cases[] = {
      {"AttributeAfterText",
       [](XmlStreamWriter& w) {
         w.writeStartElement("a");
         w.writeCharacters("t");
         w.writeAttribute("k", "v");
       },
       "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist", "<a>t"},
      {"AttributeOnFreshWriter", [](XmlStreamWriter& w) { w.writeAttribute("urn:x", "k", "v"); },
       "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist", ""},
      {"EndWithNothingOpenClosesPendingEmptyElement",
       [](XmlStreamWriter& w) {
         w.writeEmptyElement("e");
         // The pending tag is closed before the check for open elements, so "/>" is in the output
         // although the call throws.
         w.writeEndElement();
       },
       "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.", "<e/>"},
      {"EndAfterDocumentEnd",
       [](XmlStreamWriter& w) {
         w.writeStartElement("a");
         // Leaves no element open, which makes the next end call fail.
         w.writeEndDocument();
         w.writeEndElement();
       },
       "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.", "<a></a>"},
      {"UnmappedNamespace", [](XmlStreamWriter& w) { w.writeStartElement("urn:none", "e"); },
       "Namensraum nicht gefunden", ""},
      {"NamespaceMappedToEmptyPrefix",
       [](XmlStreamWriter& w) {
         // A mapping to an empty prefix counts as not found when an element asks for that URI.
         w.setNamespacePrefix("", "urn:e");
         w.writeEmptyElement("r");
         w.writeEmptyElement("urn:e", "x");
       },
       "Namensraum nicht gefunden", "<r/>"},
  };
  for (const auto& c : cases) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    try {
      c.write(writer);
      // Non-fatal, so the output check and the remaining rows still run.
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const XmlStreamWriterException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
    EXPECT_EQ(out, c.output) << c.name;
  }
}

TEST(XmlStreamWriterTest, ClosesOnlyTheElementsAboveTheGivenDepth) {
  std::string out;
  XmlStreamWriter writer(out, "UTF-8", false);
  writer.writeStartElement("block");
  // Taken with only block open, so depth is 1 and block itself survives closeElementsAbove.
  const std::size_t depth = writer.openElementCount();
  writer.writeStartElement("header");
  writer.writeStartElement("inner");
  writer.writeAttribute("k", "v");
  EXPECT_EQ(writer.openElementCount(), 3u);
  // Closes inner, whose start tag is still pending, and then header.
  writer.closeElementsAbove(depth);
  EXPECT_EQ(writer.openElementCount(), 1u);
  // A depth above the current count of 1 changes nothing.
  writer.closeElementsAbove(5);
  EXPECT_EQ(out, "<block><header><inner k=\"v\"></inner></header>");
  writer.writeEndElement();
  EXPECT_EQ(writer.openElementCount(), 0u);
  EXPECT_EQ(out, "<block><header><inner k=\"v\"></inner></header></block>");
}

TEST(XmlStreamWriterTest, AttributeAfterEmptyElementClosesLater) {
  // Existing content must stay in front, as the writer appends.
  std::string out = "prefix:";
  XmlStreamWriter writer(out, "ISO-8859-1", false);
  writer.writeStartDocument();
  writer.writeEmptyElement("e");
  writer.writeAttribute("k", "v");
  // Raw output also closes the pending empty element first, hence "/>" before the "!".
  writer.writeRaw("!", 1);
  EXPECT_EQ(out, "prefix:<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><e k=\"v\"/>!");
}

}  // namespace
}  // namespace vopa::util::xml
