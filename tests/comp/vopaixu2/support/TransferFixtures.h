/*
 * Reads a whole fixture file into a string, byte for byte because of the binary mode, and throws
 * std::runtime_error naming the path when the file cannot be opened.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vopa::ixu2::testing {

// The text of a transfer document under tests/fixtures/transfers/.
inline std::string transferFixture(const std::string& name) {
  const std::string path = std::string(LM_SOURCE_DIR) + "/tests/fixtures/transfers/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vopa::ixu2::testing
