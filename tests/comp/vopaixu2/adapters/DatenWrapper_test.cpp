/*
 * Checks the read-only view that createDatenWrapper lays over a block of values. Each test fills a
 * block, wraps it together with fake metadata and compares what the view answers with what the
 * block holds. The metadata decides whether a path is a container, which reads as "x", or a field,
 * which is read from the block. Ticket, iteration and private numbers come through the view as
 * well, while writing through it throws.
 */
#include "comp/vopaixu2/adapters/DatenWrapper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "comp/vopaixu2/data/IXUEErklDaten.h"
#include "tests/comp/vopaixu2/support/FakeMetadata.h"

namespace vopa::ixu2 {
namespace {

// Gives each test metadata that knows one container, /A, and one field in it, /A/F; the blocks are
// made by the tests themselves.
class DatenWrapperTest : public ::testing::Test {
 protected:
  DatenWrapperTest() {
    metadata.addContainer("/A");
    metadata.addFeld("/A/F", "F");
  }
  testing::FakeDataset metadata;
};

TEST_F(DatenWrapperTest, ContainerPathReadsXAndFieldsReadTheBlock) {
  IXUDaten block("/b");
  // A text is stored at the container path on purpose: reading "x" below shows that the stored one
  // is passed over.
  block.addWert(IXUIdentifier("/A", {2}), "stored");
  block.addWert(IXUIdentifier("/A/F", {2, 1}), "f");
  const auto wrapper = createDatenWrapper(block, metadata);
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A", {2})), "x");
  // Nothing is stored under index 7, so the "x" depends on the path being a container, not on a
  // value being there.
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A", {7})), "x");
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A/F", {2, 1})), "f");
  // A field without a value reads as empty text instead of failing.
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A/F", {2, 2})), "");
  EXPECT_EQ(wrapper->getPfad(IXUIdentifier("/A/F", {2, 1})), "/b/A[2]/F[1]");
}

TEST_F(DatenWrapperTest, WritesAreRefusedAndLeaveTheBlockAlone) {
  IXUDaten block("");
  block.addWert(IXUIdentifier("/A/F", {1, 1}), "f");
  const auto wrapper = createDatenWrapper(block, metadata);
  try {
    // The new text differs from the stored "f", so the last check would notice a write that went
    // through before the exception.
    wrapper->addWert(IXUIdentifier("/A/F", {1, 1}), "neu");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Die Methode 'addWert()' wird vom IXUDatenWrapper nicht unterstuetzt");
  }
  EXPECT_EQ(block.getWert(IXUIdentifier("/A/F", {1, 1})), "f");
}

TEST_F(DatenWrapperTest, TicketAndIterationComeFromTheWrappedBlock) {
  IXUDaten block("");
  const auto wrapper = createDatenWrapper(block, metadata);
  // Ticket and value are set after wrapping, so a view that had copied the block at its creation
  // would fail here.
  block.setNutzdatenTicket("T9");
  block.addWert(IXUIdentifier("/A/F", {1, 1}), "later");
  EXPECT_EQ(wrapper->getNutzdatenTicket(), "T9");
  auto it = wrapper->createIterator();
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->getWert(), "later");
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A/F", {1, 1})), "later");
}

// A block's first finding makes the view: it keeps the header and reads every value from the
// block, holding none of them itself, for a block of a million values as for one of ten.
TEST_F(DatenWrapperTest, HoldsNoneOfTheBlocksValues) {
  IXUDaten block("/b");
  IXUEErklDaten erkl;
  for (int i = 1; i <= 100; ++i) {
    block.addWert(IXUIdentifier("/A/F", {i, 1}), "f");
    erkl.addWert(IXUIdentifier("/A/F", {i, 1}), "f");
    erkl.registerPrivateKennnummer(IXUIdentifier("/A/F", {i, 1}), "p" + std::to_string(i));
  }
  block.setNutzdatenTicket("T2");
  // The casts give both list entries one pointer type, without which the loop's list could not be
  // deduced.
  for (const IXUDaten* wrapped : {static_cast<const IXUDaten*>(&block),
                                  static_cast<const IXUDaten*>(&erkl)}) {
    const auto wrapper = createDatenWrapper(*wrapped, metadata);
    // getWerte() shows the view's own storage; it stays empty although getWert finds the value at
    // index 100 right after.
    EXPECT_TRUE(wrapper->getWerte().empty());
    EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A/F", {100, 1})), "f");
    EXPECT_EQ(wrapper->getNutzdatenTicket(), wrapped->getNutzdatenTicket());
  }
  const auto view = createDatenWrapper(erkl, metadata);
  EXPECT_EQ(dynamic_cast<const IXUErklDaten&>(*view).getPrivateKennnummer(
                IXUIdentifier("/A/F", {7, 1})),
            "p7");
}

TEST_F(DatenWrapperTest, MetadataAnswerOfAnotherKindPropagates) {
  // Even a read of the field path asks for the container first, so a text in place of that answer
  // fails the cast and is not taken as "no container".
  metadata.answer("MetaContainer", std::string("kein Container"));
  IXUDaten block("");
  const auto wrapper = createDatenWrapper(block, metadata);
  EXPECT_THROW(wrapper->getWert(IXUIdentifier("/A/F", {1, 1})), boost::bad_any_cast);
}

TEST_F(DatenWrapperTest, DeclarationBlockGetsTheDeclarationWrapper) {
  IXUEErklDaten block;
  block.setNutzdatenTicket("T1");
  block.addWert(IXUIdentifier("/A/F", {1, 3}), "f");
  block.registerPrivateKennnummer(IXUIdentifier("/A/F", {1, 3}), "alias");
  const auto wrapper = createDatenWrapper(block, metadata);
  const auto* erkl = dynamic_cast<const IXUErklDaten*>(wrapper.get());
  // Stops the test here, as the next line would go through a null pointer.
  ASSERT_NE(erkl, nullptr);
  EXPECT_EQ(erkl->getPrivateKennnummer(IXUIdentifier("/A/F", {1, 3})), "alias");
  // The block's own path text, not that of the copied base.
  EXPECT_EQ(wrapper->getPfad(IXUIdentifier("/A/F", {1, 3})), "/A[1]/F[3]");
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A", {1})), "x");
  EXPECT_EQ(wrapper->getWert(IXUIdentifier("/A/F", {1, 3})), "f");
  EXPECT_EQ(wrapper->getNutzdatenTicket(), "T1");
  EXPECT_THROW(wrapper->addWert(IXUIdentifier("/A/F", {1, 3}), "x"), std::runtime_error);
}

}  // namespace
}  // namespace vopa::ixu2
