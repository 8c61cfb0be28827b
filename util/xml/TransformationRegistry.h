#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/TransformationFunction.h"

namespace vopa::util::xml {

// The transformations of one transforming parse, by absolute path, and where each replacement
// ended up in the output.
class TransformationRegistry final {
 public:
  using Positions = std::vector<std::pair<std::size_t, std::size_t>>;  // (offset, length)

  TransformationRegistry();
  TransformationRegistry(const TransformationRegistry&) = delete;
  TransformationRegistry& operator=(const TransformationRegistry&) = delete;
  ~TransformationRegistry();

  // Replaces the content of every element matching `path` by `text`; returns the entry index.
  std::size_t addTransformation(std::string path, std::string text);
  // As above with a function the caller owns and keeps alive for the parse.
  std::size_t addTransformation(std::string path, ITransformationFunction& function);
  // Called by the parse; an index out of range is ignored.
  void addPosition(std::size_t index, std::size_t offset, std::size_t length);
  // Positions of the first entry with that path text; empty when none.
  const Positions& getPositions(const std::string& path) const;
  // Empty when the index is out of range.
  const Positions& getPositions(std::size_t index) const;

  std::size_t size() const { return entries_.size(); }
  const std::string& getPath(std::size_t index) const { return entries_.at(index).path; }
  ITransformationFunction& getFunction(std::size_t index) const {
    return *entries_.at(index).function;
  }

 private:
  struct Entry {
    std::string path;
    ITransformationFunction* function;
    Positions positions;
  };

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

}  // namespace vopa::util::xml
