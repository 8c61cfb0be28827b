#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// The same for PDF bytes, through a temporary file.
inline std::string pdfText(const std::vector<unsigned char>& pdf) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("lm-pdftext-" + std::to_string(::getpid()) + ".pdf");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
  }
  std::string text = pdfFileText(path.string());
  std::filesystem::remove(path);
  return text;
}

// The first line of the text that holds the label, from the label on; "" when there is none.
inline std::string lineOf(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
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
