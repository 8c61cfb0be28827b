#include "comp/vopaixu2/data/IdentifierTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "kalvorrules/base/RtExternalIdentifier.h"

namespace vopa::ixu2 {
namespace {

using kalvorrules_54_0::RtExternalIdentifier;

struct TextCase {
  std::string name;
  std::vector<int> indices;
  int root;
  std::string expected;
};

TEST(IdentifierTexts, FormatIndexPfad) {
  const TextCase cases[] = {
      {"/A/B/F", {2, 5, 3}, -2, "/A[2]/B[5]/F[3]"},
      {"/A/B/F", {2, 3}, -2, "/A[2]/B[*]/F[3]"},
      {"/A/B/F", {1, 1, 1, 4}, -2, "/A[1]/B[1]/F[4]"},
      {"/A", {-5}, -2, "/A[0]"},
      {"/A/B", {-5, -5}, 4, "/A[0]/B[0]"},
      {"A/B", {3, 4}, -2, "/B[4]"},
      {"Betrag", {1, 2}, -2, ""},
      {"/A/F", {}, -2, "/A[*]/F[*]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatIndexPfad(RtExternalIdentifier(c.name, c.indices, c.root)), c.expected);
  }
}

TEST(IdentifierTexts, FormatErklPfad) {
  const TextCase cases[] = {
      {"/A/B/Betrag", {1, 3}, 2, "Betrag/1.3@2"},
      {"/A/B/Betrag", {1, 3}, -2, "Betrag/1.3"},
      {"/A/B/Betrag", {4}, INT_MIN, "Betrag/4.4@-2"},
      {"/A/Betrag", {-5, 2}, 0, "Betrag/-5.2@0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatErklPfad(RtExternalIdentifier(c.name, c.indices, c.root)), c.expected);
  }
}

TEST(IdentifierTexts, FeldnameAndErsteEbene) {
  struct Case {
    std::string name;
    std::string feldname;
    std::string ersteEbene;
  };
  const Case cases[] = {
      {"/A/B/Betrag", "Betrag", "A"}, {"/A/B", "B", "A"}, {"/A", "A", ""}, {"/A/", "", "A"},
      {"Betrag", "Betrag", ""},       {"/", "", ""},      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RtExternalIdentifier id(c.name, {1}, -2);
    EXPECT_EQ(getFeldname(id), c.feldname);
    EXPECT_EQ(getErsteEbene(id), c.ersteEbene);
  }
}

}  // namespace
}  // namespace vopa::ixu2
