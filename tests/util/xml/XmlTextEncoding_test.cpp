#include "util/xml/XmlTextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vopa::util::xml {
namespace {

// Faults before, inside and after runs of ASCII, each placed by byte offset and by the line
// and column (in characters) that the parser would give.
TEST(XmlTextEncodingTest, FindsTheFirstByteThatIsNoWellFormedUtf8) {
  const struct {
    std::string text;
    std::optional<std::size_t> offset;
    std::size_t line;
    std::size_t column;
  } rows[] = {
      {"", std::nullopt, 0, 0},
      {"abcdefgh12345678", std::nullopt, 0, 0},
      {"\xF0\x9F\x98\x80 ok \xE2\x82\xAC \xC3\xA4\x7F", std::nullopt, 0, 0},
      {"\xE4", 0, 1, 1},
      {"abcdefg\xE4xyz", 7, 1, 8},
      {"abcdefghijklmno\x80", 15, 1, 16},
      {"a\r\nb\rc\nd\xFF", 8, 4, 2},
      {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4x\xC0\xAF", 9, 1, 6},
      {"12345678\xED\xA0\x80", 8, 1, 9},
      {"\xF0\x9F\x98\x80\xF4\x90\x80\x80", 4, 1, 2},
      {"abcdefgh\xE2\x82", 8, 1, 9},
      {"abcdefgh\r\xC3", 9, 2, 1},
      {"abcdefgh\n\n\xF8", 10, 3, 1},
  };
  for (const auto& row : rows) {
    const std::optional<Utf8Fault> fault = findUtf8Fault(row.text);
    ASSERT_EQ(fault.has_value(), row.offset.has_value()) << row.text;
    if (!fault) continue;
    EXPECT_EQ(fault->offset, *row.offset) << row.text;
    EXPECT_EQ(fault->line, row.line) << row.text;
    EXPECT_EQ(fault->column, row.column) << row.text;
  }
}

}  // namespace
}  // namespace vopa::util::xml
