#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace lm_test {

// The whole file as bytes; throws std::runtime_error when it cannot be read.
inline std::string readFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read '" + path + "'");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A transfer of `blocks` Nutzdatenblock elements made from the first block of a one-block
// transfer document: envelope and block bytes stay as they are, only each copy's NutzdatenTicket
// becomes "<prefix>-<n>" (n from 1, four digits), so the tickets stay unique and file-name safe.
// Throws std::invalid_argument when the document has no Nutzdatenblock with a ticket.
inline std::string makeSammelTransfer(const std::string& document, int blocks,
                                      const std::string& ticketPrefix) {
  static constexpr const char kOpen[] = "<Nutzdatenblock>";
  static constexpr const char kClose[] = "</Nutzdatenblock>";
  static constexpr const char kTicketOpen[] = "<NutzdatenTicket>";
  static constexpr const char kTicketClose[] = "</NutzdatenTicket>";
  const std::size_t begin = document.find(kOpen);
  const std::size_t close = document.find(kClose, begin == std::string::npos ? 0 : begin);
  if (begin == std::string::npos || close == std::string::npos) {
    throw std::invalid_argument("transfer has no Nutzdatenblock");
  }
  const std::size_t end = close + sizeof(kClose) - 1;
  const std::string block = document.substr(begin, end - begin);
  const std::size_t ticketBegin = block.find(kTicketOpen);
  const std::size_t ticketEnd = block.find(kTicketClose);
  if (ticketBegin == std::string::npos || ticketEnd == std::string::npos) {
    throw std::invalid_argument("Nutzdatenblock has no NutzdatenTicket");
  }
  const std::string head = block.substr(0, ticketBegin + sizeof(kTicketOpen) - 1);
  const std::string tail = block.substr(ticketEnd);

  std::string transfer = document.substr(0, begin);
  transfer.reserve(document.size() + static_cast<std::size_t>(blocks) * (block.size() + 16));
  for (int n = 1; n <= blocks; ++n) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", n);
    if (n > 1) transfer += "\n    ";
    transfer += head + ticketPrefix + "-" + number + tail;
  }
  return transfer + document.substr(end);
}

// The content of a Nutzdaten element with its default namespace bound to `prefix` instead, and
// every element of it named so.
inline std::string prefixedNutzdaten(const std::string& body, const std::string& prefix) {
  std::string out;
  out.reserve(body.size() * 2);
  const std::string from = " xmlns=\"";
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.compare(i, from.size(), from) == 0) {
      out += " xmlns:" + prefix + "=\"";
      i += from.size() - 1;
      continue;
    }
    out += body[i];
    if (body[i] != '<' || i + 1 >= body.size() || body[i + 1] == '!' || body[i + 1] == '?') {
      continue;
    }
    if (body[i + 1] == '/') out += body[++i];
    out += prefix + ":";
  }
  return out;
}

// The transfer with each block's Nutzdaten on a prefix of its own, "ns0" in the first block,
// "ns1" in the second, ..., as writers that write block by block bind the dataset's namespace;
// with `declarations` more prefixes declared on each block's root, as writers declare every
// namespace they know.
inline std::string onPrefixesOfTheirOwn(const std::string& transfer, int declarations) {
  static constexpr const char kOpen[] = "<Nutzdaten>";
  static constexpr const char kClose[] = "</Nutzdaten>";
  std::string declared;
  for (int i = 0; i < declarations; ++i) {
    declared += " xmlns:d" + std::to_string(i) + "=\"urn:lindmoor:d" + std::to_string(i) + "\"";
  }
  std::string text;
  text.reserve(transfer.size() * 2);
  std::size_t pos = 0;
  int block = 0;
  for (std::size_t at = transfer.find(kOpen); at != std::string::npos;
       at = transfer.find(kOpen, pos)) {
    const std::size_t begin = at + sizeof(kOpen) - 1;
    const std::size_t end = transfer.find(kClose, begin);
    std::string body =
        prefixedNutzdaten(transfer.substr(begin, end - begin), "ns" + std::to_string(block++));
    body.insert(body.find('>', body.find('<')), declared);
    text += transfer.substr(pos, begin - pos) + body;
    pos = end;
  }
  return text + transfer.substr(pos);
}

}  // namespace lm_test
