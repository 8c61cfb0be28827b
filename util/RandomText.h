#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace vopa::util {

// A seed from an MD5 digest of the current time, the process id and the processor clock.
std::uint64_t randomSeed();

// A fresh MT19937 engine seeded with the low 32 bits of randomSeed.
std::mt19937 createRandomEngine();

// Uniform in [min, max). Throws std::range_error when min is not below max.
int randomInt(std::mt19937& engine, int min, int max);

// The next engine output shifted right by one: 0 to 2^31 - 1.
std::uint32_t randomNonNegative(std::mt19937& engine);

// `length` characters of "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" (no "0", no "O") that contain
// none of the excluded texts. The excluded texts must leave some text possible; an empty
// excluded text excludes nothing, and a length of 0 gives the empty text.
std::string randomString(std::mt19937& engine, std::size_t length,
                         const std::set<std::string>& excluded);
std::string randomString(std::mt19937& engine, std::size_t length);

}  // namespace vopa::util
