#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/KeyedHash.h"

namespace vopa::xmllimits {

// What the general entities of a document type expand to: per name each declaration's text,
// with its own references; a reference counts its entity with all the entity's references, to
// any depth, each entity counted once.
class EntityGraph {
 public:
  // `cap`: the most any count stands for; `edgeCap`: the references followed in all, beyond
  // which every count is the cap.
  EntityGraph(std::uint64_t cap, std::uint64_t edgeCap) : cap_(cap), edgeCap_(edgeCap) {}

  // Declares the entity with its text, character references replaced; answers the text as the
  // graph keeps it, as long as the graph lives.
  std::string_view declare(std::string_view name, std::string text);

  bool empty() const { return entities_.empty(); }

  // The characters a reference to the entity brings: a predefined one its character, an
  // undeclared one none. The cap where they cannot be told (a chain of references back to an
  // entity being counted) or go beyond it.
  std::uint64_t expansionOf(std::string_view name);

  // Adds without going beyond the cap.
  std::uint64_t sum(std::uint64_t one, std::uint64_t other) const {
    return std::min(cap_, one + other);
  }

 private:
  struct Declaration {
    std::string text;
    std::vector<std::string_view> references;  // into text
  };
  struct Entity {
    std::deque<Declaration> declarations;
    enum { kOpen, kCounting, kCounted } state = kOpen;
    std::uint64_t expansion = 0;
  };

  std::uint64_t count(Entity& entity);

 public:
  // The table of entities by name; the names are the sender's.
  using Table = std::unordered_map<std::string, Entity, util::KeyedHash, std::equal_to<>>;

 private:
  std::uint64_t cap_;
  std::uint64_t edgeCap_;
  std::uint64_t edges_ = 0;
  Table entities_;
};

// Whether the name is one of the five entities every text knows.
bool isPredefinedEntity(std::string_view name);

}  // namespace vopa::xmllimits
