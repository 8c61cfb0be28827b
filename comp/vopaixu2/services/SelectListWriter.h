#pragma once

#include <map>
#include <string>
#include <vector>

namespace vopa::ixu2 {

// Collects the value lists of one select-list answer and writes them as one document. The
// document is written by write(), never by the destructor: a writer failure while another
// exception unwinds would end the process.
class SelectListWriter final {
 public:
  // The namespace of the answer's root element.
  static constexpr const char* kNamespace =
      "http://www.lindmoor.example/VopaXML/1.0/VopaGetAuswahlListen";

  // `answer` must outlive the writer; the document is appended to it.
  explicit SelectListWriter(std::string& answer);
  SelectListWriter(const SelectListWriter&) = delete;
  SelectListWriter& operator=(const SelectListWriter&) = delete;

  // Keeps the first list of a Feldkennung; false when one was already there.
  bool add(const std::string& feldkennung, const std::vector<std::string>& werte);
  bool contains(const std::string& feldkennung) const;
  // Appends the document once; nothing when no list was added. Later calls write nothing.
  void write();

 private:
  std::string& answer_;
  std::map<std::string, std::vector<std::string>> lists_;
  bool written_ = false;
};

}  // namespace vopa::ixu2
