#pragma once

#include <cstddef>
#include <memory>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "kalvorrules/qxml/RecyclingMemoryManager.h"
#include "kalvorrules/qxml/UniversalStringTranscoder.h"
#include "util/platform/xmllimits/NameTablesAtEnd.h"

namespace vopa::xmllimits {
class ParserTables;
}  // namespace vopa::xmllimits

namespace kalvorrules_54_0 {

// The SAX2 parser of a QXML read, set to read text from outside: no validation, namespaces on,
// nothing loaded from outside, the expansion of a document type's entities bounded.
class QXMLParser final {
 public:
  // Throws what the transcoder's construction throws, before the parser factory is asked, where
  // Xerces-C is not initialised. wellFormedOnly: Xerces' well-formedness scanner, which keeps
  // its element records across parses but reads no document type declaration (its entities go
  // undeclared); for texts that cannot carry one.
  explicit QXMLParser(bool wellFormedOnly = false);
  QXMLParser(const QXMLParser&) = delete;
  QXMLParser& operator=(const QXMLParser&) = delete;
  ~QXMLParser();

  xercesc::SAX2XMLReader& reader() { return *reader_; }
  // For the handlers of its reads: made once with the parser instead of once per read.
  const UniversalStringTranscoder& transcoder() const { return transcoder_; }

 private:
  // Declared before the reader, which uses them until it is deleted: the reader's memory, kept
  // from text to text, and its bounds.
  RecyclingMemoryManager memory_;
  UniversalStringTranscoder transcoder_;
  xercesc::SecurityManager securityManager_;
  std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

// While it lives, the QXML reads of its thread share one parser instead of making and deleting
// one each: made on the stack by a caller that reads many texts in a row, and gone before the
// caller returns, so its parser never outlives the Xerces-C initialisation of the host. Reads
// on other threads, and a read inside a read, make their own parser. Sessions nest; the
// innermost one serves.
class QXMLParserSession final {
 public:
  // partsOfScannedText: every text read in the session is cut from one text the limits' scan
  // let pass as a whole (the blocks of a transfer), whose name tables it left as `scannedTables`
  // say: the well-formedness parser is brought to tables of their sizes before its first read,
  // so that the parts' names need no second look. Where a pool the parser keeps filling from
  // text to text grew, or the whole named more elements than a parser is worth bringing to,
  // the session instead keeps a model of each parser's tables, part by part, that the parts'
  // names are looked at with (partTables).
  explicit QXMLParserSession(bool partsOfScannedText = false,
                             const vopa::xmllimits::NameTablesAtEnd& scannedTables = {});
  QXMLParserSession(const QXMLParserSession&) = delete;
  QXMLParserSession& operator=(const QXMLParserSession&) = delete;
  ~QXMLParserSession();

  // The session of this thread that can lend its parser now; null when there is none.
  static QXMLParserSession* available();

  // Lends the session's parser of the kind (made on first use) until release; the session is busy
  // meanwhile.
  QXMLParser& borrow(bool wellFormedOnly = false);
  // Ends the loan; after a failed parse the parser is dropped and the next loan makes a new one.
  void release(bool failed);
  bool partsOfScannedText() const { return partsOfScannedText_; }
  // The model of the tables of the session's parser of the kind, begun for the next text it
  // reads, of `length` (for the well-formedness parser wrapped in the Nutzdaten element), which
  // the text is looked at with; null where the session brings its parser to the whole text's
  // tables.
  vopa::xmllimits::ParserTables* partTables(bool wellFormedOnly, std::size_t length);
  // Drops the parser of the kind and its model: a text looked at with the model was refused
  // before the parser read it.
  void drop(bool wellFormedOnly);
  // The loans so far: the texts the session's parsers read.
  std::size_t loans() const { return loans_; }
  // The element names the session's parsers read to grow their tables, all parsers together.
  std::size_t preparedNames() const { return preparedNames_; }

 private:
  // A parser of one kind, made on its first loan, and the model of its tables.
  struct Kept {
    std::unique_ptr<QXMLParser> parser;
    std::unique_ptr<vopa::xmllimits::ParserTables> tables;

    // The next loan makes a new parser, begun with a new model.
    void reset();
  };

  Kept& kept(bool wellFormedOnly) { return wellFormedOnly ? wellFormed_ : general_; }
  void growElementTable(QXMLParser& parser);

  Kept general_;
  Kept wellFormed_;
  Kept* lent_ = nullptr;
  QXMLParserSession* outer_;
  bool busy_ = false;
  std::size_t loans_ = 0;
  std::size_t preparedNames_ = 0;
  bool partsOfScannedText_;
  vopa::xmllimits::NameTablesAtEnd scannedTables_;
  bool followsParts_;
};

}  // namespace kalvorrules_54_0
