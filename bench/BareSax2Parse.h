#pragma once

// The floor of every reading of XML bytes: a SAX2 parser made per call, with the features the
// readers set, and a handler that does nothing.
#include <cstddef>
#include <memory>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace lm_bench {

inline void bareSax2Parse(const char* data, std::size_t size) {
  xercesc::DefaultHandler handler;
  std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), size, "");
  source.setCopyBufToStream(false);
  parser->parse(source);
}

}  // namespace lm_bench
