/*
 * Turns an identifier's name and indices into path texts by searching for "/" in the name. The
 * functions keep no state and accept identifiers with fewer or more indices than levels, or none,
 * which is why each index access is guarded.
 */
#include "comp/vopaixu2/data/IdentifierTexts.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace vopa::ixu2 {

namespace {

constexpr int kOccurrenceZero = -5;
constexpr int kNoRoot = -2;

// An identifier of the runtime may carry no index at all; "*" stands in for the missing one.
std::string indexText(const std::vector<int>& indices, std::size_t position) {
  if (position >= indices.size()) return "*";
  const int index = indices[position];
  return index == kOccurrenceZero ? "0" : std::to_string(index);
}

}  // namespace

std::string formatIndexPfad(const kalvorrules_54_0::IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndizes();
  std::string result;
  // Each round handles the segment from one "/" up to the next; a name without "/" never enters
  // the loop.
  std::size_t start = name.find('/');
  for (std::size_t position = 0; start != std::string::npos; ++position) {
    const std::size_t end = name.find('/', start + 1);
    result.append(name, start, end == std::string::npos ? std::string::npos : end - start);
    result += '[';
    if (end == std::string::npos) {
      // The empty case is caught first because size() - 1 would wrap around; position 0 then
      // yields "*".
      result += indexText(indices, indices.empty() ? 0 : indices.size() - 1);
    } else {
      // The last index is reserved for the last segment. "/A/B/F" with indices 1, 1 gives
      // "/A[1]/B[*]/F[1]", and with 2, 5, 3 it gives "/A[2]/B[5]/F[3]".
      result += position + 1 < indices.size() ? indexText(indices, position) : "*";
    }
    result += ']';
    start = end;
  }
  return result;
}

std::string formatErklPfad(const kalvorrules_54_0::IIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndizes();
  std::string result = getFeldname(identifier);
  result += '/';
  // Unlike formatIndexPfad, this writes -5 as it stands. A single index fills both places:
  // "/A/Betrag" with index 4 gives "Betrag/4.4".
  result += indices.empty() ? "*" : std::to_string(indices.front());
  result += '.';
  result += indices.empty() ? "*" : std::to_string(indices.back());
  const int root = identifier.getRootIndex();
  if (root != kNoRoot) {
    result += '@';
    result += root == INT_MIN ? std::to_string(kNoRoot) : std::to_string(root);
  }
  return result;
}

std::string getFeldname(const kalvorrules_54_0::IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::size_t last = name.rfind('/');
  return last == std::string::npos ? name : name.substr(last + 1);
}

std::string getErsteEbene(const kalvorrules_54_0::IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::size_t first = name.find('/');
  if (name.size() < 2 || first == std::string::npos) return "";
  const std::size_t second = name.find('/', first + 1);
  if (second == std::string::npos) return "";
  // Counting starts at position 1, which relies on a leading "/". For "/A/B" the second "/" is at
  // 2, so one character is taken: "A".
  return name.substr(1, second - 1);
}

}  // namespace vopa::ixu2
