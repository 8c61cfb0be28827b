/*
 * Feeds a table of texts and separators through PrintUtil_splitStringX and compares the pieces
 * exactly, so blanks and empty pieces count.
 */
#include "host/print2/PrintUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vopa::print2 {
namespace {

struct SplitCase {
  std::string text;
  std::string separator;
  std::vector<std::string> pieces;
};

class SplitStringXTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringXTest, KeepsPiecesUntrimmedAndInOrder) {
  EXPECT_EQ(PrintUtil_splitStringX(GetParam().text, GetParam().separator), GetParam().pieces);
}

// A trailing separator adds a last empty piece, yet an empty text gives no piece; an empty
// separator leaves the text whole, and ". " is matched as one two-character separator.
INSTANTIATE_TEST_SUITE_P(Rows, SplitStringXTest,
                         ::testing::Values(SplitCase{"/A/x,/A/y", ",", {"/A/x", "/A/y"}},
                                           SplitCase{" a , b ", ",", {" a ", " b "}},
                                           SplitCase{"a,,b,", ",", {"a", "", "b", ""}},
                                           SplitCase{"eins", ",", {"eins"}}, SplitCase{"", ",", {}},
                                           SplitCase{"a,b", "", {"a,b"}},
                                           SplitCase{"a. b. c", ". ", {"a", "b", "c"}}));

}  // namespace
}  // namespace vopa::print2
