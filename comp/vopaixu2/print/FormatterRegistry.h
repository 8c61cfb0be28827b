#pragma once

#include <boost/intrusive_ptr.hpp>
#include <map>
#include <string>

#include "comp/vopaixu2/print/Formatters.h"

namespace vopa::print2::businesslogic::formatter {

// The formatter of each format name (a field's Feldformat). One registry for the process,
// built on the first instance() call and only read afterwards.
class FormatterRegistry final {
 public:
  FormatterRegistry(const FormatterRegistry&) = delete;
  FormatterRegistry& operator=(const FormatterRegistry&) = delete;

  // The registry; the first call builds it, also when several threads call at once.
  static FormatterRegistry& instance();

  // The formatter of that exact name, owned by the registry; for an unknown name the String
  // formatter, with a level-4 line.
  Formatter* getFormatter(const std::string& formatName) const;

 private:
  FormatterRegistry();
  void add(const std::string& formatName, Formatter* formatter);

  boost::intrusive_ptr<Formatter> defaultFormatter_;
  std::map<std::string, boost::intrusive_ptr<Formatter>> formatters_;
};

}  // namespace vopa::print2::businesslogic::formatter
