/*
 * Runs the key check over byte rows that vary the DER header: a SEQUENCE tag, a length in its
 * shortest form, and content that fills exactly the rest of the buffer.
 */
#include "host/sim/PublicKeyChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace vopa::hostsim {
namespace {

TEST(PublicKeyChecker, AcceptsOnlyOneWholeDerSequence) {
  struct Row {
    std::vector<unsigned char> bytes;
    bool accepted;
  };
  // The octet 0x81 announces one length octet, here 0x80 for 128 content bytes, 131 in total; 0x82
  // announces two, here 0x0100 for 256, 260 in total.
  std::vector<unsigned char> longForm = {0x30, 0x81, 0x80};
  longForm.resize(3 + 0x80, 0x05);
  std::vector<unsigned char> twoOctets = {0x30, 0x82, 0x01, 0x00};
  twoOctets.resize(4 + 0x100, 0x05);
  const Row rows[] = {
      {{0x30, 0x03, 0x02, 0x01, 0x05}, true},
      {longForm, true},
      {twoOctets, true},
      {{}, false},
      {{0x30}, false},
      {{0x31, 0x01, 0x00}, false},                 // a SET, not a SEQUENCE
      {{0x30, 0x02, 0x05}, false},                 // shorter than announced
      {{0x30, 0x01, 0x05, 0x00}, false},           // trailing byte
      {{0x30, 0x00}, false},                       // empty
      {{0x30, 0x81, 0x05, 1, 2, 3, 4, 5}, false},  // long form for a short length
      {{0x30, 0x80, 0x05, 0x00, 0x00}, false},     // indefinite length
  };
  PublicKeyChecker checker;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& bytes = rows[i].bytes;
    EXPECT_EQ(
        checker.check(bytes.data(), bytes.size()),
        rows[i].accepted ? 0 : vopa::plugin2::iface::kVopaGlobalOeffentlicherSchluesselUngueltig)
        << "row " << i;
  }
  // A null pointer is refused even when the length claims 5 bytes.
  EXPECT_NE(checker.check(nullptr, 5), 0);
}

}  // namespace
}  // namespace vopa::hostsim
