#pragma once

#include <cstddef>
#include <memory>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "kalvorrules/qxml/RecyclingMemoryManager.h"
#include "kalvorrules/qxml/UniversalStringTranscoder.h"
#include "util/platform/xmllimits/NameTablesAtEnd.h"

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
  // so that the parts' names need no second look; where that cannot be, the session lends none.
  explicit QXMLParserSession(bool partsOfScannedText = false,
                             const vopa::xmllimits::NameTablesAtEnd& scannedTables = {});
  QXMLParserSession(const QXMLParserSession&) = delete;
  QXMLParserSession& operator=(const QXMLParserSession&) = delete;
  ~QXMLParserSession();

  // The session of this thread that can lend its parser now; null when there is none, or when
  // the innermost one lends none.
  static QXMLParserSession* available();

  // Lends the session's parser of the kind (made on first use) until release; the session is busy
  // meanwhile.
  QXMLParser& borrow(bool wellFormedOnly = false);
  // Ends the loan; after a failed parse the parser is dropped and the next loan makes a new one.
  void release(bool failed);
  bool partsOfScannedText() const { return partsOfScannedText_; }
  // The loans so far: the texts the session's parsers read.
  std::size_t loans() const { return loans_; }

 private:
  void growElementTable(QXMLParser& parser) const;

  std::unique_ptr<QXMLParser> parser_;
  std::unique_ptr<QXMLParser> wellFormedParser_;
  std::unique_ptr<QXMLParser>* lent_ = nullptr;
  QXMLParserSession* outer_;
  bool busy_ = false;
  std::size_t loans_ = 0;
  bool partsOfScannedText_;
  vopa::xmllimits::NameTablesAtEnd scannedTables_;
  bool lends_;
};

}  // namespace kalvorrules_54_0
