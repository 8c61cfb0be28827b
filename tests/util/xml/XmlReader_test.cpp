/*
 * Checks the XML reader end to end by running small texts through queryXml, readXmlValue and
 * transformXml and comparing hits, result codes and exact German messages. Most tests build an
 * XmlQuery tree, pass it through the query helper and read the XmlResultSet by request index, in
 * the order the requests were added. Hits are views into the input text, so a text has to outlive
 * the set whose values are read. Message columns are exact, which ties many expectations to the
 * character counts of their literals.
 */
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/platform/XmlLimits.h"

namespace vopa::util::xml {
namespace {

// Passes no context, so this is a one-off scan; tests that continue a scan or transform the text
// call queryXml themselves. The set refers to the text instead of copying it. A caller that passes
// a temporary string may look at the error code and message afterwards, but not at values.
XmlResultSet query(const std::string& text, const XmlQuery& root, const std::string& stop = {},
                   const std::string& encoding = {}) {
  return queryXml(text.data(), text.size(), root, stop, nullptr, encoding);
}

// Relies on getRawValue leaving its output alone when there is no such hit: the marker then comes
// back, which tells a missing hit from an empty one. For example, an empty element gives an empty
// string here, while a request without hits gives the marker.
std::string raw(const XmlResultSet& set, int index, std::size_t hit = 0) {
  std::string_view value = "<none>";
  set.getRawValue(index, hit, value);
  return std::string(value);
}

// A request path with the raw contents of all its hits, in the order the reader records them. An
// empty list means that the path must match nothing.
struct RawCase {
  const char* path;
  std::vector<std::string> values;
};

// One request per case, each answered with the raw values of all its hits.
template <std::size_t N>
void expectRawValues(const std::string& text, const RawCase (&cases)[N]) {
  // The array is taken by reference so that its size is deduced from the case list. ASSERT_FALSE
  // returns from this helper only, so after a failed query the remaining cases are skipped while
  // the calling test goes on.
  for (const RawCase& c : cases) {
    const XmlResultSet set = query(text, XmlQuery(c.path));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    std::vector<std::string> values;
    for (const std::string_view v : set.getRawValues(0)) values.emplace_back(v);
    EXPECT_EQ(values, c.values) << c.path;
  }
}

// A transfer with two data blocks, as the plug-in receives it.
const std::string kTransfer = R"(<?xml version="1.0" encoding="UTF-8"?>
<Kalvor xmlns="http://example.org/kalvorxml/schema/v11">
  <TransferHeader version="11"><Verfahren>Test</Verfahren></TransferHeader>
  <DatenTeil>
    <Nutzdatenblock>
      <NutzdatenHeader
	version="11">
        <NutzdatenTicket>T-1</NutzdatenTicket>
        <Empfaenger id="L">02</Empfaenger>
        <Empfaenger id="X">99</Empfaenger>
        <Hersteller><ProduktName>Prod &amp; Co</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>
        <DatenLieferant><![CDATA[Lieferant & Sohn]]></DatenLieferant>
        <Zusatz><Info>eins</Info><Info>zwei<!-- Notiz --></Info></Zusatz>
      </NutzdatenHeader>
      <Nutzdaten><KTTAnmeldungHH version="3"><A>1</A></KTTAnmeldungHH></Nutzdaten>
    </Nutzdatenblock>
    <Nutzdatenblock>
      <NutzdatenHeader version='12'>
        <NutzdatenTicket>T-2</NutzdatenTicket>
        <Empfaenger id="F">2198</Empfaenger>
      </NutzdatenHeader>
      <Nutzdaten/>
    </Nutzdatenblock>
  </DatenTeil>
</Kalvor>)";

// Nests the requests as header within block within root, so each header value is found relative to
// its own block. The order of the add calls fixes the indexes the tests use: 0 for the blocks, 1
// for the whole DatenTeil. A limit of -1 sets no bound on the hits, which also means that the scan
// cannot stop early.
XmlQuery transferQuery() {
  XmlQuery header("NutzdatenHeader", -1);
  for (const char* path : {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id",
                           "Hersteller[1]/ProduktName[1]", "Hersteller[1]/ProduktVersion[1]",
                           "DatenLieferant[1]", "Zusatz/Info"}) {
    header.add(XmlQuery(path, -1));
  }
  XmlQuery block("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock", -1);
  block.add(header);
  block.add(XmlQuery("Nutzdaten", -1));
  XmlQuery root;
  root.add(block);
  root.add(XmlQuery("/Kalvor[1]/DatenTeil[1]", -1));
  return root;
}

// Expected values of one header path in the first and the second block. An empty string stands for
// a path the block does not have, because getValue answers a missing hit with an empty string.
struct HeaderRow {
  const char* path;
  const char* first;
  const char* second;
};

TEST(XmlReaderTest, ReadsTransferWithThePluginRequestTree) {
  const XmlResultSet set = query(kTransfer, transferQuery(), {}, "UTF-8");
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  EXPECT_TRUE(set.isEncodingDeclared());
  EXPECT_EQ(set.getCount(1), 1u);
  // The raw value of DatenTeil starts directly after its start tag, so the line break and the
  // indentation before the first block belong to it.
  EXPECT_TRUE(raw(set, 1).starts_with("\n    <Nutzdatenblock>"));

  // Sets that share the records, sets that own them and sets taken from a set that shares them
  // read alike; a set that owns its records keeps them when another is dropped.
  const XmlResultSet shared = set;
  // Three ways to get the same two block sets. The second takes them from a temporary set that
  // nothing else refers to. The third takes them from a copy of the shared set, whose records must
  // stay intact for the other holders; the count at the end of the test checks that.
  const struct {
    const char* how;
    std::function<std::vector<XmlResultSet>()> blocks;
  } ways[] = {
      {"derived", [&] { return set.getResultSets(0); }},
      {"taken", [] { return query(kTransfer, transferQuery(), {}, "UTF-8").takeResultSets(0); }},
      {"taken from a shared set", [&] { return XmlResultSet(shared).takeResultSets(0); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    std::vector<XmlResultSet> blocks = way.blocks();
    ASSERT_EQ(blocks.size(), 2u);
    const HeaderRow rows[] = {
        {"@version", "11", "12"},
        {"NutzdatenTicket[1]", "T-1", "T-2"},
        {"Empfaenger[1]", "02", "2198"},
        {"Empfaenger[1]/@id", "L", "F"},
        {"Hersteller[1]/ProduktName[1]", "Prod & Co", ""},
        {"Hersteller[1]/ProduktVersion[1]", "1.0", ""},
        {"DatenLieferant[1]", "Lieferant & Sohn", ""},
    };
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      EXPECT_EQ(blocks[b].getCount("Nutzdaten"), 1u);
      const XmlResultSet header = blocks[b].getResultSet("NutzdatenHeader");
      ASSERT_FALSE(header.hasError());
      for (const HeaderRow& row : rows) {
        EXPECT_EQ(header.getValue(row.path), b == 0 ? row.first : row.second)
            << "block " << b << " " << row.path;
      }
    }
    // The second Info shows that a value can still contain a comment: "zwei<!-- Notiz -->" comes
    // back as written. ReadsSingleValues expects a value that also holds a reference to lose its
    // comment, so a change to the decoding has to keep both results.
    const XmlResultSet firstHeader = blocks[0].getResultSet("NutzdatenHeader");
    EXPECT_EQ(firstHeader.getValues("Zusatz/Info"),
              (std::vector<std::string>{"eins", "zwei<!-- Notiz -->"}));
    EXPECT_TRUE(blocks[1].getResultSet("NutzdatenHeader").getValues("Zusatz/Info").empty());

    std::string_view nutzdaten;
    ASSERT_TRUE(blocks[0].getRawValue("Nutzdaten", nutzdaten));
    EXPECT_EQ(nutzdaten, "<KTTAnmeldungHH version=\"3\"><A>1</A></KTTAnmeldungHH>");
    // Drops the first block's set before the second one is read again. If the two sets depended on
    // each other's storage, the reads below would fail.
    blocks[0] = XmlResultSet();
    ASSERT_TRUE(blocks[1].getRawValue("Nutzdaten", nutzdaten));
    EXPECT_EQ(nutzdaten, "");
    EXPECT_EQ(blocks[1].getResultSet("NutzdatenHeader").getValue("NutzdatenTicket[1]"), "T-2");
    // Ranges point into the caller's text.
    EXPECT_GE(nutzdaten.data(), kTransfer.data());
    // At this point the view is the empty content of the second block's empty-element tag. Its
    // length is 0, but its pointer must still lie within the text, so a caller can work out an
    // offset even for an empty hit.
    EXPECT_LE(nutzdaten.data(), kTransfer.data() + kTransfer.size());
  }
  EXPECT_EQ(shared.getResultSets(0).size(), 2u);
}

// Predefined and character references are no entity expansions: a text of many reads with the
// values they stand for, in one parse, with a document type or without.
TEST(XmlReaderTest, ReadsPredefinedReferencesInOnePass) {
  // Builds the given number of v elements, each with the reference in the middle of its text, so
  // the number of hits equals the count and the number of references is a multiple of it.
  const auto values = [](const std::string& reference, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "<v>Hotel " + reference + " Spa GmbH</v>";
    return text;
  };
  const std::string documentType = "<!DOCTYPE r [<!ENTITY w 'x'>]>";
  std::string amps;
  // Puts 200 references into one attribute value. Together with the 200 in the elements that makes
  // 400, well above the 100 expansions allowed for entities the document type declares.
  for (int i = 0; i < 200; ++i) amps += "&amp;";
  const struct {
    const char* name;
    std::string text;
    std::string value;
    std::size_t values;
    std::uint64_t parses;
  } rows[] = {
      {"101 ampersands", "<r>" + values("&amp;", 101) + "</r>", "Hotel & Spa GmbH", 101, 1},
      {"1,000 of each", "<r>" + values("&amp;&lt;&gt;&quot;&apos;", 1000) + "</r>",
       "Hotel &<>\"' Spa GmbH", 1000, 1},
      {"character references", "<r>" + values("&#38;", 1000) + "</r>", "Hotel & Spa GmbH", 1000, 1},
      {"in an attribute value", "<r a='" + amps + "'>" + values("&quot;", 200) + "</r>",
       "Hotel \" Spa GmbH", 200, 1},
      {"beside a document type", documentType + "<r>" + values("&amp;", 1000) + "</r>",
       "Hotel & Spa GmbH", 1000, 1},
      {"beside 100 of its entity", documentType + "<r>" + values("&w;", 100) + "</r>",
       "Hotel x Spa GmbH", 100, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // parsesBegun is a running counter shared with the earlier rows and tests, so only the
    // difference across this one query says how often the text was parsed.
    const std::uint64_t before = parsesBegun();
    const XmlResultSet set = query(row.text, XmlQuery("r/v"));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_EQ(set.getCount(0), row.values);
    // A value with an entity of the document type can be scanned but not decoded: getValue would
    // throw, as HeaderValueWithUndecodableReferenceRaisesWithPath shows. For that row only the
    // number of hits and of parses is compared.
    if (row.text.find("&w;") == std::string::npos) {
      EXPECT_EQ(set.getValue(0), row.value);
    }
    EXPECT_EQ(parsesBegun() - before, row.parses);
  }
  // 101 expansions of the document type's own entity are refused, as the general scanner counts.
  const XmlResultSet set =
      query(documentType + "<r>" + values("&w;", 101) + "</r>", XmlQuery("r/v"));
  // The text of this query was a temporary and is gone by now; the message belongs to the set and
  // can still be read. With 100 references the same text passes in the table above, so the bound
  // lies exactly between 100 and 101.
  EXPECT_NE(set.getErrorMessage().find("more than '100' entity expansions"), std::string::npos);
}

// A missing DatenTeil is an ordinary empty answer and not an error: the block request has no hits,
// and the list of derived sets is empty.
TEST(XmlReaderTest, TransferWithoutDataPartHasNoHits) {
  const std::string text = "<Kalvor><TransferHeader/></Kalvor>";
  const XmlResultSet set = query(text, transferQuery(), {}, "UTF-8");
  EXPECT_FALSE(set.hasError());
  EXPECT_EQ(set.getCount(1), 0u);
  EXPECT_TRUE(set.getResultSets(0).empty());
}

TEST(XmlReaderTest, HeaderValueWithUndecodableReferenceRaisesWithPath) {
  const std::string text =
      "<!DOCTYPE Kalvor [<!ENTITY own \"x\">]><Kalvor><DatenTeil><Nutzdatenblock>"
      "<NutzdatenHeader><NutzdatenTicket>T&own;</NutzdatenTicket></NutzdatenHeader>"
      "</Nutzdatenblock></DatenTeil></Kalvor>";
  const XmlResultSet set = query(text, transferQuery(), {}, "UTF-8");
  // The entity is declared, so the text is well-formed and the query succeeds. The fault shows
  // only when the value is decoded, which is why the error check here passes and the exception
  // comes from getValue below.
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  const XmlResultSet header = set.getResultSets(0).at(0).getResultSet("NutzdatenHeader");
  // Looks the value up by path and by index. Both ways must raise the same exception with the path
  // of the request in it, although the caller by index never named that path in the call. The path
  // is kept apart from the message, which ends in "bei ".
  for (const bool byPath : {true, false}) {
    try {
      byPath ? header.getValue("NutzdatenTicket[1]")
             : header.getValue(header.indexOf("NutzdatenTicket[1]"));
      ADD_FAILURE() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
      EXPECT_STREQ(e.what(),
                   "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &own; nicht zulaessig bei ");
      EXPECT_EQ(e.getPath(), "NutzdatenTicket[1]");
    }
  }
}

// Compares the declared encoding with the expected one without regard to case, so utf-8 satisfies
// UTF-8. A text that declares none is accepted, and isEncodingDeclared tells the caller so. A
// mismatch gives code 1 and no hits, even where the text itself could be read.
TEST(XmlReaderTest, ChecksDeclaredEncodingAgainstExpected) {
  const struct {
    const char* text;
    const char* expected;
    int code;
    const char* message;
    bool declared;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><r><a>1</a></r>", "UTF-8", 0, "", true},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>1</a></r>", "UTF-8", 1,
       "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"", true},
      {"<r><a>1</a></r>", "UTF-8", 0, "", false},
      {"<?xml version=\"1.0\"?><r><a>1</a></r>", "UTF-8", 0, "", false},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>1</a></r>", "", 0, "", true},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>1</a></r>", "iso-8859-1", 0, "", true},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery("r/a"), {}, c.expected);
    EXPECT_EQ(set.getErrorCode(), c.code) << c.text;
    EXPECT_EQ(set.getErrorMessage(), c.message) << c.text;
    EXPECT_EQ(set.getCount(0), c.code == 0 ? 1u : 0u) << c.text;
    if (c.code == 0) {
      EXPECT_EQ(set.isEncodingDeclared(), c.declared) << c.text;
    }
  }
}

TEST(XmlReaderTest, ReadsTextInTheExpectedEncoding) {
  const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE4</a></r>";
  const XmlResultSet set = query(latin1, XmlQuery("r/a"), {}, "ISO-8859-1");
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  // The result stays in the encoding of the input: the single byte E4 comes back as that byte and
  // not as the two bytes UTF-8 needs. A caller has to know the encoding of the text to interpret a
  // raw value.
  EXPECT_EQ(raw(set, 0), "\xE4");  // raw bytes, not transcoded
}

// In an 8-bit encoding, expected or declared, the parser hashes each byte of a name as one
// character: names of the blocks C2 B7 and C1 DD share its hash value, and nine of them are
// beyond the bound, which names of that value read as UTF-8 would not be.
TEST(XmlReaderTest, BoundsTheNamesOfAnEightBitTextByTheirBytes) {
  std::string names;
  // Nine names are one more than the eight allowed per hash value. The four lowest bits of i
  // choose a block each, so every name differs: 5 is 0101 and gives C2 B7, C1 DD, C2 B7, C1 DD.
  // The blocks collide under a hash that multiplies by 38 per character: 194 * 38 + 183 and 193 *
  // 38 + 221 are both 7555.
  for (int i = 0; i < 9; ++i) {
    std::string name = "n";
    for (int b = 3; b >= 0; --b) name += ((i >> b) & 1) != 0 ? "\xC1\xDD" : "\xC2\xB7";
    names += "<" + name + "/>";
  }
  const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>" + names + "</r>";
  const std::string refusal =
      "Nachricht: \"Die XML-Daten haben mehr als die erlaubten 8 verschiedenen Namen mit "
      "demselben Hashwert\"";
  for (const char* expected : {"", "ISO-8859-1"}) {
    SCOPED_TRACE(expected);
    const XmlResultSet set = query(text, XmlQuery("r"), {}, expected);
    EXPECT_NE(set.getErrorMessage().find(refusal), std::string::npos) << set.getErrorMessage();
  }
}

TEST(XmlReaderTest, BadInputEndsInResultCodes) {
  // Code 3 comes with a line and a column, code 2 with the parser's own code and no position. Hits
  // completed before the fault remain: in "<r><a>1</a><a>2" the first element counts and the
  // unclosed second does not. That text has 15 characters, so the fault is told at column 16, just
  // past its end.
  const struct {
    std::string text;
    const char* encoding;
    int code;
    const char* messageStart;
    std::size_t hits;
  } cases[] = {
      {"", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 0},
      {"   ", "UTF-8", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 0},
      {"<r><a>1</a><a>2", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 16", 1},
      {"<r><a>1</a><a>2</b></r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 1},
      {"<r>\n<a>1</a>\n<a x='1' x='2'/></r>", "", 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte ", 1},
      {"<r><a>A & B</a></r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 0},
      {"<r><a>&undeclared;</a></r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 0},
      {"<r><a>1</a></r><r/>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ", 1},
      {"<r><a>\xE4</a></r>", "UTF-8", 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 7. Nachricht: \"Ungueltige UTF-8-"
       "Bytefolge ab Byte 7\"",
       0},
      {"<r><a>1</a></r>", "X-NO-SUCH-ENCODING", 2,
       "Fehler beim Einlesen der XML-Daten. Code: 81 Nachricht: \"unable to create converter "
       "for 'X-NO-SUCH-ENCODING' encoding\"",
       0},
      {std::string("<r><a>1\0</a></r>", 16), "", 3, "Fehler beim Einlesen der XML-Daten in Zeile ",
       0},
  };
  // The last row passes its length of 16 explicitly, because a string built from the literal alone
  // would end at the zero byte and the reader would never see it.
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery("r/a"), {}, c.encoding);
    EXPECT_EQ(set.getErrorCode(), c.code) << c.text;
    EXPECT_TRUE(set.getErrorMessage().starts_with(c.messageStart))
        << c.text << ": " << set.getErrorMessage();
    EXPECT_EQ(set.getCount(0), c.hits) << c.text;
  }
}

// Wraps the inner text in the given number of n elements. The inner element adds one more level,
// so 255 levels around "<a>1</a>" make 256 open elements.
std::string nested(int levels, const std::string& inner) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<n>";
  text += inner;
  for (int i = 0; i < levels; ++i) text += "</n>";
  return text;
}

// Xerces' scanners tell some faults at different places; the reading reports them where the
// general scanner finds them (it reads a start tag whole before it looks at it).
TEST(XmlReaderTest, ReportsFaultsWhereTheGeneralScannerFindsThem) {
  const struct {
    std::string text;
    const char* message;
    std::size_t hits;
  } cases[] = {
      {"<r><a k=\"1<2\" j='3'>x</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 21. Nachricht: \"'<' character "
       "cannot be used in attribute value 'k'; use &lt; instead\"",
       0},
      {"<r><a k=\"1\nj='3'>x</a>\n</r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 5. Nachricht: \"unexpected end of "
       "input\"",
       0},
      {"<r><a>1</a><a k='1' k='2'/></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 28. Nachricht: \"attribute 'k' is "
       "already specified for element 'a'\"",
       1},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery("r/a"));
    EXPECT_EQ(set.getErrorCode(), XmlResultSet::kNotWellFormed) << c.text;
    EXPECT_EQ(set.getErrorMessage(), c.message) << c.text;
    EXPECT_EQ(set.getCount(0), c.hits) << c.text;
  }
}

// A document type declaration after comments and processing instructions is read as one
// before them: its entity declarations pass, and an attribute default that would declare a
// namespace of every hit is refused there.
TEST(XmlReaderTest, DocumentTypeAfterTheProlog) {
  const std::string prolog = "<?xml version=\"1.0\"?>\n<!-- c --><?p x?>\n";
  // The hits are views into the text.
  const std::string text = prolog + "<!DOCTYPE r [<!ENTITY e \"1\">]><r><a>1</a></r>";
  const XmlResultSet set = query(text, XmlQuery("r/a"));
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  EXPECT_EQ(set.getValue(0), "1");
  const XmlResultSet refused =
      query(prolog + "<!DOCTYPE r [<!ATTLIST a xmlns:p CDATA \"urn:p\">]><r><a>1</a></r>",
            XmlQuery("r/a"));
  EXPECT_EQ(refused.getErrorCode(), XmlResultSet::kNotWellFormed);
  EXPECT_EQ(refused.getErrorMessage(),
            "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 14. Nachricht: \"" +
                xmllimits::documentTypeMessage(xmllimits::DocumentTypeContent::kAttributeList) +
                "\"");
}

// A failure the parser tells before it reads the document, whether or not the requests let the
// reading stop early.
TEST(XmlReaderTest, FaultsBeforeTheDocumentAreTheParsersFailures) {
  const std::string text = "<?xml version=\"1.0\xC3\xA4\" encoding=\"UTF-8\"?><r><a>1</a></r>";
  const char* message =
      "Fehler beim Einlesen der XML-Daten. Code: 62 Nachricht: \"unable to decode first line in "
      "entity 'XML Document'\"";
  // Covers two kinds of request: the second has a limit of 1 and could end the scan at the first
  // hit, the first is passed without a limit. The fault lies in the first line, before any hit, so
  // both must end in the same code and message.
  for (const XmlQuery& root : {XmlQuery("r/a"), XmlQuery::rootOf(XmlQuery("r/a", 1))}) {
    const XmlResultSet set = query(text, root);
    EXPECT_EQ(set.getErrorCode(), XmlResultSet::kXmlError);
    EXPECT_EQ(set.getErrorMessage(), message);
  }
}

// The limit counts every open element, the root included; deeper documents end at the first
// element beyond it, however deep they go on.
TEST(XmlReaderTest, RefusesNestingBeyondTheLimit) {
  // With 255 levels of n the element a is the 256th and still allowed. With 256 it is the 257th:
  // 256 start tags of 3 characters plus its own make 771, so the fault is told at column 772. With
  // 100000 levels the 257th n ends at the same place, hence the same message.
  const struct {
    int levels;
    int code;
    const char* message;
  } cases[] = {
      {255, 0, ""},
      {256, 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 772. Nachricht: \"Die XML-Daten sind "
       "tiefer verschachtelt als die erlaubten 256 Ebenen\""},
      {100000, 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 772. Nachricht: \"Die XML-Daten sind "
       "tiefer verschachtelt als die erlaubten 256 Ebenen\""},
  };
  for (const auto& c : cases) {
    const std::string text = nested(c.levels, "<a>1</a>");
    const XmlResultSet set = query(text, XmlQuery("//a"), {}, "UTF-8");
    EXPECT_EQ(set.getErrorCode(), c.code) << c.levels;
    EXPECT_EQ(set.getErrorMessage(), c.message) << c.levels;
    EXPECT_EQ(set.getCount(0), c.code == 0 ? 1u : 0u) << c.levels;
  }
}

// `count` attributes name0, name1, ... of one start tag, each value in `quote`.
std::string attributes(const std::string& name, int count, char quote = '"') {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += " " + name + std::to_string(i) + "=" + quote + "urn:x" + quote;
  }
  return text;
}

// `count` attributes a0, a1, ... of one start tag, each after a line separator.
std::string separated(int count) {
  std::string text = "<a";
  // The separator and the letter a are two literals on purpose: a is a hexadecimal digit, and in
  // one literal it would be read as part of the escape before it.
  for (int i = 0; i < count; ++i)
    text +=
        "\xE2\x80\xA8"
        "a" +
        std::to_string(i) + "=\"1\"";
  return text + "/>";
}

// The text with each double quote written as a character reference.
std::string byReferences(const std::string& text) {
  std::string written;
  for (const char c : text) written += c == '"' ? std::string("&#34;") : std::string(1, c);
  return written;
}

// `count` definitions name0, name1, ... of an attribute list, each with a default.
std::string defaults(const std::string& name, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " " + name + std::to_string(i) + " CDATA \"u\"";
  return text;
}

// An element may have 256 attributes, its namespace declarations among them, and 256
// declarations may be in force at once; beyond that the text is refused before it is parsed, at
// the "<" of the element. Markup that is no start tag holds no attributes.
TEST(XmlReaderTest, RefusesAttributesBeyondTheLimits) {
  const std::string tooMany =
      "Nachricht: \"Die XML-Daten haben ein Element mit mehr als den erlaubten 256 Attributen\"";
  const std::string tooManyInForce =
      "Nachricht: \"Die XML-Daten haben an einem Element mehr als die erlaubten 256 geltenden "
      "Namensraum-Deklarationen\"";
  // "<!DOCTYPE r [" takes up 13 characters, so whatever comes first in the brackets starts at
  // column 14. The texts whose document type is refused for its content begin with the offending
  // declaration, which is why one position serves them all.
  const auto refusedAt14 = [](xmllimits::DocumentTypeContent content) {
    return "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 14. Nachricht: \"" +
           xmllimits::documentTypeMessage(content) + "\"";
  };
  const std::string lists = refusedAt14(xmllimits::DocumentTypeContent::kAttributeList);
  const std::string parameter = refusedAt14(xmllimits::DocumentTypeContent::kParameterEntity);
  // The sums decide each row. Nested elements with 200 and 57 declarations have 257 in force and
  // are refused; siblings with 56 each reach only 256, because the first one's declarations end
  // with it. The column 3694 is 1 + 2 for "<r", 3690 for 200 declarations of 17 to 19 characters,
  // and 1 for ">".
  const struct {
    // Failures are reported by this name, because the texts run to thousands of characters.
    const char* name;
    std::string text;
    // An empty message marks a text that must be accepted. The checks derive from it the code 0
    // and the single hit; any other message goes with kNotWellFormed and no hits.
    std::string message;
  } cases[] = {
      {"attributes at the limit", "<r" + attributes("a", 256) + "><a>1</a></r>", ""},
      {"declarations at the limit", "<r" + attributes("xmlns:p", 256) + "><a>1</a></r>", ""},
      {"one attribute more", "<r>\n <a" + attributes("a", 257) + ">1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 2. " + tooMany},
      {"one declaration more, after two-byte characters",
       "\xEF\xBB\xBF<r t=\"\xC3\xA4\xC3\xB6\"><a" + attributes("xmlns:p", 257) + ">1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 11. " + tooManyInForce},
      {"declarations of nested elements",
       "<r" + attributes("xmlns:p", 200) + "><a" + attributes("xmlns:q", 57) + ">1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 3694. " + tooManyInForce},
      {"declarations of siblings",
       "<r" + attributes("xmlns:p", 200) + "><b" + attributes("xmlns:q", 56) + "/><c" +
           attributes("xmlns:q", 56) + "></c><a>1</a></r>",
       ""},
      {"markup that is no start tag",
       "<!DOCTYPE r [<!ENTITY e '<b" + attributes("a", 256) + "/>'><!-- ] > -->]>\n<r><!--<a" +
           attributes("a", 300) + "--><![CDATA[<a" + attributes("a", 300) + "]]><?p <a" +
           attributes("a", 300) + "?><a v='x>y=\"z'" + attributes("a", 255) + ">1</a></r>",
       ""},
      // Counted where the entity is declared, one "=" written as a character reference.
      {"an entity's element",
       "<!DOCTYPE r [<!ENTITY e '<b a&#61;\"1\"" + attributes("a", 256) + "/>'>]><r><a>1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 14. " + tooMany},
      // XML 1.1 reads a line separator as white space in a tag.
      {"one attribute more after line separators",
       "<?xml version=\"1.1\"?><r>" + separated(257) + "<a>1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 25. " + tooMany},
      {"an entity's element written by references to references",
       "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e '<b c&#38;#61;&#34;1&#34;" +
           byReferences(attributes("a", 256)) + "/>'>\">%p;]><r>&e;<a>1</a></r>",
       parameter},
      {"a default of the element's attribute list",
       "<!DOCTYPE r [<!ATTLIST a x CDATA \"1\">]><r><a" + attributes("a", 256) + ">1</a></r>",
       lists},
      {"a default of another element's attribute list",
       "<!DOCTYPE r [<!ATTLIST b x CDATA \"1\">]><r><a" + attributes("a", 256) + ">1</a></r>",
       lists},
      // Where an attribute list stands in an entity, its element is not told.
      {"a default of an attribute list in a parameter entity",
       "<!DOCTYPE r [<!ENTITY % p \"<!ATTLIST b x CDATA 'u'>\">%p;]><r><a" + attributes("a", 255) +
           ">1</a></r>",
       parameter},
      {"declarations by default at each level",
       "<!DOCTYPE r [<!ATTLIST b" + defaults("xmlns:p", 100) +
           ">]><r><b><b><b/></b></b><a>1</a></r>",
       lists},
      {"declarations of nested entities",
       "<!DOCTYPE r [<!ENTITY e \"<b" + attributes("xmlns:p", 128, '\'') +
           ">&f;</b>\"><!ENTITY f \"<c" + attributes("xmlns:q", 129, '\'') +
           "/>\">]><r><a>1</a></r>",
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 1. " + tooManyInForce},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery("//a"), {}, "UTF-8");
    EXPECT_EQ(set.getErrorCode(), c.message.empty() ? 0 : XmlResultSet::kNotWellFormed) << c.name;
    EXPECT_EQ(set.getErrorMessage(), c.message) << c.name;
    EXPECT_EQ(set.getCount(0), c.message.empty() ? 1u : 0u) << c.name;
  }
}

// Elements below one that no request reaches into still count for the nesting limit, and leave
// the positions, ranges and namespaces of the hits around them alone.
TEST(XmlReaderTest, ElementsNoRequestReachesInto) {
  // The request ends at n/v, so nothing below the second level can match, and yet the 257th open
  // element is refused at the same column as in RefusesNestingBeyondTheLimit. Skipping a subtree
  // must not skip the counting.
  const std::string deep = nested(256, "<a>1</a>");
  const XmlResultSet tooDeep = query(deep, XmlQuery("n/v"));
  EXPECT_EQ(tooDeep.getErrorMessage(),
            "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 772. Nachricht: \"Die XML-Daten "
            "sind tiefer verschachtelt als die erlaubten 256 Ebenen\"");

  const std::string text =
      "<r><b>first</b><x xmlns:p=\"urn:p\"><b>in x</b><y xmlns:q=\"urn:q\"><b/></y></x>"
      "<b k=\"2\">second</b></r>";
  XmlQuery root;
  // The element x holds two more b elements, one directly and one in y. If they counted as
  // children of r, b[2] would be "in x" instead of "second". The single empty namespace map below
  // likewise shows that the declarations of x and y do not leak into the hit after them.
  const int second = root.add(XmlQuery("r/b[2]", -1));
  const int attribute = root.add(XmlQuery("r/b/@k", -1));
  const XmlResultSet set = query(text, root);
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  EXPECT_EQ(raw(set, second), "second");
  EXPECT_EQ(set.getCount(second), 1u);
  EXPECT_EQ(raw(set, attribute), "2");
  EXPECT_EQ(set.getNamespaces(second), std::vector<NamespaceMap>({{}}));
}

// The parser does not count a byte-order mark in its offsets; the ranges must still point at
// the values, and the scan must still stop where it should.
TEST(XmlReaderTest, ByteOrderMarkLeavesRangesInPlace) {
  // The mark is three bytes long, so an offset taken over without a correction would shift each
  // range by three. The second text has an XML declaration as well, to cover both ways a document
  // can begin.
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text :
       {bom + "<r><a k=\"v\">1</a><b><c>2</c></b></r>",
        bom +
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a k=\"v\">1</a><b><c>2</c></b></r>"}) {
    XmlQuery root;
    for (const char* path : {"r/a", "r/a/@k", "r/b", "r"}) {
      root.add(XmlQuery(path, XmlQuery::kUnlimited));
    }
    const XmlResultSet set = query(text, root, {}, "UTF-8");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_EQ(raw(set, 0), "1");
    EXPECT_EQ(raw(set, 1), "v");
    EXPECT_EQ(raw(set, 2), "<c>2</c>");
    EXPECT_EQ(raw(set, 3), "<a k=\"v\">1</a><b><c>2</c></b>");
    // Replacing content relies on the same offsets as reading it. The expected text is the input
    // up to the old content, mark included, followed by the replacement and the closing tags, so
    // the mark must also survive the copy.
    EXPECT_EQ(transformXml(text, "r/b/c", "X"),
              text.substr(0, text.find("2</c>")) + "X</c></b></r>");
  }
}

// A document in another encoding is refused as such before the decoding trips over it; bad
// UTF-8 is placed where it stands, not where the parser's look-ahead happened to be.
TEST(XmlReaderTest, DocumentsInOtherEncodingsAndBadUtf8) {
  // Widens ASCII to UTF-16 by adding a zero byte before each character for big-endian or after it
  // for little-endian. The mark can be left out, so the encoding has to be recognised from the
  // zero bytes in the declaration.
  const auto utf16 = [](const std::string& ascii, bool bigEndian, bool mark) {
    std::string text = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii) {
      if (bigEndian) text += '\0';
      text += c;
      if (!bigEndian) text += '\0';
    }
    return text;
  };
  const std::string declared16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><a>1</a></r>";
  const struct {
    std::string text;
    int code;
    const char* message;
  } cases[] = {
      {utf16(declared16, false, true), 1,
       "Falsches Encoding der XML-Daten: \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      {utf16(declared16, true, false), 1,
       "Falsches Encoding der XML-Daten: \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      {utf16("<r><a>1</a></r>", false, true), 1,
       "Falsches Encoding der XML-Daten: \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r><a>Stra\337e</a></r>", 1,
       "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\""},
      {"<r>\r\n<a>\xC3\xA4</a>\r\n<a>Stra\337e</a></r>", 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 8. Nachricht: \"Ungueltige UTF-8-"
       "Bytefolge ab Byte 24\""},
      {"<r><a>\xC0\xAF</a></r>", 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 7. Nachricht: \"Ungueltige UTF-8-"
       "Bytefolge ab Byte 7\""},
      {"<r><a>\xED\xA0\x80</a></r>", 3,
       "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 7. Nachricht: \"Ungueltige UTF-8-"
       "Bytefolge ab Byte 7\""},
      {"<r><a>\xF0\x9F\x98\x80</a></r>", 0, ""},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery("r/a"), {}, "UTF-8");
    EXPECT_EQ(set.getErrorCode(), c.code) << c.text;
    EXPECT_EQ(set.getErrorMessage(), c.message) << c.text;
  }
}

TEST(XmlReaderTest, ParserMessageIsQuotedWithLineAndColumn) {
  const std::string text = "<r><a>1</a><a>2</b></r>";
  const XmlResultSet set = query(text, XmlQuery("r/a"));
  EXPECT_EQ(set.getErrorMessage(),
            "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 18. Nachricht: \"expected end "
            "of tag 'a'\"");
  // The set carries an error, but the hit completed before it can still be read. A caller that
  // needs a whole document has to check hasError first, as the presence of values does not prove
  // success.
  EXPECT_EQ(raw(set, 0), "1");
}

TEST(XmlReaderTest, StopsEarlyOnceEveryLimitedRequestHasItsHits) {
  // Everything after the last needed hit is never scanned, so the broken tail does not count.
  const std::string text = "<r><a>1</a><b x='7'>2</b><a>3</a><broken></r>";
  // The scan stops only when each request has reached its limit. With a limit of 2 it ends at the
  // second a, before the unclosed element; with 3 it looks for another one and runs into the fault
  // with two hits. One request with limit -1 is enough to keep the scan going, as the last row
  // shows, while r/a still records no more than its single hit.
  const struct {
    XmlQuery root;
    int code;
    std::size_t hitsOfA;
  } cases[] = {
      {XmlQuery::rootOf(XmlQuery("r/a", 1)), 0, 1},
      {XmlQuery::rootOf(XmlQuery("r/a", 2)), 0, 2},
      {XmlQuery::rootOf(XmlQuery("r/a", 3)), 3, 2},
      {XmlQuery::rootOf(XmlQuery("r/a", -1)), 3, 2},
      {[] {
         XmlQuery root;
         root.add(XmlQuery("r/a", 1));
         root.add(XmlQuery("r/b/@x", 1));
         return root;
       }(),
       0, 1},
      {[] {
         XmlQuery root;
         root.add(XmlQuery("r/a", 1));
         root.add(XmlQuery("r/b", -1));
         return root;
       }(),
       3, 1},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(text, c.root);
    EXPECT_EQ(set.getErrorCode(), c.code) << set.getErrorMessage();
    EXPECT_EQ(set.getCount(0), c.hitsOfA);
  }
}

TEST(XmlReaderTest, StopsAtStopPath) {
  // The stop takes effect on entering the stop element: neither the a inside it nor the one after
  // it is recorded, and the unclosed element behind them is never reached.
  const std::string text = "<r><a>1</a><stop k='v'><a>2</a></stop><a>3</a><broken></r>";
  const XmlResultSet set = query(text, XmlQuery("//a"), "r/stop");
  EXPECT_FALSE(set.hasError()) << set.getErrorMessage();
  EXPECT_EQ(set.getCount(0), 1u);
}

TEST(XmlReaderTest, RecordsRawRanges) {
  const std::string text =
      "<r><a>x &amp; <![CDATA[<y>]]></a><b/><b></b><c><e/></c>"
      "<d\n\tk1=\"&lt;1\"\tk2='a\"b'\r\nk3 = \"\"/><n><n>in</n></n></r>";
  // Raw ranges keep references, CDATA markup and the other kind of quote as they stand. A hit is
  // recorded when its element ends, so for //n the inner "in" comes before the outer content that
  // contains it. Spaces, tabs and line breaks around names and equals signs do not belong to an
  // attribute value.
  const RawCase cases[] = {
      {"r/a", {"x &amp; <![CDATA[<y>]]>"}},
      {"r/b", {"", ""}},
      {"r/b[2]", {""}},
      {"r/c", {"<e/>"}},
      {"r/c/e", {""}},
      {"r/d/@k1", {"&lt;1"}},
      {"r/d/@k2", {"a\"b"}},
      {"r/d/@k3", {""}},
      {"//n", {"in", "<n>in</n>"}},
      {"r/missing", {}},
  };
  expectRawValues(text, cases);
}

TEST(XmlReaderTest, EntityExpansionsStayOutOfRanges) {
  const std::string text =
      "<!DOCTYPE r [<!ENTITY e \"<q k='1'>z</q>\"><!ENTITY t \"text\">]>"
      "<r><b k='2'>&e;</b><c>x&t;y</c><d k='3'>&t;<f k='4'>v</f></d></r>";
  // The parser expands &e; to a q element, but that element has no place in the text, so no range
  // could point at it and requests for it stay without hits. The reference itself stays in the
  // range of b. The f after &t; checks that offsets are right again behind an expansion.
  const RawCase cases[] = {
      {"r/b", {"&e;"}},   {"r/b/@k", {"2"}}, {"r/b/q", {}},       {"//q/@k", {}},
      {"r/c", {"x&t;y"}}, {"r/d/f", {"v"}},  {"r/d/f/@k", {"4"}}, {"r/d/@k", {"3"}},
  };
  expectRawValues(text, cases);
}

TEST(XmlReaderTest, SameNamedSiblingsByPosition) {
  const std::string text = "<r><b>first</b><x/><b>second</b></r>";
  XmlQuery root;
  const int first = root.add(XmlQuery("r/b[1]", -1));
  const int second = root.add(XmlQuery("r/b[2]", -1));
  const XmlResultSet set = query(text, root);
  EXPECT_EQ(set.getValue(first), "first");
  EXPECT_EQ(set.getValue(second), "second");
  // Requests are found by the exact path text they were added with, position included. The x
  // between the two b elements does not affect their positions, since only siblings of the same
  // name count.
  EXPECT_EQ(set.indexOf("r/b[2]"), second);
}

TEST(XmlReaderTest, KeepsNamespaceDeclarationsOfEachHit) {
  const std::string text =
      "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:a xmlns:q=\"urn:q\" q:k=\"1\">t</p:a><a/></r>";
  // Hits without declarations before and after one with them.
  const std::string between = "<r><a/><a/><a xmlns:s=\"urn:s\"/><a/></r>";
  // A hit carries only the declarations on its own element, not those it inherits: p:a reports q
  // but neither p nor the default namespace of r. An attribute hit carries the declarations of its
  // element. Paths compare names without prefixes, so r/a finds p:a and @k finds q:k.
  const struct {
    const std::string& text;
    const char* path;
    std::vector<NamespaceMap> expected;
  } cases[] = {
      {text, "r", {{{"", "urn:d"}, {"p", "urn:p"}}}},
      {text, "r/a", {{{"q", "urn:q"}}, {}}},
      {text, "r/a/@k", {{{"q", "urn:q"}}}},
      {between, "r/a", {{}, {}, {{"s", "urn:s"}}, {}}},
      {between, "r", {{}}},
  };
  for (const auto& c : cases) {
    const XmlResultSet set = query(c.text, XmlQuery(c.path));
    EXPECT_EQ(set.getNamespaces(0), c.expected) << c.text << " " << c.path;
  }
}

TEST(XmlReaderTest, RequestsWithoutHitsAndDerivedSets) {
  const std::string text = "<r><a>1</a></r>";
  const XmlResultSet none = query(text, XmlQuery("r/zz"));
  EXPECT_FALSE(none.hasError());
  EXPECT_EQ(none.getCount(0), 0u);
  // An index outside the requests is answered like a request without hits, so callers may ask with
  // the -1 that indexOf returns and get a count of 0.
  EXPECT_EQ(none.getCount(7), 0u);
  EXPECT_EQ(none.getCount(-1), 0u);
  // The path was part of the query, but without a hit indexOf does not find it. The result -1
  // therefore does not prove that the request was never made.
  EXPECT_EQ(none.indexOf("r/zz"), -1);
  EXPECT_EQ(none.getValue(0), "");
  std::string_view untouched = "keep";
  EXPECT_FALSE(none.getRawValue(0, untouched));
  EXPECT_EQ(untouched, "keep");
  // Deriving a set from a request without hits gives a set with the code kNoResults, although the
  // set it comes from has no error. A caller that checks only the outer set would miss this.
  const XmlResultSet derived = none.getResultSet(0);
  EXPECT_EQ(derived.getErrorCode(), XmlResultSet::kNoResults);
  EXPECT_EQ(derived.getErrorMessage(), "No results");

  // A request without child requests has no hit slots either.
  const XmlResultSet hit = query(text, XmlQuery("r/a"));
  EXPECT_EQ(hit.getResultSet("r/a").getErrorCode(), XmlResultSet::kNoResults);
  EXPECT_TRUE(hit.getResultSets("r/a").empty());

  const XmlResultSet empty;
  EXPECT_FALSE(empty.hasError());
  EXPECT_EQ(empty.getCount(0), 0u);
}

TEST(XmlReaderTest, ContextContinuesTheScan) {
  const std::string text = "<r><a>1</a><a>2</a><a>3</a></r>";
  const auto context = newXmlReaderContext();
  // The limit of 1 makes each call stop after one hit. The context carries the place reached, so
  // the next call finds the second a and not the first again; all three calls use the same text,
  // query and context.
  const XmlQuery root = XmlQuery::rootOf(XmlQuery("r/a", 1));
  for (const char* expected : {"1", "2", "3"}) {
    const XmlResultSet set = queryXml(text.data(), text.size(), root, {}, context.get(), {});
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_EQ(set.getValue(0), expected);
  }
}

// Every hit of every request of the query, its child requests' hits per hit indented below.
void describe(const XmlResultSet& set, const XmlQuery& query, const std::string& indent,
              std::string& out) {
  // Writes code and message first, so two scans that fail differently also differ in this text,
  // even if their hits agree.
  out += indent + "code " + std::to_string(set.getErrorCode()) + " " + set.getErrorMessage() + "\n";
  for (std::size_t i = 0; i < query.getChildren().size(); ++i) {
    // The position of a child in the query is also its index in the result set, which lets the
    // query tree and the sets be walked side by side. The recursion ends at requests without
    // children, because their list of derived sets is empty.
    const int index = static_cast<int>(i);
    const XmlQuery& child = query.getChildren()[i];
    out += indent + child.getPath() + ":";
    for (const std::string_view value : set.getRawValues(index))
      out += " [" + std::string(value) + "]";
    for (const NamespaceMap& namespaces : set.getNamespaces(index)) {
      for (const auto& [prefix, uri] : namespaces) out += " " + prefix + "=" + uri;
      out += ";";
    }
    out += "\n";
    for (const XmlResultSet& hit : set.getResultSets(index))
      describe(hit, child, indent + "  ", out);
  }
}

// A one-off scan keeps less of the element path than one that a later call may continue; both
// must answer alike.
TEST(XmlReaderTest, AnswersAlikeWhetherOrNotTheScanCanBeContinued) {
  const auto requests = [](std::initializer_list<const char*> paths) {
    XmlQuery root;
    for (const char* path : paths) root.add(XmlQuery(path, -1));
    return root;
  };
  // Several requests reach the same g elements: one for the second g only, one for each g, and one
  // whose child request carries the whole path down to v. A scan that keeps too little of the path
  // would mix up the positions or the slots here.
  XmlQuery groups;
  {
    XmlQuery second("r/g[2]", -1);
    second.add(XmlQuery("v[1]", -1));
    second.add(XmlQuery("@k", -1));
    XmlQuery all("r/g", -1);
    all.add(XmlQuery("v[2]", -1));
    all.add(XmlQuery("w/@k", 1));
    XmlQuery passing("", -1);
    passing.add(XmlQuery("r/g/v", -1));
    groups.add(second);
    groups.add(all);
    groups.add(passing);
  }
  XmlQuery limited;
  limited.add(XmlQuery("r/a", 1));
  limited.add(XmlQuery("r/b/@x", 1));
  const struct {
    std::string text;
    XmlQuery query;
    std::string stop;
  } cases[] = {
      {kTransfer, transferQuery(), ""},
      {"<r><b>first</b><x k='1'/><b>second</b><b><c>1</c><x/><c>2</c></b><x/></r>",
       requests({"r/b[1]", "r/b[2]", "r/b[3]/c[2]", "r/b/c", "r/x[2]", "r/x/@k", "r/b[0]", "r/b[4]",
                 "r/b[3]/x[1]", "b", "/r[1]/b[-1]"}),
       ""},
      {"<r a='1' b='2'><s a='3'><s a='4' b=\"5\"/></s><s/></r>",
       requests({"r/@a", "r/s/@a", "r/s/s/@b", "r/@zz", "@a", "r/s[2]/@a", "r/s/@a/x", "r/s"}), ""},
      {"<r><g><v>1</v></g><g k='y'><v>2</v><w k='a'/><v>3</v><w k='b'/></g>"
       "<g k='x'><v>4</v><v>5</v></g></r>",
       groups, ""},
      {"<!DOCTYPE r [<!ENTITY e \"<q k='1'>z</q>\"><!ENTITY t \"text\">]>"
       "<r><b k='2'>&e;</b><c>x&t;y</c><d k='3'>&t;<f k='4'>v</f></d><q/></r>",
       requests({"r/b", "r/b/@k", "r/b/q", "r/b/q/@k", "r/c", "r/d/f/@k", "r/q[1]", "r/q[2]"}), ""},
      {"<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:a xmlns:q=\"urn:q\" q:k=\"1\">t</p:a><a/></r>",
       requests({"r", "r/a", "r/a/@k", "r/a[2]"}), ""},
      {"<r><a>1</a><stop k='v'><a>2</a></stop><a>3</a><broken></r>", requests({"r/a", "r/stop/a"}),
       "r/stop"},
      {"<r><a>1</a><b x='7'>2</b><a>3</a><broken></r>", limited, ""},
      {"<a><a><a k='1'/></a><a/></a>", requests({"a", "a/a", "a/a/a", "a[1]/a[2]", "a/a/a/@k"}),
       "a/a[2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string oneOff;
    describe(query(c.text, c.query, c.stop), c.query, "", oneOff);
    // Each case gets a fresh context. One that was used before would continue behind the hits of
    // the previous case.
    const auto context = newXmlReaderContext();
    std::string continuable;
    describe(queryXml(c.text.data(), c.text.size(), c.query, c.stop, context.get(), {}), c.query,
             "", continuable);
    EXPECT_EQ(oneOff, continuable);
    EXPECT_NE(oneOff.find('['), std::string::npos) << "no hit at all:\n" << oneOff;
  }
}

TEST(XmlReaderTest, RefusesEntityExpansionBomb) {
  std::string text = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
  // Each level refers ten times to the one below, so l9 would expand to a thousand million copies
  // of "lol", about 3 GB of text from a few hundred bytes. The query must end with an error and
  // without a hit long before that.
  for (int i = 1; i <= 9; ++i) {
    const std::string prev = "&l" + std::to_string(i - 1) + ";";
    std::string value;
    for (int k = 0; k < 10; ++k) value += prev;
    text += "<!ENTITY l" + std::to_string(i) + " \"" + value + "\">";
  }
  text += "]><r><a>&l9;</a></r>";
  const XmlResultSet set = query(text, XmlQuery("r/a"));
  EXPECT_EQ(set.getErrorCode(), XmlResultSet::kNotWellFormed) << set.getErrorMessage();
  EXPECT_EQ(set.getCount(0), 0u);
}

// A long entity repeated through a second one costs the parser the repetitions times its
// length; a few references still read.
TEST(XmlReaderTest, RefusesDocumentsThatExpandEntitiesTooOften) {
  const struct {
    // Number of references to the entity of 1000 characters within the second one. 50 of them
    // expand to 50,000 characters and read, 200 to 200,000 and are refused. The request asks for c
    // and not for the element with the expansion, so the refusal does not depend on what is asked
    // for.
    int wiederholungen;
    bool refused;
  } rows[] = {{50, false}, {200, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.wiederholungen);
    std::string text = "<!DOCTYPE r [<!ENTITY a \"" + std::string(1000, 'x') + "\"><!ENTITY b \"";
    for (int i = 0; i < row.wiederholungen; ++i) text += "&a;";
    text += "\">]><r><a>&b;</a><c>1</c></r>";
    const XmlResultSet set = query(text, XmlQuery("r/c"));
    EXPECT_EQ(set.hasError(), row.refused) << set.getErrorMessage();
    if (!row.refused) {
      EXPECT_EQ(set.getValue(0), "1");
    }
  }
}

TEST(XmlReaderTest, NeverLoadsExternalEntitiesOrDtds) {
  // The two uses of this URL are treated differently. As an external entity it makes the query
  // fail with its own message. As the external subset of the document type it does not stop the
  // reading: the document is read without it and gives its value.
  const std::string file = "file://" + std::string(LM_SOURCE_DIR) + "/README.md";
  const std::string entity =
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + file + "\">]><r><a>&x;</a><b>2</b></r>";
  const XmlResultSet refused = query(entity, XmlQuery("r/a"));
  EXPECT_EQ(refused.getErrorCode(), XmlResultSet::kNotWellFormed);
  EXPECT_NE(refused.getErrorMessage().find(
                xmllimits::documentTypeMessage(xmllimits::DocumentTypeContent::kExternalEntity)),
            std::string::npos)
      << refused.getErrorMessage();

  const std::string dtd = "<!DOCTYPE r SYSTEM \"" + file + "\"><r><a>1</a></r>";
  const XmlResultSet read = query(dtd, XmlQuery("r/a"));
  EXPECT_FALSE(read.hasError()) << read.getErrorMessage();
  EXPECT_EQ(read.getValue(0), "1");
}

TEST(XmlReaderTest, ChildHitsLandInTheSlotOfTheirParentHit) {
  const std::string text =
      "<r><g><v>1</v></g><g/><g k='x'><v>2</v><w/><v>3</v></g></r><!-- end -->";
  XmlQuery group("r/g", -1);
  group.add(XmlQuery("v", -1));
  group.add(XmlQuery("@k", -1));
  const XmlResultSet set = query(text, XmlQuery::rootOf(group));
  ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
  EXPECT_EQ(set.getCount("r/g"), 3u);
  // The sets come one per g element, in document order. The empty g keeps its place as a set
  // without values, so the hits 2 and 3 land in the third set and not in the second.
  const std::vector<XmlResultSet> groups = set.getResultSets("r/g");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].getValues("v"), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(groups[1].getValues(0).empty());
  EXPECT_EQ(groups[2].getValues("v"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(groups[2].getValue("@k"), "x");
  // Asked for a single set, a request with several hits answers with the set of its first hit.
  EXPECT_EQ(set.getResultSet("r/g").getValue("v"), "1");
}

// Derived sets share the records of the set they come from and keep them alive.
TEST(XmlReaderTest, DerivedSetsOutliveTheSetTheyComeFrom) {
  const std::string text = "<r><g><v>1</v></g><g><v>2</v><v>3</v></g></r>";
  XmlQuery group("r/g", -1);
  group.add(XmlQuery("v", -1));
  std::vector<XmlResultSet> groups;
  XmlResultSet first;
  {
    const XmlResultSet set = query(text, XmlQuery::rootOf(group));
    groups = set.getResultSets(0);
    first = set.getResultSet(0);
  }
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].getValues("v"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(groups[1].getValues("v"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(first.getValue("v"), "1");
  EXPECT_EQ(groups[1].getCount(0), 2u);
}

TEST(XmlReaderTest, ReadsSingleValues) {
  const std::string text =
      "<!DOCTYPE r [<!ENTITY own \"x\">]><r><a>x &amp; y<!--c--></a><a>2</a><bad>&own;</bad></r>";
  // The value is decoded and the raw value is not: the reference becomes "&" and the comment goes,
  // while the raw form keeps both. A path without a hit gives an empty string in both cases and
  // throws nothing.
  EXPECT_EQ(readXmlValue(text, "r/a"), "x & y");
  EXPECT_EQ(readXmlRawValue(text, "r/a"), "x &amp; y<!--c-->");
  EXPECT_EQ(readXmlValue(text, "r/none"), "");
  EXPECT_EQ(readXmlRawValue(text, "r/none"), "");
  // The scan ends at the first hit, before the broken rest.
  EXPECT_EQ(readXmlValue("<r><a>1</a><broken></r>", "r/a"), "1");

  // These functions have no result set to carry an error, so a fault arrives as an exception whose
  // message names the path. In the first row the scan succeeds and the decoding fails; in the
  // second the scan itself fails at column 10, behind "<r><a>1</".
  const struct {
    std::string text;
    const char* path;
    const char* message;
  } failures[] = {
      {text, "r/bad",
       "Fehler beim Lesen der XML-Daten (XPath: r/bad): Fehler beim Aufloesen einer "
       "XML-Entitaet: Entitaet &own; nicht zulaessig bei "},
      {"<r><a>1</b></r>", "r/a",
       "Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Einlesen der XML-Daten in "
       "Zeile 1 Spalte 10. Nachricht: \"expected end of tag 'a'\""},
  };
  for (const auto& f : failures) {
    try {
      readXmlValue(f.text, f.path);
      ADD_FAILURE() << f.path << ": no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
  }
  EXPECT_THROW(readXmlRawValue("<r><a>1</b></r>", "r/a"), std::runtime_error);
}

TEST(XmlReaderTest, TransformsElementContent) {
  // An empty-element tag is opened up to take the content, and only its closing slash goes: the
  // slash in the value "1/2" and the space before "/>" stay. An empty replacement leaves such a
  // tag as it was. The replacement is inserted as it is, so "<n/>" becomes markup and a caller
  // must escape plain text itself.
  const struct {
    const char* text;
    const char* path;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"<r><a/></r>", "r/a", "X", "<r><a>X</a></r>"},
      {"<r><a x=\"1/2\" /></r>", "r/a", "X", "<r><a x=\"1/2\" >X</a></r>"},
      {"<r><a></a></r>", "r/a", "X", "<r><a>X</a></r>"},
      {"<r><a k='1'>old<b/></a><a>o</a>tail</r>", "r/a", "X", "<r><a k='1'>X</a><a>X</a>tail</r>"},
      {"<r><a/></r>", "r/a", "", "<r><a/></r>"},
      {"<r><a>1</a></r>", "r/none", "X", "<r><a>1</a></r>"},
      {"<?xml version=\"1.0\"?>\n<r><s><a>1</a></s><a>2</a></r>\n", "r/s/a", "<n/>",
       "<?xml version=\"1.0\"?>\n<r><s><a><n/></a></s><a>2</a></r>\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(transformXml(c.text, c.path, c.replacement), c.expected) << c.text;
  }
  // On a broken text the function throws instead of returning a partly transformed one.
  try {
    transformXml("<r><a>1</r>", "r/a", "X");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(
        "Fehler beim Transformieren der XML-Daten (XPath: r/a): Fehler beim Einlesen der "
        "XML-Daten in Zeile 1 Spalte "))
        << e.what();
  }
}

TEST(XmlReaderTest, TransformingQueryRecordsReplacementPositions) {
  const std::string text = "<r><a>old</a><a/><p>1</p></r>";
  TransformationRegistry registry;
  registry.addTransformation("r/a", "NEW");
  // The output is appended to, and the recorded positions count from its very start. "head:" has 5
  // characters, "<r>" and "<a>" have 3 each, so the first replacement begins at 11. Its 3
  // characters, "</a>" and the next "<a>" lead to 21 for the second.
  std::string output = "head:";
  const XmlResultSet set =
      queryXml(text.data(), text.size(), XmlQuery("r/p"), {}, nullptr, {}, registry, output);
  ASSERT_FALSE(set.hasError());
  // Hits and positions refer to different texts: the value is read from the input, while the
  // positions apply to the output.
  EXPECT_EQ(set.getValue(0), "1");
  EXPECT_EQ(output, "head:<r><a>NEW</a><a>NEW</a><p>1</p></r>");
  const TransformationRegistry::Positions expected = {{11, 3}, {21, 3}};
  EXPECT_EQ(registry.getPositions("r/a"), expected);
  EXPECT_EQ(registry.getPositions(0), expected);
  EXPECT_TRUE(registry.getPositions("r/b").empty());
  EXPECT_TRUE(registry.getPositions(1).empty());
}

TEST(XmlReaderTest, CallerOwnedFunctionSeesRawContent) {
  // Records what it is given and returns it in brackets, so the test sees both the argument and
  // where the result goes. It stores copies, because a view is only sure to be valid during the
  // call.
  struct Bracketing final : ITransformationFunction {
    std::vector<std::string> seen;
    std::string transform(std::string_view content) override {
      seen.emplace_back(content);
      return "[" + std::string(content) + "]";
    }
  } function;
  const std::string text = "<r><a>x &amp; <b/></a><a/></r>";
  TransformationRegistry registry;
  registry.addTransformation("r/a", function);
  std::string output;
  // The query holds no requests, yet the whole text is transformed: registered transformations
  // alone keep the scan going to the end.
  queryXml(text.data(), text.size(), XmlQuery(), {}, nullptr, {}, registry, output);
  // The function was handed over by reference and is read here directly, so the calls must have
  // reached this very object and not a copy. Its input is the raw content, with the reference
  // undecoded and the child element as markup, and for the empty-element tag an empty string.
  EXPECT_EQ(function.seen, (std::vector<std::string>{"x &amp; <b/>", ""}));
  EXPECT_EQ(output, "<r><a>[x &amp; <b/>]</a><a>[]</a></r>");
}

}  // namespace
}  // namespace vopa::util::xml
