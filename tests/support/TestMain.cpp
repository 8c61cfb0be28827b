#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

// The plug-in never initialises Xerces itself; the host does, once per process.
class XercesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
  void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new XercesEnvironment);
  return RUN_ALL_TESTS();
}
