#include "util/xml/XmlReader.h"

#include <algorithm>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/Conversion.h"
#include "util/platform/XmlLimits.h"
#include "util/xml/ElementPath.h"
#include "util/xml/RequestTree.h"
#include "util/xml/XPath.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlTextEncoding.h"
#include "util/xml/XmlTranscode.h"

namespace vopa::util::xml {

namespace {

constexpr std::size_t kTranscoderBlockSize = 4096;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct TranscoderDeleter {
  void operator()(xercesc::XMLTranscoder* transcoder) const { delete transcoder; }
};

struct ElementRecord {
  std::size_t contentStart;  // just past the start tag
  std::size_t tagStart;      // the "<" of the start tag
  bool inText;               // false for an element from an entity's replacement text
};

}  // namespace

struct XmlReaderContext::State {
  std::unique_ptr<xercesc::XMLTranscoder, TranscoderDeleter> transcoder;
  // Declared before the reader, which uses it until it is deleted.
  xercesc::SecurityManager securityManager;
  std::unique_ptr<xercesc::SAX2XMLReader> reader;
  xercesc::XMLPScanToken scanToken;
  std::vector<std::map<std::string, std::int64_t>> siblingCounters{1};
  std::vector<ElementRecord> elementRecords;
  XPathSteps currentPath;
  std::vector<NamespaceMap> namespaceScopes{1};
  xmllimits::DepthGuard depth;
  // The parser's offsets leave out a byte-order mark; the handler adds it back.
  std::size_t offsetShift = 0;
  std::string documentEncoding = "UTF-8";
  xmllimits::NameTablesAtEnd scannedTables;
  bool moreToScan = false;
  std::size_t outputPosition = 0;
};

XmlReaderContext::XmlReaderContext() : state_(std::make_unique<State>()) {
  if (xercesc::XMLPlatformUtils::fgTransService == nullptr) {
    throw std::runtime_error("Xerces-C ist nicht initialisiert");
  }
  xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
  state_->transcoder.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
      "UTF-8", result, kTranscoderBlockSize));
  if (!state_->transcoder) throw std::runtime_error("Kein Transcoder fuer UTF-8");
}

XmlReaderContext::~XmlReaderContext() = default;

std::unique_ptr<XmlReaderContext> newXmlReaderContext() {
  return std::make_unique<XmlReaderContext>();
}

namespace {

thread_local std::uint64_t parses = 0;

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the text plainly has no document type declaration: before its first element only
// white space, processing instructions and comments, in bytes that read alike in UTF-8. Anything
// else (another encoding, say) may hide one.
bool lacksDocumentType(std::string_view text) {
  std::size_t pos = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  while (pos < text.size()) {
    if (isXmlSpace(text[pos])) {
      ++pos;
      continue;
    }
    if (text[pos] != '<' || pos + 1 >= text.size()) return false;
    std::size_t end = std::string_view::npos;
    if (text[pos + 1] == '?') {
      end = text.find("?>", pos + 2);
      if (end != std::string_view::npos) end += 2;
    } else if (text.substr(pos, 4) == "<!--") {
      end = text.find("-->", pos + 4);
      if (end != std::string_view::npos) end += 3;
    } else {
      return text[pos + 1] != '!';
    }
    if (end == std::string_view::npos) return false;
    pos = end;
  }
  return false;
}

// wellFormedOnly: Xerces' well-formedness scanner, which does less per element than the general
// one, but skips a document type declaration and with it the entities it declares.
void createReader(XmlReaderContext::State& state, bool wellFormedOnly) {
  using xercesc::XMLUni;
  state.reader.reset(xercesc::XMLReaderFactory::createXMLReader());
  xercesc::SAX2XMLReader& reader = *state.reader;
  if (wellFormedOnly) {
    xmllimits::applyWellFormedReading(reader);
  } else {
    xmllimits::applyPlainReading(reader, state.securityManager);
  }
  reader.setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
}

// The request paths of one pass: the tree's, then the stop path and the registry's, if any.
struct PassPaths {
  std::vector<XPathSteps> steps;
  std::optional<std::size_t> stop;
  std::size_t registryBegin = 0;
};

PassPaths collectPaths(const RequestTree& tree, const std::string& stopPath,
                       const TransformationRegistry* registry) {
  PassPaths paths{tree.paths(), std::nullopt, 0};
  XPathSteps stop = parseXPath(stopPath);
  if (!stop.empty()) {
    paths.stop = paths.steps.size();
    paths.steps.push_back(std::move(stop));
  }
  paths.registryBegin = paths.steps.size();
  if (registry != nullptr) {
    for (std::size_t i = 0; i < registry->size(); ++i) {
      paths.steps.push_back(parseXPath(registry->getPath(i)));
    }
  }
  return paths;
}

// The SAX2 handler of one pass: matches elements and attributes against the requests and
// records their ranges in the caller's text. A pass that a later call may continue keeps the
// whole element path in the context; any other keeps only what its paths need.
class XmlReaderHandler final : public xercesc::DefaultHandler {
 public:
  XmlReaderHandler(XmlReaderContext::State& state, const char* text, std::size_t length,
                   const XmlQuery& query, const std::string& stopPath,
                   TransformationRegistry* registry, std::string* output, bool continuable)
      : state_(state),
        text_(text),
        length_(length),
        tree_(query),
        paths_(collectPaths(tree_, stopPath, registry)),
        registry_(registry),
        output_(output) {
    if (!continuable && PrefixPath::serves(paths_.steps)) {
      path_ = std::make_unique<PrefixPath>(paths_.steps, *state_.transcoder);
    } else {
      path_ = std::make_unique<StepPath>(paths_.steps, state_.currentPath, state_.siblingCounters,
                                         *state_.transcoder);
    }
  }

  bool isStopped() const { return stop_; }
  // Whether the pass may end before the end of the text.
  bool mayStop() const { return paths_.stop.has_value() || tree_.isLimited(); }
  std::vector<XmlResultRecord> takeRecords() { return tree_.takeRecords(); }

  void setDocumentLocator(const xercesc::Locator* const locator) override {
    state_.depth.setLocator(locator);
  }

  void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                    const xercesc::Attributes& attrs) override {
    state_.depth.enter();
    // Below an element that no path reaches into, elements are only counted.
    if (skipped_ != 0 || !path_->mayMatchBelow()) {
      ++skipped_;
      return;
    }
    path_->enter(localname);
    const ElementRecord record = locateStartTag();
    state_.elementRecords.push_back(record);
    if (paths_.stop && path_->match(*paths_.stop) == XPATH_FULL_MATCH) {
      stop_ = true;
      state_.namespaceScopes.emplace_back();
      return;
    }
    if (record.inText && path_->mayMatchAttribute()) recordAttributes(attrs, record);
    state_.namespaceScopes.emplace_back();
    if (stop_ || output_ == nullptr || !record.inText) return;
    for (std::size_t i = 0; i < registry_->size(); ++i) {
      if (path_->match(paths_.registryBegin + i) == XPATH_FULL_MATCH) {
        copyUpTo(record.contentStart);
      }
    }
  }

  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) override {
    state_.depth.leave();
    if (skipped_ != 0) {
      --skipped_;
      return;
    }
    if (state_.elementRecords.empty()) return;
    const std::size_t end = std::min(sourceOffset(), length_);
    if (state_.namespaceScopes.size() > 1) state_.namespaceScopes.pop_back();
    const ElementRecord record = state_.elementRecords.back();
    if (record.inText && path_->mayMatchElement()) {
      const std::size_t contentEnd = locateEndTag(record, end);
      if (tree_.recordHits(*path_, slice(record.contentStart, contentEnd),
                           slice(record.tagStart, end), state_.namespaceScopes.back()) &&
          tree_.isSatisfied()) {
        stop_ = true;
      }
    }
    state_.elementRecords.pop_back();
    if (output_ != nullptr && record.inText) transformEnd(record, end, qname);
    path_->leave();
  }

  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    state_.namespaceScopes.back()[utf8(prefix)] = utf8(uri);
  }

  void endPrefixMapping(const XMLCh* const prefix) override {
    state_.namespaceScopes.back().erase(utf8(prefix));
  }

  void fatalError(const xercesc::SAXParseException& e) override { throw e; }

 private:
  std::string utf8(const XMLCh* text) const {
    return transcodeToString(text, *state_.transcoder, TranscodeMode::kAsciiFallback);
  }

  std::size_t sourceOffset() const {
    return static_cast<std::size_t>(state_.reader->getSrcOffset()) + state_.offsetShift;
  }

  std::string_view slice(std::size_t begin, std::size_t end) const {
    begin = std::min(begin, length_);
    end = std::clamp(end, begin, length_);
    return std::string_view(text_ + begin, end - begin);
  }

  // The tags are found back from the parser's offset just past them: an offset noted before a
  // scan step may still lie in the text of an entity just expanded. Elements that come from an
  // entity's replacement text have no place in the caller's text and are not recorded.
  ElementRecord locateStartTag() const {
    const std::size_t contentStart = std::min(sourceOffset(), length_);
    const bool parentInText = state_.elementRecords.empty() || state_.elementRecords.back().inText;
    const std::size_t parentStart =
        state_.elementRecords.empty() ? 0 : state_.elementRecords.back().contentStart;
    if (!parentInText || contentStart <= parentStart || text_[contentStart - 1] != '>') {
      return ElementRecord{contentStart, contentStart, false};
    }
    // No "<" can stand inside a start tag, attribute values included.
    const std::string_view before(text_ + parentStart, contentStart - parentStart);
    const std::size_t open = before.rfind('<');
    if (open == std::string_view::npos) return ElementRecord{contentStart, contentStart, false};
    return ElementRecord{contentStart, parentStart + open, true};
  }

  // Where the content ends: at the "</" of the end tag, or at once for an empty-element tag.
  std::size_t locateEndTag(const ElementRecord& record, std::size_t end) const {
    if (end <= record.contentStart) return record.contentStart;
    const std::string_view content(text_ + record.contentStart, end - record.contentStart);
    const std::size_t close = content.rfind("</");
    return close == std::string_view::npos ? record.contentStart : record.contentStart + close;
  }

  // Finds each attribute's value between its quotes in the raw start tag. Attributes the
  // parser added from a DTD default have no text there; the search ends at the tag's end.
  void recordAttributes(const xercesc::Attributes& attrs, const ElementRecord& record) {
    const std::size_t end = record.contentStart;
    std::size_t pos = record.tagStart;
    while (pos < end && !isXmlSpace(text_[pos]) && text_[pos] != '>') ++pos;
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
      while (pos < end && text_[pos] != '"' && text_[pos] != '\'') ++pos;
      if (pos >= end) return;
      const char quote = text_[pos];
      const std::size_t valueStart = pos + 1;
      std::size_t close = valueStart;
      while (close < end && text_[close] != quote) ++close;
      if (close >= end) return;
      pos = close + 1;
      path_->enterAttribute(attrs.getLocalName(i));
      const bool recorded = tree_.recordHits(*path_, slice(valueStart, close), slice(0, 0),
                                             state_.namespaceScopes.back());
      path_->leaveAttribute();
      if (recorded && tree_.isSatisfied()) {
        stop_ = true;
        return;
      }
    }
  }

  void copyUpTo(std::size_t offset) {
    offset = std::min(offset, length_);
    if (offset <= state_.outputPosition) return;
    output_->append(text_ + state_.outputPosition, offset - state_.outputPosition);
    state_.outputPosition = offset;
  }

  void transformEnd(const ElementRecord& record, std::size_t end, const XMLCh* qname) {
    const std::size_t contentEnd = locateEndTag(record, end);
    for (std::size_t i = 0; i < registry_->size(); ++i) {
      if (path_->match(paths_.registryBegin + i) != XPATH_FULL_MATCH) continue;
      ITransformationFunction& function = registry_->getFunction(i);
      if (end > record.contentStart) {
        const std::size_t from = std::min(state_.outputPosition, contentEnd);
        const std::string replacement =
            function.transform(std::string_view(text_ + from, contentEnd - from));
        registry_->addPosition(i, output_->size(), replacement.size());
        output_->append(replacement);
        state_.outputPosition = std::max(state_.outputPosition, contentEnd);
        continue;
      }
      // Written as an empty-element tag, already copied: reopen it as start and end tag.
      const std::string replacement = function.transform({});
      const std::size_t gt = output_->rfind('>');
      const std::size_t slash = gt == std::string::npos ? gt : output_->rfind('/', gt);
      if (replacement.empty() || slash == std::string::npos) {
        registry_->addPosition(i, output_->size(), 0);
      } else {
        output_->resize(slash);
        output_->append(">");
        registry_->addPosition(i, output_->size(), replacement.size());
        output_->append(replacement).append("</").append(utf8(qname)).append(">");
      }
      state_.outputPosition = std::max(state_.outputPosition, end);
    }
  }

  XmlReaderContext::State& state_;
  const char* text_;
  std::size_t length_;
  RequestTree tree_;
  PassPaths paths_;
  std::unique_ptr<ElementPath> path_;
  bool stop_ = false;
  std::size_t skipped_ = 0;  // open elements below one that no path reaches into
  TransformationRegistry* registry_;
  std::string* output_;
};

// Detaches the per-call handlers from a reader that may outlive the call.
class HandlerInstallation final {
 public:
  HandlerInstallation(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                      XmlEncodingHandler& encodingHandler)
      : reader_(reader), encodingHandler_(encodingHandler) {
    reader_.setContentHandler(&handler);
    reader_.setErrorHandler(&handler);
    reader_.installAdvDocHandler(&encodingHandler_);
  }
  HandlerInstallation(const HandlerInstallation&) = delete;
  HandlerInstallation& operator=(const HandlerInstallation&) = delete;
  ~HandlerInstallation() {
    reader_.removeAdvDocHandler(&encodingHandler_);
    reader_.setContentHandler(nullptr);
    reader_.setErrorHandler(nullptr);
  }

 private:
  xercesc::SAX2XMLReader& reader_;
  XmlEncodingHandler& encodingHandler_;
};

std::string quoted(const XMLCh* message, xercesc::XMLTranscoder& transcoder) {
  return "\"" + transcodeToString(message, transcoder, TranscodeMode::kAsciiFallback) + "\"";
}

std::string positionText(std::size_t line, std::size_t column) {
  return "Fehler beim Einlesen der XML-Daten in Zeile " +
         toString(static_cast<unsigned long long>(line)) + " Spalte " +
         toString(static_cast<unsigned long long>(column));
}

// Refuses a document in another encoding than the expected one before the parser decodes it:
// the parser would fail on the first byte it cannot decode, at a position before it, and never
// reach the declaration that tells the cause.
std::optional<XmlResultSet> checkEncoding(const char* text, std::size_t length,
                                          const std::string& expectedEncoding) {
  const std::string_view document(text, length);
  const std::string announced = announcedEncoding(document);
  if (!announced.empty() && !isSameEncoding(announced, expectedEncoding)) {
    return XmlResultSet(XmlResultSet::kWrongEncoding,
                        wrongEncodingMessage(announced, expectedEncoding));
  }
  if (!isUtf8Encoding(expectedEncoding)) return std::nullopt;
  const std::optional<Utf8Fault> fault = findUtf8Fault(document);
  if (!fault) return std::nullopt;
  return XmlResultSet(XmlResultSet::kNotWellFormed,
                      positionText(fault->line, fault->column) +
                          ". Nachricht: \"Ungueltige UTF-8-Bytefolge ab Byte " +
                          toString(static_cast<unsigned long long>(fault->offset + 1)) + "\"");
}

// Refuses a document with an element beyond the attribute bounds before the parser reads it: the
// parser would spend time growing with their square on it before any handler is called.
std::optional<XmlResultSet> checkAttributes(const char* text, std::size_t length,
                                            const std::string& expectedEncoding,
                                            xmllimits::NameTablesAtEnd& tables) {
  const std::string_view document(text, length);
  // The parser reads in the expected encoding, else in the one the document announces.
  const std::string encoding =
      expectedEncoding.empty() ? announcedEncoding(document) : expectedEncoding;
  std::optional<xmllimits::Decoding> decoding = xmllimits::Decoding::utf8();
  if (isSingleByteEncoding(encoding)) decoding = xmllimits::Decoding::eightBit(encoding);
  if (!decoding) {
    // No transcoder of the parser's reads it as the scan does: its markup could hide from it.
    return XmlResultSet(
        XmlResultSet::kWrongEncoding,
        "Das Encoding der XML-Daten kann nicht gelesen werden: \"" + encoding + "\"");
  }
  const std::optional<xmllimits::AttributeExcess> excess =
      xmllimits::findAttributeExcess(document, *decoding, &tables);
  if (!excess) return std::nullopt;
  return XmlResultSet(XmlResultSet::kNotWellFormed, positionText(excess->line, excess->column) +
                                                        ". Nachricht: \"" + excess->message + "\"");
}

// wholeText: on entry, whether the pass may read the text in one parse, which costs less than
// token by token, with the well-formedness scanner where the text has no document type; on
// return, whether it did. Only a pass with its own parser state that writes nothing and that
// nothing ends early does.
XmlResultSet runPass(const char* text, std::size_t length, const XmlQuery& query,
                     const std::string& stopPath, XmlReaderContext* context,
                     const std::string& expectedEncoding, TransformationRegistry* registry,
                     std::string* output, bool& wholeText) {
  wholeText = wholeText && context == nullptr && registry == nullptr;
  std::unique_ptr<XmlReaderContext> ownContext;
  if (context == nullptr) {
    ownContext = newXmlReaderContext();
    context = ownContext.get();
  }
  XmlReaderContext::State& state = context->state();
  const bool newReader = !state.reader;
  if (newReader) {
    std::optional<XmlResultSet> refusal;
    if (!expectedEncoding.empty()) refusal = checkEncoding(text, length, expectedEncoding);
    if (!refusal) refusal = checkAttributes(text, length, expectedEncoding, state.scannedTables);
    if (refusal) return std::move(*refusal);
  }
  XmlReaderHandler handler(state, text, length, query, stopPath, registry, output,
                           ownContext == nullptr);
  wholeText = wholeText && !handler.mayStop();
  if (newReader) {
    createReader(state, wholeText && lacksDocumentType(std::string_view(text, length)));
    state.offsetShift = std::string_view(text, length).starts_with(kUtf8ByteOrderMark)
                            ? kUtf8ByteOrderMark.size()
                            : 0;
  }
  xercesc::XMLTranscoder& transcoder = *state.transcoder;

  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text), length, "XML Document",
                                    false);
  // A text read in one go lives until the parse ends, so the stream reads it in place; a scan
  // that a later call continues keeps its copy.
  if (wholeText) source.setCopyBufToStream(false);
  if (!expectedEncoding.empty()) {
    source.setEncoding(transcodeFromString(expectedEncoding, transcoder).get());
  }
  if (output != nullptr) output->reserve(output->size() + length);

  XmlEncodingHandler encodingHandler(transcoder, expectedEncoding);
  const HandlerInstallation installation(*state.reader, handler, encodingHandler);
  try {
    bool more = state.moreToScan;
    if (wholeText || newReader) ++parses;
    if (wholeText) {
      state.reader->parse(source);
      state.documentEncoding = encodingHandler.getFoundEncoding();
      more = false;
    } else if (newReader) {
      more = state.reader->parseFirst(source, state.scanToken);
      state.documentEncoding = encodingHandler.getFoundEncoding();
    }
    while (more) {
      more = state.reader->parseNext(state.scanToken);
      if (handler.isStopped()) break;
    }
    if (output != nullptr && state.outputPosition < length) {
      output->append(text + state.outputPosition, length - state.outputPosition);
      state.outputPosition = length;
    }
    state.moreToScan = more;
    XmlResultSet set(handler.takeRecords(), state.documentEncoding,
                     encodingHandler.isEncodingDeclared());
    set.setScannedTables(state.scannedTables);
    return set;
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (const xercesc::XMLException& e) {
    return XmlResultSet(
        XmlResultSet::kXmlError,
        "Fehler beim Einlesen der XML-Daten. Code: " + toString(static_cast<int>(e.getCode())) +
            " Nachricht: " + quoted(e.getMessage(), transcoder));
  } catch (const xercesc::SAXParseException& e) {
    return XmlResultSet(XmlResultSet::kNotWellFormed,
                        positionText(static_cast<std::size_t>(e.getLineNumber()),
                                     static_cast<std::size_t>(e.getColumnNumber())) +
                            ". Nachricht: " + quoted(e.getMessage(), transcoder),
                        handler.takeRecords());
  } catch (const WrongEncodingException& e) {
    return XmlResultSet(XmlResultSet::kWrongEncoding, e.what());
  } catch (const XmlReaderHandlerException& e) {
    return XmlResultSet(XmlResultSet::kHandlerError, e.what());
  }
}

XmlResultSet runQuery(const char* text, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath, XmlReaderContext* context,
                      const std::string& expectedEncoding, TransformationRegistry* registry,
                      std::string* output) {
  // A whole parse reports some failures otherwise than the reading token by token (a fault in
  // the first line, or an imposed encoding the parser does not know, as a parse error at line 0
  // instead of the parser's failure), and so does the well-formedness scanner (some faults at
  // another place: the general scanner reads a start tag whole before it looks at it). A text
  // the whole parse fails on is read again token by token with the general scanner, which
  // reports the failure as it always has; where the whole parse succeeds, both read alike.
  bool wholeText = true;
  XmlResultSet set = runPass(text, length, query, stopPath, context, expectedEncoding, registry,
                             output, wholeText);
  if (!wholeText || !set.hasError()) return set;
  wholeText = false;
  return runPass(text, length, query, stopPath, context, expectedEncoding, registry, output,
                 wholeText);
}

XmlResultSet querySingle(const std::string& text, const std::string& path) {
  return queryXml(text.data(), text.size(), XmlQuery::rootOf(XmlQuery(path, 1)), {}, nullptr, {});
}

}  // namespace

XmlResultSet queryXml(const char* text, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath, XmlReaderContext* context,
                      const std::string& expectedEncoding) {
  return runQuery(text, length, query, stopPath, context, expectedEncoding, nullptr, nullptr);
}

XmlResultSet queryXml(const char* text, std::size_t length, const XmlQuery& query,
                      const std::string& stopPath, XmlReaderContext* context,
                      const std::string& expectedEncoding, TransformationRegistry& registry,
                      std::string& output) {
  return runQuery(text, length, query, stopPath, context, expectedEncoding, &registry, &output);
}

std::uint64_t parsesBegun() { return parses; }

std::string readXmlValue(const std::string& text, const std::string& path) {
  const std::string prefix = "Fehler beim Lesen der XML-Daten (XPath: " + path + "): ";
  const XmlResultSet set = querySingle(text, path);
  if (set.hasError() && !set.hasValue(0)) throw std::runtime_error(prefix + set.getErrorMessage());
  try {
    return set.getValue(0);
  } catch (const XmlResultSet::ParseException& e) {
    throw std::runtime_error(prefix + e.what());
  }
}

std::string readXmlRawValue(const std::string& text, const std::string& path) {
  const XmlResultSet set = querySingle(text, path);
  if (set.hasError() && !set.hasValue(0)) {
    throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path +
                             "): " + set.getErrorMessage());
  }
  std::string_view raw;
  set.getRawValue(0, raw);
  return std::string(raw);
}

std::string transformXml(const std::string& text, const std::string& path,
                         const std::string& replacement) {
  TransformationRegistry registry;
  registry.addTransformation(path, replacement);
  std::string output;
  const XmlResultSet set =
      queryXml(text.data(), text.size(), XmlQuery(), {}, nullptr, {}, registry, output);
  if (set.hasError()) {
    throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                             "): " + set.getErrorMessage());
  }
  return output;
}

}  // namespace vopa::util::xml
