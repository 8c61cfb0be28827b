/*
 * Checks how a field's short name is turned into its path and into the identifier of its first
 * occurrence. The metadata is asked for the field, then the field for its path, and the identifier
 * gets an index of 1 per path level. Failures on the way are reported as runtime errors whose text
 * names the field and carries the cause.
 */
#include "comp/vopaixu2/data/FeldIdentifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Returns the message, or "no exception" so that a missing failure shows up in the comparison. A
// boost::bad_any_cast is no runtime_error and would escape, so the cast failures must arrive
// wrapped.
std::string failureOf(const std::string& feldName, const testing::FakeDataset& metadata) {
  try {
    getPfadName(feldName, metadata);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no exception";
}

TEST(FeldIdentifier, PfadNameOfAKnownField) {
  testing::FakeDataset metadata;
  metadata.addFeld("/KTT/Zeitraum/Jahr", "Jahr");
  EXPECT_EQ(getPfadName("Jahr", metadata), "/KTT/Zeitraum/Jahr");
}

TEST(FeldIdentifier, FirstOccurrenceHasAOneForEveryLevel) {
  testing::FakeDataset metadata;
  metadata.addFeld("/KTT/Zeitraum/Jahr", "Jahr");
  const IXUIdentifier id = createFeldIdentifier("Jahr", metadata);
  EXPECT_EQ(id.getName(), "/KTT/Zeitraum/Jahr");
  // The path has three levels, hence three ones.
  EXPECT_THAT(id.getIndizes(), ElementsAre(1, 1, 1));
  EXPECT_EQ(id.getRootIndex(), -2);
}

TEST(FeldIdentifier, UnknownFieldFailsWithBothMessages) {
  testing::FakeDataset metadata;
  EXPECT_EQ(failureOf("Jahr", metadata),
            "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Jahr\" vor: "
            "Meta-Informationen zum Feld \"Jahr\" koennen nicht geladen werden");
}

TEST(FeldIdentifier, AnswerOfAnotherTypeFailsWithTheFormatMessage) {
  testing::FakeDataset wrongAnswer;
  wrongAnswer.answer("MetaFeld", 42);
  // Just the start is compared, since the text after the exception's name is left to the library.
  EXPECT_THAT(failureOf("Jahr", wrongAnswer),
              StartsWith("Meta-Informationen zum Feld \"Jahr\" liegen nicht im richtigen Format "
                         "vor: boost::bad_any_cast"));

  testing::FakeDataset wrongPfad;
  // Here the field is found, but its path is a number instead of text.
  wrongPfad.addFeld("/KTT/Jahr", "Jahr").set("PfadName", 7);
  EXPECT_THAT(failureOf("Jahr", wrongPfad),
              StartsWith("Meta-Informationen zum Feld \"Jahr\" liegen nicht im richtigen Format"));
}

TEST(FeldIdentifier, MetadataFailureArrivesWrapped) {
  testing::FakeDataset metadata;
  metadata.failWith("MetaFeld", "Anzahl der Parameter muss 1 sein");
  EXPECT_EQ(failureOf("Jahr", metadata),
            "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Jahr\" vor: "
            "Anzahl der Parameter muss 1 sein");
}

TEST(FeldIdentifier, PathWithoutSlashFailsTheIndexCheck) {
  testing::FakeDataset metadata;
  // Without a slash the path has no level, so the index list stays empty and the identifier
  // refuses it.
  metadata.addFeld("Jahr", "J");
  EXPECT_THROW(createFeldIdentifier("J", metadata), std::invalid_argument);
}

}  // namespace
}  // namespace vopa::ixu2
