#include "kalvorrules/qxml/QXMLParserSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/qxml/QXMLReader.h"
#include "kalvorrules/qxml/XMLException.h"
#include "tests/kalvorrules/qxml/QXMLTestSupport.h"
#include "tests/support/CollidingNames.h"
#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {
namespace {

using testing::datasetReader;
using testing::Gelesen;
using testing::werte;

// What one read leaves: its values, model errors and failure message.
struct Outcome {
  std::vector<testing::Wert> werte;
  std::vector<std::string> errors;
  std::string failure;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome readOnce(const IXMLReader& reader, const std::string& text) {
  Gelesen g;
  Outcome outcome;
  try {
    g.read(reader, text);
  } catch (const XMLException& e) {
    outcome.failure = e.getMessage();
  }
  outcome.werte = werte(g.daten);
  for (const QXMLModelError& error : g.errors) outcome.errors.push_back(error.code);
  return outcome;
}

std::string nested(int levels) {
  std::string text = "<R version=\"1\">";
  for (int i = 0; i < levels; ++i) text += "<G>";
  text += "<F>1</F>";
  for (int i = 0; i < levels; ++i) text += "</G>";
  return text + "</R>";
}

// Reads that share a session's parser answer as reads with a parser each, whatever the reads
// before them did: a failed parse, one beyond the nesting limit or one of too many entity
// expansions leaves nothing behind, and every limit still holds for the next read.
TEST(QXMLParserSession, ReadsInASessionAsWithParsersOfTheirOwn) {
  const QXMLReader unwrapped("KTTAnmeldungHH", "", false, "", false, false);
  const struct {
    const QXMLReader& reader;
    std::string text;
  } reads[] = {
      {datasetReader(), "<R version=\"3\"><G><F>1</F><F>2</F></G><G><F>3</F></G></R>"},
      {datasetReader(), "<R><G x=\"1\"><F>1</F></G></R>"},
      {datasetReader(), "<R version=\"3\"><G><F>1</F></R>"},
      {datasetReader(), "<R version=\"3\"><G><F>after the failure</F></G></R>"},
      {datasetReader(), nested(254)},
      {datasetReader(), nested(253)},
      {unwrapped, testing::entityBomb()},
      {unwrapped, "<!DOCTYPE R [<!ENTITY e \"x\">]><R version=\"1\"><G><F>&e;</F></G></R>"},
      {datasetReader(), "<R version=\"1\">&e;</R>"},
      {datasetReader(), "<R version=\"3\"><Anhaenge version=\"3\"><A><F>2</F></A></Anhaenge></R>"},
  };
  std::vector<Outcome> alone;
  for (const auto& read : reads) alone.push_back(readOnce(read.reader, read.text));
  const QXMLParserSession session;
  for (std::size_t i = 0; i < std::size(reads); ++i) {
    EXPECT_EQ(readOnce(reads[i].reader, reads[i].text), alone[i]) << reads[i].text;
  }
  EXPECT_NE(alone[2].failure, "");
  EXPECT_NE(alone[4].failure, "");
  EXPECT_NE(alone[6].failure, "");
  EXPECT_EQ(alone[3].failure, "");
}

// A text read without the Nutzdaten wrapping may carry a document type whose entities it uses;
// the wrapped reads take the scanner that reads none. Both kinds answer the same in and out of
// a session, and a session keeps one parser of each kind.
TEST(QXMLParserSession, ReadsADocumentTypeWhereTheTextIsNotWrapped) {
  const QXMLReader unwrapped("KTTAnmeldungHH", "", false, "", false, false);
  const std::string withEntity =
      "<!DOCTYPE R [<!ENTITY e \"x\">]><R version=\"1\"><G><F>&e;</F></G></R>";
  const Outcome alone = readOnce(unwrapped, withEntity);
  EXPECT_EQ(alone.failure, "");
  ASSERT_EQ(alone.werte.size(), 1u);
  EXPECT_EQ(std::get<2>(alone.werte[0]), "x");

  const std::string wrappedText = "<R version=\"3\"><G><F>1</F></G></R>";
  const Outcome wrappedAlone = readOnce(datasetReader(), wrappedText);
  EXPECT_EQ(wrappedAlone.failure, "");
  {
    const QXMLParserSession session;
    EXPECT_EQ(readOnce(unwrapped, withEntity), alone);
    EXPECT_EQ(readOnce(datasetReader(), wrappedText), wrappedAlone);
    EXPECT_EQ(readOnce(unwrapped, withEntity), alone);
  }

  QXMLParserSession lender;
  QXMLParser& plain = lender.borrow(false);
  lender.release(false);
  QXMLParser& wellFormed = lender.borrow(true);
  lender.release(false);
  EXPECT_NE(&plain, &wellFormed);
  EXPECT_EQ(&lender.borrow(false), &plain);
  lender.release(false);
  EXPECT_EQ(&lender.borrow(true), &wellFormed);
  lender.release(true);
  EXPECT_EQ(&lender.borrow(false), &plain);
  lender.release(false);
}

// A text with a tag of more than 100 attributes would size the duplicate check of the session's
// parser for every later text: it is read by a parser of its own, with the answers it gives alone.
TEST(QXMLParserSession, ReadsATextThatSizesTheDuplicateCheckWithAParserOfItsOwn) {
  std::string many = "<R version=\"3\"><G";
  for (int i = 0; i < 101; ++i) many += " a" + std::to_string(i) + "=\"\"";
  many += "><F>1</F></G></R>";
  const std::string plain = "<R version=\"3\"><G><F>1</F></G></R>";
  const Outcome manyAlone = readOnce(datasetReader(), many);
  const Outcome plainAlone = readOnce(datasetReader(), plain);
  for (const bool parts : {true, false}) {
    SCOPED_TRACE(parts);
    const QXMLParserSession session(parts);
    EXPECT_EQ(readOnce(datasetReader(), plain), plainAlone);
    EXPECT_EQ(readOnce(datasetReader(), many), manyAlone);
    EXPECT_EQ(session.loans(), 1u);
    EXPECT_EQ(readOnce(datasetReader(), plain), plainAlone);
    EXPECT_EQ(session.loans(), 2u);
  }
}

// A session of parts brings its well-formedness parser to the tables the scan of the whole text
// left, once per parser: it reads as many element names first (a parser dropped after a failed
// parse is brought there anew). Where a table the parser keeps filling from text to text grew, or
// the whole named more elements than the bound of any text, it brings it to none and follows the
// parts instead. The parts read as they do alone.
TEST(QXMLParserSession, BringsItsParserToTheTablesOfTheWholeText) {
  const std::string plain = "<R version=\"3\"><G><F>1</F><F>2</F></G></R>";
  const std::string broken = "<R version=\"3\"><G><F>1</F></R>";
  const Outcome alone = readOnce(datasetReader(), plain);
  const Outcome brokenAlone = readOnce(datasetReader(), broken);
  ASSERT_NE(brokenAlone.failure, "");
  const auto many = static_cast<std::size_t>(vopa::xmllimits::kMaxElementNames);
  const struct {
    vopa::xmllimits::NameTablesAtEnd tables;
    std::size_t prepared;
  } rows[] = {
      {{10, false}, 0},       {{2000, false}, 2000}, {{many, false}, many},
      {{many + 1, false}, 0}, {{10, true}, 0},       {{2000, true}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.tables.elementNames << " " << row.tables.poolsGrew);
    const QXMLParserSession session(true, row.tables);
    EXPECT_NE(QXMLParserSession::available(), nullptr);
    EXPECT_EQ(readOnce(datasetReader(), plain), alone);
    EXPECT_EQ(readOnce(datasetReader(), plain), alone);
    EXPECT_EQ(session.preparedNames(), row.prepared);
    EXPECT_EQ(readOnce(datasetReader(), broken), brokenAlone);
    EXPECT_EQ(readOnce(datasetReader(), plain), alone);
    EXPECT_EQ(session.loans(), 4u);
    EXPECT_EQ(session.preparedNames(), 2 * row.prepared);
  }
}

// A session that follows its parts looks at each with the model of its parser's tables: the
// prefixes a part declares stay in the parser's pool for the next, so that two parts of five
// prefixes of one hash value each bring it beyond the bound, though each alone reads. A part so
// refused drops the parser and its model; read again, it reads as alone.
TEST(QXMLParserSession, LooksAtThePartsWithTheTablesOfItsParser) {
  const std::vector<std::string> prefixes = lm_test::collidingNames(10, "p", "az", "bT");
  const auto declaring = [&](std::size_t from) {
    std::string text = "<R version=\"3\"><G";
    for (std::size_t i = from; i < from + 5; ++i) text += " xmlns:" + prefixes[i] + "=\"urn:x\"";
    return text + "><F>1</F></G></R>";
  };
  const Outcome first = readOnce(datasetReader(), declaring(0));
  const Outcome second = readOnce(datasetReader(), declaring(5));
  ASSERT_EQ(first.failure, "");
  ASSERT_EQ(second.failure, "");
  const QXMLParserSession session(true, {10, true});
  EXPECT_EQ(readOnce(datasetReader(), declaring(0)), first);
  EXPECT_EQ(readOnce(datasetReader(), declaring(5)).failure,
            "Fehler beim Parsen des qXMLs: " + vopa::xmllimits::namesPerHashMessage());
  EXPECT_EQ(readOnce(datasetReader(), declaring(5)), second);
  EXPECT_EQ(readOnce(datasetReader(), declaring(0)).failure,
            "Fehler beim Parsen des qXMLs: " + vopa::xmllimits::namesPerHashMessage());
  EXPECT_EQ(session.loans(), 2u);
}

TEST(QXMLParserSession, LendsItsParserToOneReadAtATimeAndNests) {
  EXPECT_EQ(QXMLParserSession::available(), nullptr);
  {
    QXMLParserSession outer;
    EXPECT_EQ(QXMLParserSession::available(), &outer);
    QXMLParser& parser = outer.borrow();
    EXPECT_EQ(QXMLParserSession::available(), nullptr);
    outer.release(false);
    EXPECT_EQ(&outer.borrow(), &parser);
    outer.release(true);
    {
      QXMLParserSession inner;
      EXPECT_EQ(QXMLParserSession::available(), &inner);
    }
    EXPECT_EQ(QXMLParserSession::available(), &outer);
  }
  EXPECT_EQ(QXMLParserSession::available(), nullptr);
}

}  // namespace
}  // namespace kalvorrules_54_0
