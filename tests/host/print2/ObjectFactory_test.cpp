/*
 * Checks a registry that maps names to allocators and creates reference-counted print objects from
 * them. Two static counters, one for objects and one for allocators, make ownership visible: a
 * test reads them after a registration or at the end of a scope to see what was freed. The fixture
 * sets both to zero before each test. The refusal cases run as a table through one parameterised
 * test, which also compares the captured log.
 */
#include "host/print2/ObjectFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/print2/ObjectAllocator.h"
#include "host/print2/PrintException.h"
#include "tests/host/CapturedHostLog.h"

namespace vopa::print2 {
namespace {

// A print class that counts its live instances.
class Probe : public BaseObject {
 public:
  Probe() { ++alive; }
  ~Probe() override { --alive; }
  static inline int alive = 0;
};

// An allocator that counts its live instances and can be told to hand out nothing.
class CountingAllocator final : public ObjectAllocatorBase {
 public:
  explicit CountingAllocator(bool empty = false) : empty_(empty) { ++alive; }
  ~CountingAllocator() override { --alive; }
  BaseObject* createInstance() override { return empty_ ? nullptr : new Probe(); }
  static inline int alive = 0;

 private:
  bool empty_;
};

class ObjectFactoryTest : public hostsim::testing::CapturedHostLogTest {
 protected:
  void SetUp() override {
    // This override replaces the base set-up, so the base has to be called by hand for the log
    // capture.
    CapturedHostLogTest::SetUp();
    // The counters are static and outlive a test; without the reset, a leak in one test would
    // distort the counts of the next.
    Probe::alive = 0;
    CountingAllocator::alive = 0;
  }
};

TEST_F(ObjectFactoryTest, CreatesByNameAndReleasesThroughTheReferenceCount) {
  ObjectFactory factory;
  ASSERT_TRUE(factory.registerObjectAllocator("Probe", new ObjectAllocator<Probe>()));
  {
    BaseObjectPtr first = factory.createObject("Probe");
    BaseObjectPtr second = factory.createObject("Probe");
    ASSERT_NE(dynamic_cast<Probe*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(Probe::alive, 2);
    BaseObjectPtr shared = first;
    EXPECT_EQ(first->getReferenceCount(), 2);
  }
  // The factory still lives here, so zero shows that the objects went with their last pointer and
  // not with the factory.
  EXPECT_EQ(Probe::alive, 0);
}

TEST_F(ObjectFactoryTest, UnknownNameThrowsPrintExceptionNamingIt) {
  ObjectFactory factory;
  factory.registerObjectAllocator("Bedingung_istVorschau", new ObjectAllocator<Probe>());
  try {
    factory.createObject("Bedingung_istFalse");
    FAIL() << "no exception";
  } catch (const PrintException& e) {
    EXPECT_EQ(e.getMessage(), "Keine Druckklasse mit dem Namen \"Bedingung_istFalse\" registriert");
    EXPECT_NE(e.getSourceFile().find("ObjectFactory"), std::string::npos);
    EXPECT_GT(e.getLine(), 0);
  }
  // The failed creation has not added the name, and a plain lookup answers null where creation
  // throws.
  EXPECT_FALSE(factory.hasObjectAllocator("Bedingung_istFalse"));
  EXPECT_EQ(factory.getObjectAllocator("Bedingung_istFalse"), nullptr);
}

TEST_F(ObjectFactoryTest, AllocatorWithoutObjectThrowsInsteadOfHandingOutNull) {
  ObjectFactory factory;
  factory.registerObjectAllocator("Leer", new CountingAllocator(true));
  EXPECT_THROW(factory.createObject("Leer"), PrintException);
}

struct RefusedCase {
  const char* label;
  std::string name;
  bool withAllocator;
  std::string logLine;
};

class RefusedRegistrationTest : public ObjectFactoryTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

// A refused registration keeps the first one, frees the allocator it was given and says why.
TEST_P(RefusedRegistrationTest, KeepsTheFirstFreesTheAllocatorAndLogs) {
  const RefusedCase& row = GetParam();
  {
    ObjectFactory factory;
    ASSERT_TRUE(factory.registerObjectAllocator("Probe", new CountingAllocator()));
    // Kept to compare identity: in the duplicate row the size would be 1 even if the second
    // allocator had replaced the first.
    ObjectAllocatorBase* first = factory.getObjectAllocator("Probe");
    EXPECT_FALSE(factory.registerObjectAllocator(
        row.name, row.withAllocator ? new CountingAllocator() : nullptr));
    // With an allocator in the row, two were made and the refused one is already deleted, leaving
    // 1; in the null row just the first was ever made.
    EXPECT_EQ(CountingAllocator::alive, 1);
    EXPECT_EQ(factory.getObjectAllocator("Probe"), first);
    EXPECT_EQ(factory.size(), 1U);
    EXPECT_EQ(loggedTexts(4), std::vector<std::string>{row.logLine});
  }
  EXPECT_EQ(CountingAllocator::alive, 0) << "the factory frees what it owns";
}

// The label becomes the end of the test's name, so it must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedRegistrationTest,
    ::testing::Values(
        RefusedCase{"Duplicate", "Probe", true,
                    "Druckklasse \"Probe\" ist bereits registriert - zweite Registrierung wird "
                    "ignoriert"},
        RefusedCase{"EmptyName", "", true,
                    "Druckklasse ohne Namen oder ohne Allokator kann nicht registriert werden: "
                    "\"\""},
        RefusedCase{"NullAllocator", "Andere", false,
                    "Druckklasse ohne Namen oder ohne Allokator kann nicht registriert werden: "
                    "\"Andere\""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vopa::print2
