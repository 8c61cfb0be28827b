#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0::verifiertest {

// One value and the id its verifier must answer.
struct VerifierFall {
  std::string value;
  std::int32_t id;
};

// Expects the verifier's answer of every case, naming the value of each mismatch.
inline void expectIds(const IFeldtypVordefiniert& verifier, std::span<const VerifierFall> faelle,
                      const IDefdatenSteuernummer* definitions = nullptr) {
  for (const VerifierFall& f : faelle) {
    EXPECT_EQ(verifier.verify(f.value, definitions), f.id) << f.value;
  }
}

}  // namespace kalvorrules_54_0::verifiertest
