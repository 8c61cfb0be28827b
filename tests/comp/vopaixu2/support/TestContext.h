#pragma once

#include "host/iface/IHostContext.h"

namespace vopa::ixu2::testing {

// A host context that tells when it is deleted.
class TestContext final : public plugin2::iface::IHostContext {
 public:
  explicit TestContext(bool* deleted = nullptr) : deleted_(deleted) {}
  ~TestContext() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }

 private:
  bool* deleted_;
};

}  // namespace vopa::ixu2::testing
