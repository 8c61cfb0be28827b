#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace vopa::util::xml {

// A failure of the request handler itself; a parse reports it as code 4.
class XmlReaderHandlerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parser and the scan state of a pass. A context passed again with the same text continues
// the scan where the earlier call stopped. Serves one call at a time.
class XmlReaderContext final {
 public:
  struct State;

  XmlReaderContext();
  XmlReaderContext(const XmlReaderContext&) = delete;
  XmlReaderContext& operator=(const XmlReaderContext&) = delete;
  ~XmlReaderContext();

  State& state() { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

std::unique_ptr<XmlReaderContext> newXmlReaderContext();

// Answers the requests below `query` (its root stands for the document) in one forward pass
// over `text`, which the returned ranges point into. The scan stops at an element matching
// `stopPath`, or once every request is limited and has its hits. A non-empty
// `expectedEncoding` is imposed on the parser and checked against the declaration. Parse
// failures come back as the set's code and message; a bad position in a request path throws.
// Xerces must have been initialised by the process.
XmlResultSet queryXml(const char* text, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath, XmlReaderContext* context,
                      const std::string& expectedEncoding);
// The same, copying the whole text to `output` with the content of the elements that
// `registry` names replaced.
XmlResultSet queryXml(const char* text, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath, XmlReaderContext* context,
                      const std::string& expectedEncoding, TransformationRegistry& registry,
                      std::string& output);

// The parses of a text that the calls of this thread began, for tests that count how often a
// text is read.
std::uint64_t parsesBegun();

// The first hit of `path`, decoded and without comments; empty when there is none. Throws
// std::runtime_error when the text cannot be read or the value not decoded.
std::string readXmlValue(const std::string& text, const std::string& path);
// The first hit of `path` as it stands in the text.
std::string readXmlRawValue(const std::string& text, const std::string& path);
// `text` with the content of every element matching `path` replaced by `replacement`; throws
// std::runtime_error when the text cannot be read.
std::string transformXml(const std::string& text, const std::string& path,
                         const std::string& replacement);

}  // namespace vopa::util::xml
