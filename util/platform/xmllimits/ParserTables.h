#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/NameTablesAtEnd.h"

namespace vopa::xmllimits {

// One hash table of the parser by its chains: its size follows from its count, as Xerces grows
// its name pools to twice their size and one more once three quarters of their places are used,
// and each lookup walks the chain of the name's place, comparing it with each name there as far
// as they agree. At every moment each name's walk, and the walk of a name added, stays within
// kMaxComparisonsPerCharacter times its length and a tag's own cost; so a chain holds the more
// names, the less they agree.
class ChainTable {
 public:
  explicit ChainTable(std::uint64_t places)
      : firstPlaces_(places), places_(places), heads_(places, kNone) {
    names_.reserve(places * 3 / 4);
  }

  enum class Found { kNew, kHeld, kBeyond };

  // Whether the table holds the name, or beyond it as many names of its value as the bound.
  Found find(std::uint64_t hash, std::string_view name) const;

  // Adds a name the table did not hold; false once a walk costs more than the bound.
  bool add(std::uint64_t hash, std::string_view name);

  std::size_t size() const { return names_.size(); }
  // Whether the table grew beyond the places it began with.
  bool grew() const { return places_ != firstPlaces_; }
  // Empties the table; it keeps the places it grew to, as the parser's does.
  void clear();

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  struct Name {
    std::uint64_t hash;
    std::string_view text;
    std::uint64_t walked;  // characters its walks compared
    std::uint32_t next;    // the name before in its chain
  };

  static bool within(const Name& name);
  bool link(std::uint32_t index);
  bool grow();

  std::uint64_t firstPlaces_;
  std::uint64_t places_;
  std::vector<std::uint32_t> heads_;  // the last name of each place's chain
  std::vector<Name> names_;
};

// The cost bounds of ChainTable, in characters compared: comparing with one name beyond the
// characters that agree, and reading a tag beyond its name's characters.
inline constexpr std::uint64_t kComparisonCost = 4;
inline constexpr std::uint64_t kTagCost = 64;

// The distinct names of one text in the tables of the parser they go to: element names (the
// general scanner's table of undeclared elements begins with 29 places, the well-formedness
// scanner's with 109), prefixes (the SAX2 reader's table, and the namespace stack's, which holds
// "", "xml" and "xmlns" from the start) and namespaces (the pool holds five from the start).
// The names of a document type stand in the tables of element names too, for the element and
// entity tables it fills. A name is looked for in the chain of a table of its own, as the parser
// looks for it. Names are views into the text or into texts the tables keep.
//
// Tables that model a parser reading texts one after the other (the blocks of a transfer) begin
// each text with startText: the element tables and the SAX2 reader's prefixes are emptied and
// keep their sizes, the namespace stack's prefixes and the namespaces stay, as the parser keeps
// them; the names that stay are then copies, since each text goes once it is read.
class ParserTables {
 public:
  enum Kind : std::uint8_t { kElement, kPrefix, kNamespace };

  // `length`: the text's, which bounds its distinct element names.
  ParserTables(const Decoding& decoding, std::size_t length);

  // The next text, of `length`, that the parser reads after those before.
  void startText(std::size_t length);

  // Adds a name; false once its table holds more names of its hash value than the bound, or a
  // walk of the table costs more.
  bool add(std::string_view name, Kind kind = kElement) { return add(name, kind, false); }
  // Adds the name of a tag as add does; false also beyond the bound on distinct element names,
  // which counts the names of tags only, not those a document type may bring.
  bool addTagName(std::string_view name) { return add(name, kElement, true); }

  // A namespace whose text cannot be told: of those a text may hold as many as names of one
  // hash value.
  bool addUntold();

  // A name the tables keep, for names made from other text than the scanned one.
  std::string_view keep(std::string text) { return kept_.emplace_back(std::move(text)); }

  // The message of the bound the last refused name went beyond.
  std::string refusal() const;

  // The tables as the text leaves them.
  NameTablesAtEnd atEnd() const;

  // The places of the table the parser checks the attributes of a tag of more than 100 for
  // duplicates in: sized by the first such tag it reads, 0 before.
  std::uint64_t& duplicateCheckPlaces() { return duplicateCheckPlaces_; }

 private:
  enum class Refused : std::uint8_t { kPerHash, kWalk, kElementNames };

  bool add(std::string_view name, Kind kind, bool ofATag);

  Decoding decoding_;
  Refused refused_ = Refused::kPerHash;
  std::uint64_t elementNames_ = 0;
  std::uint64_t elementNamesBound_;
  std::size_t length_;
  bool copiesNames_ = false;  // once a text followed another
  std::uint64_t duplicateCheckPlaces_ = 0;
  std::int32_t untoldNamespaces_ = 0;
  std::deque<std::string> kept_;
  ChainTable generalElements_{29};
  ChainTable wellFormedElements_{109};
  ChainTable readerPrefixes_{109};
  ChainTable stackPrefixes_{109};
  ChainTable namespaces_{109};
};

}  // namespace vopa::xmllimits
