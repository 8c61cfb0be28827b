#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vopa::print2::testing {

// Whether the poppler tools that read PDFs back are installed.
inline bool havePdfTools() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

// The output of a command, "" when it cannot run.
inline std::string commandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The text of a PDF file as pdftotext reads it, pages separated by form feeds.
inline std::string pdfFileText(const std::string& path) {
  return commandOutput("pdftotext -layout '" + path + "' -");
}

// What read(path) answers for the PDF bytes, written to a temporary file for it.
template <class Read>
auto readPdfBytes(const std::vector<unsigned char>& pdf, Read read) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("lm-pdftext-" + std::to_string(::getpid()) + ".pdf");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
  }
  auto result = read(path.string());
  std::filesystem::remove(path);
  return result;
}

// The same for PDF bytes.
inline std::string pdfText(const std::vector<unsigned char>& pdf) {
  return readPdfBytes(pdf, pdfFileText);
}

// A word of a PDF where pdftotext -bbox finds it: its page (from 1) and its box in points from
// the page's top left corner.
struct PdfWord {
  std::string text;
  int page = 0;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
};

// The words of a PDF file in reading order.
inline std::vector<PdfWord> pdfFileWords(const std::string& path) {
  const std::string html = commandOutput("pdftotext -bbox '" + path + "' -");
  const auto number = [&](std::size_t from, const char* name) {
    const std::size_t at = html.find(name, from);
    return at == std::string::npos ? 0.0 : std::atof(html.c_str() + at + std::strlen(name));
  };
  std::vector<PdfWord> words;
  int page = 0;
  for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
    if (html.compare(at, 6, "<page ") == 0) ++page;
    if (html.compare(at, 6, "<word ") != 0) continue;
    PdfWord word;
    word.page = page;
    word.xMin = number(at, "xMin=\"");
    word.yMin = number(at, "yMin=\"");
    word.xMax = number(at, "xMax=\"");
    word.yMax = number(at, "yMax=\"");
    const std::size_t begin = html.find('>', at) + 1;
    const std::string escaped = html.substr(begin, html.find("</word>", begin) - begin);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
      static const std::pair<const char*, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool replaced = false;
      for (const auto& [entity, c] : kEntities) {
        if (escaped.compare(i, std::strlen(entity), entity) == 0) {
          word.text += c;
          i += std::strlen(entity) - 1;
          replaced = true;
          break;
        }
      }
      if (!replaced) word.text += escaped[i];
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The same for PDF bytes.
inline std::vector<PdfWord> pdfWords(const std::vector<unsigned char>& pdf) {
  return readPdfBytes(pdf, pdfFileWords);
}

// The first word of that text on the page (0: on any page); null when there is none.
inline const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text,
                               int page = 0) {
  for (const PdfWord& word : words) {
    if (word.text == text && (page == 0 || word.page == page)) return &word;
  }
  return nullptr;
}

// The first line of the text that holds the label, from the label on; "" when there is none.
inline std::string lineOf(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

// The non-blank lines of a page after the first line that holds marker (the page's last header
// line, say), without their leading blanks.
inline std::vector<std::string> linesAfter(const std::string& page, const std::string& marker) {
  std::vector<std::string> lines;
  const std::size_t at = page.find(marker);
  if (at == std::string::npos) return lines;
  std::size_t begin = page.find('\n', at);
  while (begin != std::string::npos && begin + 1 < page.size()) {
    const std::size_t end = std::min(page.find('\n', begin + 1), page.size());
    const std::string line = page.substr(begin + 1, end - begin - 1);
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) lines.push_back(line.substr(first));
    begin = end < page.size() ? end : std::string::npos;
  }
  return lines;
}

// The pages of a text that pdftotext read, at its form feeds.
inline std::vector<std::string> pdfPages(const std::string& text) {
  std::vector<std::string> result;
  std::size_t at = 0;
  for (std::size_t feed; (feed = text.find('\f', at)) != std::string::npos; at = feed + 1) {
    result.push_back(text.substr(at, feed - at));
  }
  return result;
}

}  // namespace vopa::print2::testing
