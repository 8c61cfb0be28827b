/*
 * Checks UTF-8 text against two character sets by two separate routes. The wider set is spelled
 * out in the tables here, which are compiled once into a byte automaton that findFirstNonPermitted
 * runs over the text without decoding it. The narrower set is read from the character table, one
 * decoded code point at a time. checkZulZeich picks the route by its strict flag, and
 * findNotZulZeich takes the table route with optional leave for line controls.
 */
#include "util/PermittedChars.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "util/Utf8.h"

namespace vopa::util {
namespace {

// Both ends are included.
struct CodePointRange {
  char16_t first;
  char16_t last;
};

// Code points permitted on their own.
constexpr CodePointRange kSingles[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x017E},
    {0x0187, 0x0188}, {0x018F, 0x018F}, {0x0192, 0x0192}, {0x0197, 0x0197}, {0x01A0, 0x01A1},
    {0x01AF, 0x01B0}, {0x01B7, 0x01B7}, {0x01CD, 0x01DC}, {0x01DE, 0x01DF}, {0x01E2, 0x01F0},
    {0x01F4, 0x01F5}, {0x01F8, 0x01FF}, {0x0212, 0x0213}, {0x0218, 0x021B}, {0x021E, 0x021F},
    {0x0227, 0x0233}, {0x0259, 0x0259}, {0x0268, 0x0268}, {0x0292, 0x0292}, {0x02B0, 0x02B0},
    {0x02B3, 0x02B3}, {0x02B9, 0x02BA}, {0x02BE, 0x02BF}, {0x02C6, 0x02C6}, {0x02C8, 0x02C8},
    {0x02CC, 0x02CC}, {0x02DC, 0x02DC}, {0x02E2, 0x02E2}, {0x0386, 0x0386}, {0x0388, 0x038A},
    {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x040D, 0x040D}, {0x0410, 0x042A},
    {0x042C, 0x042C}, {0x042E, 0x044A}, {0x044C, 0x044C}, {0x044E, 0x044F}, {0x045D, 0x045D},
    {0x1D48, 0x1D48}, {0x1D57, 0x1D57}, {0x1E02, 0x1E03}, {0x1E06, 0x1E07}, {0x1E0A, 0x1E11},
    {0x1E17, 0x1E17}, {0x1E1C, 0x1E2B}, {0x1E2F, 0x1E37}, {0x1E3A, 0x1E3B}, {0x1E40, 0x1E49},
    {0x1E52, 0x1E5B}, {0x1E5E, 0x1E63}, {0x1E6A, 0x1E6F}, {0x1E80, 0x1E87}, {0x1E8C, 0x1E97},
    {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2021},
    {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2039, 0x203A}, {0x2070, 0x2070},
    {0x2074, 0x2079}, {0x207F, 0x2089}, {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x221E, 0x221E},
    {0x2264, 0x2265},
};

// Each base letter followed by the marks forms one permitted unit; the marks never stand alone.
struct MarkedUnits {
  // Appended as a whole after one base, so a row of two marks permits only the full sequence: S,
  // U+031B, U+0304 passes, but S, U+031B followed by a space does not.
  std::u16string_view marks;
  std::u16string_view bases;
};

constexpr MarkedUnits kMarkedUnits[] = {
    {u"\u0300", u"CFGKMPSTZcfgkmpstz"},
    {u"\u0301", u"Jj\u00FF\u012A\u012B"},
    {u"\u0302", u"DKLMNdklmn"},
    {u"\u0304", u"CFHKNPSTZcfhknpstz\u00DB\u00FB\u1E32\u1E33\u1E62\u1E63\u1E6C\u1E6D\u1EE4\u1EE5"},
    {u"\u0306", u"CMNRZcmnrz\u00C7\u00E7"},
    {u"\u0307", u"KUku"},
    {u"\u0308", u"CTZcz\u1EA0\u1EA1\u1ECC\u1ECD\u1EE4\u1EE5"},
    {u"\u030B", u"Aa"},
    {u"\u030C", u"J"},
    {u"\u030D", u"\u0113\u014D"},
    {u"\u0310", u"Mm"},
    {u"\u0315", u"CKPTckpt\u010C\u010D"},
    {u"\u031B", u"KTkt"},
    {u"\u031B\u0304", u"Ss"},
    {u"\u0323", u"CPcp\u010C\u010D"},
    {u"\u0325", u"LRlr"},
    {u"\u0325\u0304", u"LRlr"},
    {u"\u0326", u"CHKLNchkln\u017D\u017E"},
    {u"\u0327", u"Zz\u017D\u017E"},
    {u"\u0328\u0306", u"Cc"},
    {u"\u0331", u"HSs"},
    {u"\u035FH", u"K"},  // letter pairs joined by a double macron below
    {u"\u035Fh", u"Kk"},
};

using State = std::uint16_t;
// State numbers are indexes into moves_, so the first row created must be the start state.
constexpr State kStart = 0;
// Marks a missing move and is no row index; the number of states has to stay below it.
constexpr State kError = 0xFFFF;

// A byte-level automaton over the repertoire: state kStart lies between units. A state that
// completes a unit which may still be extended falls back to kStart's moves for other bytes.
class PermittedAutomaton final {
 public:
  // The order matters: the start row first, then all units, and finish last, because addUnit
  // relies on kError still meaning "no move yet".
  PermittedAutomaton() {
    newState();
    for (const CodePointRange& range : kSingles) {
      for (char32_t c = range.first; c <= range.last; ++c) {
        addUnit(std::u16string(1, static_cast<char16_t>(c)));
      }
    }
    for (const MarkedUnits& row : kMarkedUnits) {
      for (const char16_t base : row.bases) {
        addUnit(base + std::u16string(row.marks));
      }
    }
    finish();
  }

  // The state must not be kError, which would index past the rows; callers stop as soon as they
  // receive it.
  State step(State state, unsigned char byte) const { return moves_[state][byte]; }

 private:
  using Row = std::array<State, 256>;

  State newState() {
    Row row;
    row.fill(kError);
    moves_.push_back(row);
    complete_.push_back(false);
    return static_cast<State>(moves_.size() - 1);
  }

  // Adds the unit's UTF-8 bytes as a path from kStart, sharing the states of a common prefix.
  // U+00C7 is C3 87 and ends in a complete state; U+00C7 with U+0306 goes on from that state with
  // CC 86.
  void addUnit(const std::u16string& unit) {
    std::string bytes;
    for (const char16_t c : unit) {
      appendUtf8(bytes, c);
    }
    State state = kStart;
    for (const char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (moves_[state][b] == kError) {
        // newState may reallocate moves_, so the row is indexed afresh afterwards and no reference
        // to it is held across the call.
        const State created = newState();
        moves_[state][b] = created;
      }
      state = moves_[state][b];
    }
    complete_[state] = true;
  }

  // Completed units that cannot go on lead back to kStart; those that can go on take kStart's
  // moves for every byte that does not extend them.
  void finish() {
    // Leaves are determined before any move is rewritten, since the passes below change which
    // entries are kError.
    std::vector<bool> leaf(moves_.size(), false);
    for (std::size_t s = 1; s < moves_.size(); ++s) {
      bool hasMoves = false;
      for (const State next : moves_[s]) {
        hasMoves = hasMoves || next != kError;
      }
      leaf[s] = complete_[s] && !hasMoves;
    }
    // This pass has to precede the next one, so that the moves copied from kStart already lead
    // back to kStart and not to a leaf, which has no moves.
    for (Row& row : moves_) {
      for (State& next : row) {
        if (next != kError && leaf[next]) {
          next = kStart;
        }
      }
    }
    // After "C" the automaton waits for a possible mark, yet "Cx" must pass too: the state of "C"
    // takes over kStart's move for x. States inside a character or an unfinished sequence are not
    // complete and keep their errors.
    for (std::size_t s = 1; s < moves_.size(); ++s) {
      if (complete_[s] && !leaf[s]) {
        for (std::size_t b = 0; b < 256; ++b) {
          if (moves_[s][b] == kError) {
            moves_[s][b] = moves_[kStart][b];
          }
        }
      }
    }
  }

  std::vector<Row> moves_;
  // Parallel to moves_: whether a permitted unit ends in the state. Needed only while building.
  std::vector<bool> complete_;
};

const PermittedAutomaton& permittedAutomaton() {
  static const PermittedAutomaton automaton;  // built once, thread-safely
  return automaton;
}

}  // namespace

std::size_t findFirstNonPermitted(std::string_view text) {
  if (text.empty()) {
    return kNoPosition;
  }
  // Only one zero is dropped. A second one is refused like any other control character outside the
  // table, and a text of a single zero passes as empty.
  if (text.back() == '\0') {
    text.remove_suffix(1);  // a terminating zero is not part of the text
  }
  const PermittedAutomaton& automaton = permittedAutomaton();
  State state = kStart;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A bad mark is noticed at the byte where no unit fits any more: "C" with U+0305 (CC 85) fails
    // at offset 2, because CC could still have begun a permitted mark.
    state = automaton.step(state, static_cast<unsigned char>(text[i]));
    if (state == kError) {
      return i;
    }
  }
  // A space is a unit of its own that extends no other, so it serves as a probe: a complete but
  // extendable state such as that of a final "C" accepts it, one in the middle of a unit does not.
  if (state != kStart && automaton.step(state, ' ') == kError) {
    return text.size();  // ends inside a character or an unfinished sequence
  }
  return kNoPosition;
}

bool checkZulZeich(std::string_view text, bool strict, std::size_t& position) {
  if (!strict) {
    position = findFirstNonPermitted(text);
    return position == kNoPosition;
  }
  // Set before the loop, so an empty text passes with no position. Unlike the other branch, a
  // trailing zero byte gets no special treatment here.
  position = kNoPosition;
  std::size_t next = 0;
  while (next < text.size()) {
    // nextCodePoint moves next past the character, so its start is kept for the report.
    const std::size_t start = next;
    const CodePoint c = nextCodePoint(next, text);
    if (c > 0x20AC || !lookupCharInfo(c).permitted) {
      position = start;
      return false;
    }
  }
  return true;
}

bool isZulZeich(std::string_view text, bool strict) {
  std::size_t position = kNoPosition;
  return checkZulZeich(text, strict, position);
}

std::size_t findNotZulZeich(std::string_view text, bool allowLineControls) {
  std::size_t next = 0;
  while (next < text.size()) {
    const CodePoint c = nextCodePoint(next, text);
    const bool lineControl = c == '\t' || c == '\n' || c == '\r';
    if (!lookupCharInfo(c).permitted && !(allowLineControls && lineControl)) {
      // next already lies behind the refused character: for a two-byte one at offset 1 the result
      // is 3, where the strict checkZulZeich reports 1.
      return next;
    }
  }
  return kNoPosition;
}

}  // namespace vopa::util
