#pragma once

#include <stdexcept>
#include <string>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/TransService.hpp>

namespace vopa::util::xml {

// The XML declaration names another encoding than the caller expects.
class WrongEncodingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The two names denote the same encoding: compared without case and surrounding white space.
bool isSameEncoding(const std::string& found, const std::string& expected);
// The message of WrongEncodingException for a document in `found` where `expected` was asked.
std::string wrongEncodingMessage(const std::string& found, const std::string& expected);

// Every document event ignored; a base for handlers that want one or two of them.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
 public:
  void docCharacters(const XMLCh* const chars, const XMLSize_t length,
                     const bool cdataSection) override;
  void docComment(const XMLCh* const comment) override;
  void docPI(const XMLCh* const target, const XMLCh* const data) override;
  void endDocument() override;
  void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId,
                  const bool isRoot, const XMLCh* const prefixName) override;
  void endEntityReference(const xercesc::XMLEntityDecl& entDecl) override;
  void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length,
                           const bool cdataSection) override;
  void resetDocument() override;
  void startDocument() override;
  void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId,
                    const XMLCh* const prefixName,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
                    const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;
  void startEntityReference(const xercesc::XMLEntityDecl& entDecl) override;
  void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
               const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;
};

// Notes whether the declaration names an encoding and, when one is expected, checks it.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
 public:
  // An empty `expectedEncoding` switches the check off.
  XmlEncodingHandler(xercesc::XMLTranscoder& transcoder, std::string expectedEncoding);

  // Throws WrongEncodingException when the declared encoding differs from the expected one
  // (compared without case and surrounding white space).
  void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
               const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

  // The declared encoding when one was expected, else "UTF-8".
  const std::string& getFoundEncoding() const { return foundEncoding_; }
  bool isEncodingDeclared() const { return encodingDeclared_; }

 private:
  xercesc::XMLTranscoder& transcoder_;
  std::string expectedEncoding_;
  std::string foundEncoding_ = "UTF-8";
  bool encodingDeclared_ = false;
};

}  // namespace vopa::util::xml
