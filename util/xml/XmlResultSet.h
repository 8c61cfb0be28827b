#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/util/XercesDefs.hpp>

#include "util/platform/xmllimits/NameTablesAtEnd.h"
#include "util/xml/XmlResultRecord.h"

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace vopa::util::xml {

// What a parse of the XML reader returns: per child request of the query root its hits, and
// the outcome of the parse as a code and message (a failed parse is reported, never thrown).
// Requests are named by the index XmlQuery::add returned or by their path text; an index out of
// range behaves like a request without hits. The set does not own the XML text.
class XmlResultSet {
 public:
  enum Code : int {
    kOk = 0,
    kWrongEncoding = 1,
    kXmlError = 2,
    kNotWellFormed = 3,
    kHandlerError = 4,
    kNoResults = 5,
  };

  // A value that cannot be decoded. `getPath` names the request once an access by path or
  // index has passed the exception on.
  class ParseException : public std::runtime_error {
   public:
    explicit ParseException(const std::string& message) : std::runtime_error(message) {}
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

   private:
    std::string path_;
  };

  // No records, code 0.
  XmlResultSet();
  // The set of a finished parse; creates a transcoder for the document's encoding and turns
  // into code 1 (keeping the records) when there is none.
  XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encoding,
               bool encodingDeclared);
  // A failed parse.
  XmlResultSet(int code, std::string message, std::vector<XmlResultRecord> records = {});

  bool hasError() const { return code_ != kOk; }
  int getErrorCode() const { return code_; }
  std::string getErrorMessage() const { return message_; }
  bool isEncodingDeclared() const { return encodingDeclared_; }
  // The limits scan's model of the parser's name tables as the text left them.
  const xmllimits::NameTablesAtEnd& scannedTables() const { return scannedTables_; }
  void setScannedTables(const xmllimits::NameTablesAtEnd& tables) { scannedTables_ = tables; }

  // Index of the first record named `path`; -1 when none.
  int indexOf(const std::string& path) const;

  std::size_t getCount(int index) const;
  std::size_t getCount(const std::string& path) const;
  bool hasValue(int index) const;
  bool hasValue(const std::string& path) const;
  // The raw range of the first (or the given) hit; false and `value` untouched when absent.
  bool getRawValue(int index, std::string_view& value) const;
  bool getRawValue(const std::string& path, std::string_view& value) const;
  bool getRawValue(int index, std::size_t hit, std::string_view& value) const;
  bool getRawValue(const std::string& path, std::size_t hit, std::string_view& value) const;
  std::vector<std::string_view> getRawValues(int index) const;
  std::vector<std::string_view> getRawValues(const std::string& path) const;
  // The first hit decoded and without comments; empty when there is no hit. Throws
  // ParseException carrying the request's path when the value cannot be decoded.
  std::string getValue(int index) const;
  std::string getValue(const std::string& path) const;
  // Every hit decoded, comments kept. Throws ParseException without a path.
  std::vector<std::string> getValues(int index) const;
  std::vector<std::string> getValues(const std::string& path) const;
  std::vector<NamespaceMap> getNamespaces(int index) const;
  std::vector<NamespaceMap> getNamespaces(const std::string& path) const;
  // The results of the child requests under the first hit; code 5 "No results" without one.
  XmlResultSet getResultSet(int index) const;
  XmlResultSet getResultSet(const std::string& path) const;
  // One set per hit, in hit order.
  std::vector<XmlResultSet> getResultSets(int index) const;
  std::vector<XmlResultSet> getResultSets(const std::string& path) const;
  // As getResultSets, but each set owns its hit's records, so that dropping it frees them; a set
  // that shares its records with another reads as before and hands out derived sets instead.
  // This set is left without records.
  std::vector<XmlResultSet> takeResultSets(int index) &&;

 private:
  using Records = std::vector<XmlResultRecord>;

  const XmlResultRecord* record(int index) const;
  // A set over records inside this set's, sharing their ownership: a derived set copies none.
  XmlResultSet derived(const Records& records) const;
  const Records& records() const;

  // Never changed once the set is made but by takeResultSets of its only owner; null for no
  // records.
  std::shared_ptr<const Records> records_;
  std::string message_;
  int code_ = kOk;
  std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
  bool encodingDeclared_ = false;
  xmllimits::NameTablesAtEnd scannedTables_;
};

}  // namespace vopa::util::xml
