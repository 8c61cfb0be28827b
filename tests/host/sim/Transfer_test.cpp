/*
 * Checks how the host handles a transfer document, from reading its header to writing it back.
 * Transfer holds the document, notes where the data part lies in it and writes it out with
 * transformed XML in that place, so the data part must be noted before writing. readTransferHeader
 * and readTransferOutline take the raw bytes and return a reading: a well-formed flag, a message,
 * the header fields and, from the outline alone, the data parts. Input they refuse comes back as a
 * message with an empty header.
 */
#include "host/sim/Transfer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim/TransferHeaderReader.h"

namespace vopa::hostsim {
namespace {

TEST(Transfer, NotesDataPartInsideDocumentOnly) {
  Transfer transfer("<Kalvor><DatenTeil>x</DatenTeil></Kalvor>");
  // The document holds a data part from the start, but Transfer does not search for it: there is
  // none until setDatenTeil is called.
  EXPECT_FALSE(transfer.hasDatenTeil());
  EXPECT_TRUE(transfer.getDatenTeil().empty());
  const std::string_view document = transfer.getDocument();
  // Offset 8 skips the root's start tag. The length 24 is 11 for the opening tag, 1 for the text
  // and 12 for the closing tag, so here the noted range includes both tags.
  transfer.setDatenTeil(document.data() + 8, 24);
  EXPECT_EQ(transfer.getDatenTeil(), "<DatenTeil>x</DatenTeil>");
  // An empty range at the very end of the document is still inside it; the bounds check must allow
  // the position one past the last byte.
  transfer.setDatenTeil(document.data() + document.size(), 0);
  EXPECT_TRUE(transfer.getDatenTeil().empty());
  const std::string elsewhere = "<DatenTeil/>";
  // The range must point into the document's own buffer. Equal-looking text held elsewhere is
  // refused, because the writer needs to know what stands before and after the data part.
  EXPECT_THROW(transfer.setDatenTeil(elsewhere.data(), elsewhere.size()), std::out_of_range);
  // The start is valid, but the range ends one byte past the document, so checking the start alone
  // would not be enough.
  EXPECT_THROW(transfer.setDatenTeil(document.data() + 1, document.size()), std::out_of_range);
}

TEST(Transfer, PutsTheTransformedXmlInPlaceOfTheDataPart) {
  Transfer transfer(
      "<?xml "
      "version=\"1.0\"?>\n<Kalvor><K/><DatenTeil>\n<B>1</B><B>2</B>\n</DatenTeil></Kalvor>\n");
  std::ostringstream before;
  // Without a noted data part there is no place for the transformed XML. The stream has to stay
  // empty as well, so the check must come before the first byte is written.
  EXPECT_THROW(transfer.writeTransformedDocument(before), std::logic_error);
  EXPECT_EQ(before.str(), "");
  const std::string_view document = transfer.getDocument();
  // 11 is the length of the start tag, so this range is the content alone and both tags survive in
  // the output. The line breaks around the old blocks belong to the range and disappear with it.
  const std::size_t start = document.find("<DatenTeil>") + 11;
  transfer.setDatenTeil(document.data() + start, document.find("</DatenTeil>") - start);
  transfer.setTransformedXml("<B>eins</B><B>zwei</B><B>drei</B>");
  std::ostringstream out;
  transfer.writeTransformedDocument(out);
  EXPECT_EQ(out.str(),
            "<?xml version=\"1.0\"?>\n<Kalvor><K/><DatenTeil><B>eins</B><B>zwei</B><B>drei</B>"
            "</DatenTeil></Kalvor>\n");
}

// The plug-in writes its blocks in the default namespace without declaring it: where the data
// part's namespace is not the default there, each block declares it, and nothing else changes.
TEST(Transfer, DeclaresTheBlockNamespaceOnEachBlockWhereItIsLacking) {
  // The declaration goes directly after the element name, before existing attributes and before a
  // line break inside the tag. Only the outermost elements get one, so H and D inside B stay as
  // they are. An empty namespace leaves the blocks untouched. Tab and line feed are written as
  // character references because an XML parser would turn raw ones in an attribute value into
  // blanks. Tags inside comments, CDATA sections and processing instructions must not change the
  // depth count.
  const struct {
    const char* name;
    std::string blocks;
    std::string blockNamespace;
    std::string written;
  } rows[] = {
      {"none lacking", "<B><C/></B>\n<B/>", "", "<B><C/></B>\n<B/>"},
      {"every block, none below",
       "<B>\n\t<H v=\"1\"><T>a</T></H><N><D xmlns=\"urn:d\"><E/></D></N>\n</B>\n<B/><B\n/>",
       "urn:k",
       "<B xmlns=\"urn:k\">\n\t<H v=\"1\"><T>a</T></H><N><D xmlns=\"urn:d\"><E/></D></N>\n</B>\n"
       "<B xmlns=\"urn:k\"/><B xmlns=\"urn:k\"\n/>"},
      {"markup that holds tags", "<!-- <x> --><B a='>'><![CDATA[</B><x>]]><?p </B>?></B><B/>",
       "urn:k",
       "<!-- <x> --><B xmlns=\"urn:k\" a='>'><![CDATA[</B><x>]]><?p </B>?></B>"
       "<B xmlns=\"urn:k\"/>"},
      {"a namespace to escape", "<B/>", "urn:a&b<\"c\"\t\n",
       "<B xmlns=\"urn:a&amp;b&lt;&quot;c&quot;&#9;&#10;\"/>"},
      {"an unended tag is written as it is", "<B/><B a='x", "urn:k", "<B xmlns=\"urn:k\"/><B a='x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Transfer transfer("<k:Kalvor xmlns:k=\"urn:k\"><k:DatenTeil>\n</k:DatenTeil></k:Kalvor>");
    const std::string_view document = transfer.getDocument();
    // 13 is the length of the prefixed start tag. The range noted below is the single line break
    // after it, so what stands between the tags in the output is exactly what the writer made of
    // the blocks.
    const std::size_t start = document.find("<k:DatenTeil>") + 13;
    transfer.setDatenTeil(document.data() + start, 1);
    transfer.setTransformedXml(row.blocks);
    std::ostringstream out;
    transfer.writeTransformedDocument(out, row.blockNamespace);
    EXPECT_EQ(out.str(), "<k:Kalvor xmlns:k=\"urn:k\"><k:DatenTeil>" + row.written +
                             "</k:DatenTeil></k:Kalvor>");
  }
}

TEST(TransferHeaderReader, ReadsHeaderByLocalNames) {
  const TransferHeaderReading reading = readTransferHeader(
      "<?xml version=\"1.0\"?><Kalvor xmlns=\"http://example.org/kalvorxml/schema/v11\">"
      "<TransferHeader version=\"11\"><DatenArt>KTTAnmeldungHH</DatenArt>"
      "<Testmerker>700000004</Testmerker><HerstellerID>74931</HerstellerID>"
      "<Signiert>true</Signiert></TransferHeader><DatenTeil/></Kalvor>");
  // The fields below mean nothing if the reading failed, so the test stops here in that case.
  ASSERT_TRUE(reading.wellFormed);
  EXPECT_EQ(reading.header.datenart, "KTTAnmeldungHH");
  EXPECT_EQ(reading.header.version, "11");
  EXPECT_EQ(reading.header.testmerker, "700000004");
  EXPECT_EQ(reading.header.herstellerId, "74931");
  EXPECT_TRUE(reading.header.signiert);
  // The document has no such element; a missing field stays an empty text and is no fault.
  EXPECT_EQ(reading.header.hashCode, "");
}

TEST(TransferHeaderReader, TellsBadDocumentsApart) {
  struct Row {
    const char* document;
    bool wellFormed;
  };
  // Being well-formed and having a header are separate answers. An empty text, a cut-off header
  // and plain text are faults with a message. Another root or a missing header is no fault, but it
  // yields no fields, even where the foreign root contains a TransferHeader with a DatenArt.
  const Row rows[] = {
      {"", false},
      {"<Kalvor><TransferHeader>", false},
      {"kein xml", false},
      {"<Anderes><TransferHeader><DatenArt>X</DatenArt></TransferHeader></Anderes>", true},
      {"<Kalvor/>", true}};
  for (const Row& row : rows) {
    const TransferHeaderReading reading = readTransferHeader(row.document);
    EXPECT_EQ(reading.wellFormed, row.wellFormed) << row.document;
    // The message is empty exactly when the document counts as well-formed, so a caller may test
    // either.
    EXPECT_EQ(reading.fehler.empty(), row.wellFormed) << row.document;
    EXPECT_EQ(reading.header.datenart, "") << row.document;
  }
}

// The text in UTF-16, little-endian, after a byte-order mark.
std::string utf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  // The list form keeps the zero byte, which a C string would end at: K becomes 4B 00. This
  // widening suits ASCII text, where the high byte is zero.
  for (const char c : text) wide += std::string{c, '\0'};
  return wide;
}

// The text in UTF-16, big-endian, without a byte-order mark.
std::string utf16be(const std::string& text) {
  std::string wide;
  // The zero byte comes first here, so K becomes 00 4B. A test that wants a byte-order mark puts
  // it in front itself.
  for (const char c : text) wide += std::string{'\0', c};
  return wide;
}

// The host reads a transfer from outside under the plug-in's bounds: each of these documents
// ends in a message, quickly and without a large allocation, never in an exception.
TEST(TransferHeaderReader, RefusesHostileDocumentsWithTheirCause) {
  // The header element is left open so that each document can place its fault inside or behind it.
  // DatenArt is already complete at that point, which lets the test see that a later failure
  // discards fields read before it.
  const std::string kopf = "<TransferHeader version=\"11\"><DatenArt>D</DatenArt>";
  std::string laughs = "<!DOCTYPE Kalvor [<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    // Each entity refers ten times to the one before it. From the three letters of l0, nine levels
    // grow to 3 * 10^9 characters, out of a document of a few hundred bytes.
    for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><Kalvor>" + kopf + "<HerstellerID>&l9;</HerstellerID></TransferHeader></Kalvor>";
  // A single level is enough here: an entity of 1,048,576 characters, referenced 10,000 times,
  // would expand to about 10 GB. A limit on nesting alone would not catch it.
  std::string gross = "<!DOCTYPE Kalvor [<!ENTITY g \"" + std::string(1 << 20, 'A') +
                      "\">]><Kalvor>" + kopf + "<HerstellerID>";
  for (int i = 0; i < 10000; ++i) gross += "&g;";
  gross += "</HerstellerID></TransferHeader></Kalvor>";
  std::string kurz = "<!DOCTYPE Kalvor [<!ENTITY s \"abc\">]><Kalvor>" + kopf + "<HerstellerID>";
  // The reference and its replacement are both three characters long, so the text does not grow
  // and the length limit is not reached. This document has to fail on the number of expansions
  // instead.
  for (int i = 0; i < 200; ++i) kurz += "&s;";
  kurz += "</HerstellerID></TransferHeader></Kalvor>";
  std::string tief = "<Kalvor>" + kopf;
  // 59 characters precede the first of these tags, and Kalvor and TransferHeader are already two
  // levels deep. The 255th tag therefore opens level 257, one too many, and ends in column 59 +
  // 255 * 3 = 824. The message names column 825, just past it.
  for (int i = 0; i < 100000; ++i) tief += "<x>";
  std::string attribute;
  std::string deklarationen;
  for (int i = 0; i < 100000; ++i) {
    // The names are numbered because a repeated attribute would be a fault of its own and hide the
    // limit. The row with 300 attributes cuts this text before a300, which leaves a0 to a299.
    attribute += " a" + std::to_string(i) + "=\"1\"";
    // The prefixes differ for the same reason. All of them may share one namespace, since the
    // limit counts declarations.
    deklarationen += " xmlns:p" + std::to_string(i) + "=\"urn:x\"";
  }
  // Attribute and namespace limits are reported where the offending tag begins. In the row with a
  // byte-order mark, 11 characters precede the tag, so it is column 12: the mark is not counted.
  // In UTF-16, columns count characters and not bytes. For an entity the place is its declaration,
  // column 19 after the 18 characters that open the document type. The bad UTF-8 byte follows 88
  // good ones and is byte 89; it lies behind a complete header and still makes both readers
  // refuse.
  const struct {
    const char* name;
    std::string document;
    // A part of the expected message. Rows that give only the start of a position leave the rest
    // of the wording open.
    const char* fehler;
  } rows[] = {
      {"billion laughs", laughs,
       "Die Entitaeten der XML-Daten ergeben mehr als das erlaubte 2-fache ihrer Laenge"},
      {"1 MB entity 10,000 times", gross,
       "Die Entitaeten der XML-Daten ergeben mehr als das erlaubte 2-fache ihrer Laenge"},
      {"200 short expansions", kurz, "more than '100' entity expansions"},
      {"external entity",
       "<!DOCTYPE Kalvor [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><Kalvor>" + kopf +
           "<HerstellerID>&e;</HerstellerID></TransferHeader></Kalvor>",
       "line 1, column "},
      {"100,000 levels", tief,
       "line 1, column 825: Die XML-Daten sind tiefer verschachtelt als die erlaubten 256 Ebenen"},
      {"100,000 attributes in the header",
       "<Kalvor>\n  <TransferHeader version=\"11\"" + attribute +
           "><DatenArt>D</DatenArt></TransferHeader></Kalvor>",
       "line 2, column 3: Die XML-Daten haben ein Element mit mehr als den erlaubten 256 "
       "Attributen"},
      {"byte-order mark and 100,000 namespace declarations",
       "\xEF\xBB\xBF<Kalvor><x><y" + deklarationen + "/></x>" + kopf + "</TransferHeader></Kalvor>",
       "line 1, column 12: Die XML-Daten haben an einem Element mehr als die erlaubten 256 "
       "geltenden Namensraum-Deklarationen"},
      {"100,000 namespace declarations in UTF-16",
       utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Kalvor><x" + deklarationen + "/>" +
             kopf + "</TransferHeader></Kalvor>"),
       "line 2, column 9: Die XML-Daten haben an einem Element mehr als die erlaubten 256 "
       "geltenden Namensraum-Deklarationen"},
      {"an entity's element of 300 attributes",
       "<!DOCTYPE Kalvor [<!ENTITY e '<x" + attribute.substr(0, attribute.find(" a300=")) +
           "/>'>]><Kalvor>" + kopf + "<HerstellerID>&e;</HerstellerID></TransferHeader></Kalvor>",
       "line 1, column 19: Die XML-Daten haben ein Element mit mehr als den erlaubten 256 "
       "Attributen"},
      {"an entity's element of 100,000 attributes",
       "<!DOCTYPE Kalvor [<!ENTITY e '<x" + attribute + "/>'>]><Kalvor>" + kopf +
           "<HerstellerID>&e;</HerstellerID></TransferHeader></Kalvor>",
       "line 1, column 19: Die XML-Daten haben ein Element mit mehr als den erlaubten 256 "
       "Attributen"},
      {"bad UTF-8 after the header", "<Kalvor>" + kopf + "</TransferHeader>\n<DatenTeil>\xFF",
       "line 2, column 12: invalid UTF-8 byte sequence at byte 89"},
      // Encodings in which a markup character need not be its ASCII byte are not scanned, so not
      // read, however far into the declaration they are named.
      {"UCS-4 after a byte-order mark", std::string("\0\0\xFE\xFF\0\0\0<", 8) + "\0\0\0K",
       "line 1, column 1: the host reads no transfer in the encoding 'UCS-4', only in UTF-8, "
       "UTF-16 or an 8-bit encoding based on ASCII"},
      {"EBCDIC", "\x4C\x6F\xA7\x94\x93", "the encoding 'EBCDIC'"},
      {"UTF-7",
       "<?xml version=\"1.0\"" + std::string(300, ' ') + "encoding=\"UTF-7\"?><Kalvor>" + kopf +
           "</TransferHeader></Kalvor>",
       "line 1, column 1: the host reads no transfer in the encoding 'UTF-7'"},
      {"UTF-16 said to be UCS-4",
       utf16("<?xml version=\"1.0\" encoding=\"UCS-4\"?><Kalvor>" + kopf +
             "</TransferHeader></Kalvor>"),
       "the encoding 'UCS-4'"},
      // The parser would read on in the declared byte order, the scan in that of the first bytes.
      {"little-endian UTF-16 declared big-endian",
       utf16("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?><Kalvor>" + kopf +
             "</TransferHeader></Kalvor>"),
       "line 1, column 1: the host reads no transfer in UTF-16LE that declares the encoding "
       "'UTF-16BE', only one that declares UTF-16 or UTF-16LE"},
      {"big-endian UTF-16 declared little-endian",
       utf16be("<?xml version=\"1.0\" encoding=\"utf-16le\"?><Kalvor>" + kopf +
               "</TransferHeader></Kalvor>"),
       "line 1, column 1: the host reads no transfer in UTF-16BE that declares the encoding "
       "'utf-16le', only one that declares UTF-16 or UTF-16BE"},
      {"UTF-16 declared in the opposite order by another name",
       utf16("<?xml version=\"1.0\" encoding=\"UTF16_OppositeEndian\"?><Kalvor>" + kopf +
             "</TransferHeader></Kalvor>"),
       "in UTF-16LE that declares the encoding 'UTF16_OppositeEndian'"},
      // The parser reads the transfer in the declared encoding, so only a name of the form of
      // one is read.
      {"a declared name beyond ASCII",
       "<?xml version=\"1.0\" encoding=\"UTF-8" + std::string(40, '\xFF') + "\"?><Kalvor>" + kopf +
           "</TransferHeader></Kalvor>",
       "line 1, column 1: the host reads no transfer in the encoding 'UTF-8\xFF"},
      {"a declared name with a blank",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1 x\"?><Kalvor>" + kopf +
           "</TransferHeader></Kalvor>",
       "line 1, column 1: the host reads no transfer in the encoding 'ISO-8859-1 x'"},
      // A zero byte among the first four bytes is in no encoding the parser tells apart.
      {"a zero byte", std::string(1, '\0'),
       "line 1, column 1: the transfer is no XML in an encoding the host can tell: a zero byte "
       "stands among its first four bytes"},
      {"UTF-16 without a byte-order mark or a declaration",
       utf16be("<Kalvor>" + kopf + "</TransferHeader></Kalvor>"),
       "the transfer is no XML in an encoding the host can tell"},
      // The encoding pseudo-attribute read inside the version's value: the parser goes on in
      // the order of the first bytes, where the declared one would have read this header.
      {"a declaration hiding the byte order it declares",
       utf16("<?xml version=\"1.0encoding='UTF-16'\" encoding=\"UTF-16BE\"?>")
           .append(utf16be("<Kalvor>" + kopf + "</TransferHeader></Kalvor>")),
       "line 1, column "},
  };
  for (const auto& row : rows) {
    // Both readers have the same signature and have to refuse the same documents, so neither may
    // skip a limit or an encoding check that the other makes.
    for (const auto read : {readTransferHeader, readTransferOutline}) {
      const TransferHeaderReading reading = read(row.document);
      EXPECT_FALSE(reading.wellFormed) << row.name;
      EXPECT_NE(reading.fehler.find(row.fehler), std::string::npos)
          << row.name << ": " << reading.fehler;
      // DatenArt was complete before the fault in many of these documents. A refused transfer must
      // not pass on such half-read fields.
      EXPECT_EQ(reading.header.datenart, "") << row.name;
      EXPECT_TRUE(reading.datenTeile.empty()) << row.name;
    }
  }
}

// Only the header is read: what follows it is the plug-in's to judge, an element beyond the
// attribute limit among it. A byte-order mark, an 8-bit encoding and UTF-16 declared in its own
// byte order read as any other.
TEST(TransferHeaderReader, ReadsOnlyAsFarAsTheHeader) {
  // The nested x shows that the text of inner elements is joined to the field, giving 74. The
  // second DatenArt shows that the first value wins.
  const std::string kopf =
      "<Kalvor><TransferHeader version=\"11\"><DatenArt>D</DatenArt><HerstellerID>7<x>4</x>"
      "</HerstellerID><DatenArt>zweite</DatenArt></TransferHeader>";
  std::string attribute;
  // 300 attributes exceed the limit of 256, but they stand on the DatenTeil, behind the header,
  // where the limit must not make the reading fail.
  for (int i = 0; i < 300; ++i) attribute += " a" + std::to_string(i) + "=\"1\"";
  // The faults in this list all lie behind the closed header. The other documents differ in
  // encoding only: the byte-order mark may be present or absent, and the declared name must fit
  // the byte order of the first bytes. Big-endian text without a mark is readable here because it
  // carries a declaration.
  for (const std::string& document :
       {kopf + "<DatenTeil><kaputt></DatenTeil>", "\xEF\xBB\xBF" + kopf + "</Kalvor>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + kopf + "</Kalvor>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + kopf + "</Kalvor>",
        utf16(kopf + "</Kalvor>"),
        utf16("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>" + kopf + "</Kalvor>"),
        utf16be("<?xml version=\"1.0\" encoding=\"UCS-2\"?>" + kopf + "</Kalvor>"),
        "\xFE\xFF" + utf16be("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>" + kopf + "</Kalvor>"),
        kopf + "<DatenTeil" + attribute + "/></Kalvor>",
        utf16(kopf + "<DatenTeil" + attribute + "/></Kalvor>")}) {
    // The outline reads on, but a fault after the header leaves the header as it is.
    for (const auto read : {readTransferHeader, readTransferOutline}) {
      const TransferHeaderReading reading = read(document);
      EXPECT_TRUE(reading.wellFormed) << reading.fehler;
      EXPECT_EQ(reading.header.datenart, "D");
      EXPECT_EQ(reading.header.herstellerId, "74");
      EXPECT_EQ(reading.header.version, "11");
    }
  }
}

// Kalvor's data parts by local names, up to the second, and the namespace blocks written into the
// first without a prefix have to declare: the DatenTeil's own where the default in force in it
// is another.
TEST(TransferHeaderReader, ReadsTheDataPartsAndTheNamespaceTheirBlocksLack) {
  const std::string k = "urn:k";
  const std::string kopf = "<TransferHeader><DatenArt>D</DatenArt></TransferHeader>";
  // The prefixed form goes with the roots written as k:Kalvor. Fields are matched by local name,
  // so both forms give the same header.
  const std::string pKopf = "<k:TransferHeader><k:DatenArt>D</k:DatenArt></k:TransferHeader>";
  // What counts is the default namespace in force after the data part's own start tag. With
  // xmlns='' on k:DatenTeil, the root's default urn:k no longer holds inside, so urn:k is reported
  // as lacking. With xmlns='urn:k' on the same tag nothing is lacking, although the element itself
  // uses a prefix. A declaration further inside, on a block, comes too late to help other blocks.
  const struct {
    const char* name;
    std::string document;
    std::vector<std::string> datenTeile;  // qualified name and the namespace lacking, each
  } rows[] = {
      {"no namespace",
       "<Kalvor>" + kopf + "<DatenTeil><B/></DatenTeil></Kalvor>",
       {"DatenTeil", ""}},
      {"the default", "<Kalvor xmlns='urn:k'>" + kopf + "<DatenTeil/></Kalvor>", {"DatenTeil", ""}},
      {"on a prefix",
       "<k:Kalvor xmlns:k='urn:k'>" + pKopf + "<k:DatenTeil/></k:Kalvor>",
       {"k:DatenTeil", k}},
      {"on a prefix, another default in force",
       "<k:Kalvor xmlns:k='urn:k' xmlns='urn:x'>" + pKopf + "<k:DatenTeil/></k:Kalvor>",
       {"k:DatenTeil", k}},
      {"on a prefix, the default undeclared on the data part",
       "<Kalvor xmlns='urn:k' xmlns:k='urn:k'>" + kopf + "<k:DatenTeil xmlns=''/></Kalvor>",
       {"k:DatenTeil", k}},
      {"on a prefix, its namespace the default too",
       "<k:Kalvor xmlns:k='urn:k' xmlns='urn:k'>" + pKopf + "<k:DatenTeil/></k:Kalvor>",
       {"k:DatenTeil", ""}},
      {"the default declared on the data part alone",
       "<k:Kalvor xmlns:k='urn:k'>" + pKopf + "<DatenTeil xmlns='urn:k'/></k:Kalvor>",
       {"DatenTeil", ""}},
      {"the default declared on a prefixed data part",
       "<k:Kalvor xmlns:k='urn:k'>" + pKopf + "<k:DatenTeil xmlns='urn:k'/></k:Kalvor>",
       {"k:DatenTeil", ""}},
      {"a default declared inside a block does not count",
       "<k:Kalvor xmlns:k='urn:k'>" + pKopf +
           "<k:DatenTeil><B xmlns='urn:k'/></k:DatenTeil></k:Kalvor>",
       {"k:DatenTeil", k}},
      {"two data parts, the reading stops at the second",
       "<Kalvor xmlns='urn:k'>" + kopf +
           "<DatenTeil/><Anderes/>\n <k:DatenTeil xmlns:k='urn:k'/><kaputt></Kalvor>",
       {"DatenTeil", "", "k:DatenTeil", ""}},
      {"data parts below Kalvor's children do not count",
       "<Kalvor>" + kopf + "<DatenTeil><DatenTeil/></DatenTeil><x><DatenTeil/></x></Kalvor>",
       {"DatenTeil", ""}},
      {"another root", "<Anderes>" + kopf + "<DatenTeil/><DatenTeil/></Anderes>", {}},
      {"a fault after the first",
       "<Kalvor>" + kopf + "<DatenTeil/><kaputt></Kalvor>",
       {"DatenTeil", ""}},
      {"markup that holds data parts",
       "<Kalvor>" + kopf +
           "<DatenTeil><![CDATA[</DatenTeil><DatenTeil>]]></DatenTeil><!-- <DatenTeil/> -->"
           "<?p <DatenTeil/>?><x a='>'><DatenTeil/></x></Kalvor>",
       {"DatenTeil", ""}},
      // Behind a document type the parser reads on: an entity may bring a data part.
      {"a data part from an entity",
       "<!DOCTYPE Kalvor [<!ENTITY zweiter '<DatenTeil/>'>]><Kalvor>" + kopf +
           "<DatenTeil/>&zweiter;</Kalvor>",
       {"DatenTeil", "", "DatenTeil", ""}},
      {"an entity that brings none",
       "<!DOCTYPE Kalvor [<!ENTITY x 'y'>]><Kalvor>" + kopf + "<DatenTeil>&x;</DatenTeil></Kalvor>",
       {"DatenTeil", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TransferHeaderReading reading = readTransferOutline(row.document);
    // Some rows are broken behind the header or behind the second data part. The outline keeps
    // what it found up to there and still reports success.
    EXPECT_TRUE(reading.wellFormed) << reading.fehler;
    // The name is compared as a std::string, since two character pointers would be compared by
    // address.
    EXPECT_EQ(reading.header.datenart, row.name == std::string("another root") ? "" : "D");
    std::vector<std::string> datenTeile;
    // Name and namespace are laid out in pairs, so a single comparison covers number, order and
    // content of the data parts.
    for (const DatenTeilReading& datenTeil : reading.datenTeile) {
      datenTeile.push_back(datenTeil.name);
      datenTeile.push_back(datenTeil.undeclaredNamespace);
    }
    EXPECT_EQ(datenTeile, row.datenTeile);
    // The header reader stops before the data parts, so its list stays empty even for documents
    // that have some.
    EXPECT_TRUE(readTransferHeader(row.document).datenTeile.empty());
  }
  // Placed where the parser reports the start tag, just past it, whether the markup tells of it
  // or the parser reads on to it.
  const std::string two =
      "<Kalvor>" + kopf + "<DatenTeil/>\r\n  <k:DatenTeil xmlns:k='urn:k' a='\xC3\xA4'/></Kalvor>";
  for (const std::string& document : {two, "<!DOCTYPE Kalvor>" + two}) {
    const TransferHeaderReading reading = readTransferOutline(document);
    ASSERT_EQ(reading.datenTeile.size(), 2u) << document;
    EXPECT_EQ(reading.datenTeile[1].name, "k:DatenTeil");
    EXPECT_EQ(reading.datenTeile[1].line, 2);
    // The tag follows two blanks and is 36 characters long, so it ends in column 38 and the place
    // just past it is 39. The two bytes of the accented letter count as one character; counting
    // bytes would give 40. The carriage return and line feed before it count as one line break.
    EXPECT_EQ(reading.datenTeile[1].column, 39);
  }
}

}  // namespace
}  // namespace vopa::hostsim
