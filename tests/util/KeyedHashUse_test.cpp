// Every hash table of the plug-in, the runtime and the host that is keyed by text hashes it with
// util::KeyedHash, unless it is listed below as one whose keys no transfer chooses: an unkeyed
// hash lets a sender pile a table's keys into one chain (see util/KeyedHash.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A hash table or hash of text without the key: where it stands and the line that holds it.
struct Finding {
  std::size_t line;  // 1-based
  std::string text;  // the whole source line, trimmed
};

// The cast is needed because isalnum is undefined for negative values, which the bytes of an
// umlaut have where char is signed.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The source with comments and the insides of string and character literals blanked out, line
// ends kept, so that only code is searched and positions keep their lines.
std::string codeOnly(std::string_view source) {
  // The copy keeps its length, so an offset found in it is valid in the source too;
  // unkeyedTextHashes relies on that for line numbers and texts.
  std::string code(source);
  const auto blank = [&code](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < code.size(); ++i) {
      if (code[i] != '\n') code[i] = ' ';
    }
  };
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    if (c == '/' && next == '/') {
      const std::size_t end = code.find('\n', i);
      blank(i, end == std::string::npos ? code.size() : end);
      i = end == std::string::npos ? code.size() : end;
    } else if (c == '/' && next == '*') {
      const std::size_t end = code.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? code.size() : end + 2;
      blank(i, stop);
      i = stop;
    } else if (c == 'R' && next == '"' &&
               (i == 0 || !isWordChar(code[i - 1]) || code[i - 1] == 'u' || code[i - 1] == 'U' ||
                code[i - 1] == 'L' || code[i - 1] == '8')) {
      // A raw string ends at its own delimiter, not at the next quote: for R"x( the text sought is
      // )x". Backslashes have no meaning inside, so the branch for ordinary literals would read it
      // wrongly.
      const std::size_t open = code.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = code.find(close, open);
      const std::size_t stop = end == std::string::npos ? code.size() : end + close.size();
      blank(i + 2, stop - 1);
      i = stop;
    } else if (c == '"' || c == '\'') {
      // A quote inside a number is a digit separator (1'000), not a literal.
      if (c == '\'' && i > 0 && isWordChar(code[i - 1])) {
        // Goes back to the start of the token: from the quote in 1'000 it reaches the 1, a digit,
        // so the quote is skipped. In u'a' it reaches the u, and the literal is blanked.
        std::size_t start = i;
        while (start > 0 && (isWordChar(code[start - 1]) || code[start - 1] == '\'')) --start;
        if (std::isdigit(static_cast<unsigned char>(code[start])) != 0) {
          ++i;
          continue;
        }
      }
      // A backslash takes the next character along, so \" does not end the literal. The search
      // stops at the line end, which limits an unclosed quote to its own line.
      std::size_t j = i + 1;
      while (j < code.size() && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
      blank(i + 1, j);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return code;
}

// The top-level arguments of the template argument list that opens at `open` (a '<'), trimmed;
// empty when the list does not close.
std::vector<std::string> templateArguments(const std::string& code, std::size_t open) {
  // Splits at commas on the first level only: "<std::pair<std::string, int>, PairHash>" gives
  // "std::pair<std::string, int>" and "PairHash".
  std::vector<std::string> arguments;
  std::string current;
  // Counts the four kinds of brackets together. Characters are taken singly, so >> closes two
  // levels.
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '<' || c == '(' || c == '[' || c == '{') {
      // The outermost bracket is counted but not stored; inner ones fall through and stay part of
      // the argument.
      if (depth++ == 0) continue;
    } else if (c == '>' || c == ')' || c == ']' || c == '}') {
      if (--depth == 0) {
        arguments.push_back(current);
        for (std::string& argument : arguments) {
          const auto first = argument.find_first_not_of(" \t\n");
          const auto last = argument.find_last_not_of(" \t\n");
          argument = first == std::string::npos ? "" : argument.substr(first, last - first + 1);
        }
        return arguments;
      }
    } else if (c == ',' && depth == 1) {
      arguments.push_back(current);
      current.clear();
      continue;
    } else if (c == ';') {
      // A statement that ends before the bracket closes held no complete argument list.
      break;
    }
    current += c;
  }
  return {};
}

bool isText(const std::string& type) {
  // Matches anywhere in the type, so a pair with a string in it counts as text. The \b at both
  // ends keeps IXUStringHash from matching as IXUString. Static, because compiling a regex is
  // costly and the check runs for each argument list examined.
  static const std::regex text(
      R"(\b(basic_string|basic_string_view|string|string_view|wstring|wstring_view|u8string|)"
      R"(u8string_view|u16string|u16string_view|u32string|u32string_view|IXUString)\b)");
  return std::regex_search(type, text);
}

bool isKeyed(const std::string& hasher) {
  // Matches with or without a namespace in front; a longer name that merely contains KeyedHash
  // does not count.
  static const std::regex keyed(R"(\bKeyedHash\b)");
  return std::regex_search(hasher, keyed);
}

// Where each word of `words` stands in the code as a whole word, in order.
std::vector<std::size_t> wordsAt(const std::string& code, const std::vector<std::string>& words) {
  std::vector<std::size_t> at;
  for (const std::string& word : words) {
    for (std::size_t i = code.find(word); i != std::string::npos; i = code.find(word, i + 1)) {
      // The underscore is a word character, so the search for hash passes over flat_hash_map.
      const bool before = i == 0 || !isWordChar(code[i - 1]);
      const bool after = i + word.size() >= code.size() || !isWordChar(code[i + word.size()]);
      if (before && after) at.push_back(i);
    }
  }
  // Needed because the words are searched one after the other.
  std::sort(at.begin(), at.end());
  return at;
}

// The hash tables keyed by text whose hasher is not util::KeyedHash (their own hasher or the
// default one), and every std::hash, boost::hash or _Hash_bytes of text.
std::vector<Finding> unkeyedTextHashes(std::string_view source) {
  const std::string code = codeOnly(source);
  // The table templates and where their hasher stands among their arguments.
  struct Table {
    std::string name;
    // Counted from 0: a map takes key, value, hasher, so 2; a set takes key, hasher, so 1.
    std::size_t hasher;
  };
  static const std::vector<Table> tables = {
      {"unordered_map", 2},      {"unordered_multimap", 2}, {"unordered_set", 1},
      {"unordered_multiset", 1}, {"unordered_flat_map", 2}, {"unordered_node_map", 2},
      {"unordered_flat_set", 1}, {"unordered_node_set", 1}, {"flat_hash_map", 2},
      {"node_hash_map", 2},      {"flat_hash_set", 1},      {"node_hash_set", 1},
  };
  std::vector<std::size_t> found;
  for (const Table& table : tables) {
    for (const std::size_t at : wordsAt(code, {table.name})) {
      const std::size_t open = code.find_first_not_of(" \t\n", at + table.name.size());
      // Skips the name where it opens no argument list, as in #include <unordered_map>, where >
      // follows.
      if (open == std::string::npos || code[open] != '<') continue;
      const std::vector<std::string> arguments = templateArguments(code, open);
      // The first argument is the key; text as the mapped value does not matter.
      if (arguments.empty() || !isText(arguments[0])) continue;
      // With fewer arguments the table uses its default hasher, which is not KeyedHash, and
      // becomes a finding.
      if (arguments.size() > table.hasher && isKeyed(arguments[table.hasher])) continue;
      found.push_back(at);
    }
  }
  for (const std::size_t at : wordsAt(code, {"hash", "_Hash_bytes"})) {
    // The first letter tells the two words apart: hash has 4 characters, _Hash_bytes 11.
    const std::size_t open = code.find_first_not_of(" \t\n", at + (code[at] == 'h' ? 4 : 11));
    if (open == std::string::npos) continue;
    // A call of _Hash_bytes works on raw bytes and shows no type, so it counts whatever it hashes.
    // The word hash before a parenthesis is just a function or variable of that name and passes.
    if (code[open] == '(') {
      if (code[at] == '_') found.push_back(at);
      continue;
    }
    if (code[open] != '<') continue;
    const std::vector<std::string> arguments = templateArguments(code, open);
    if (!arguments.empty() && isText(arguments[0])) found.push_back(at);
  }
  // Tables were searched by name and hashes after them; sorting restores the order of the source.
  std::sort(found.begin(), found.end());
  std::vector<Finding> findings;
  for (const std::size_t at : found) {
    // Cut from the source, not from code, so literals and comments on the line stay readable in
    // the failure message.
    const std::size_t newline = source.rfind('\n', at);
    const std::size_t begin = newline == std::string_view::npos ? 0 : newline + 1;
    // On a last line without a line end, find gives npos and min turns it into the size.
    const std::size_t end = std::min(source.find('\n', at), source.size());
    std::string text(source.substr(begin, end - begin));
    // The line holds the word that was found, so there is a first non-blank to erase up to.
    text.erase(0, text.find_first_not_of(" \t"));
    const auto line =
        std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    findings.push_back({static_cast<std::size_t>(line) + 1, text});
  }
  return findings;
}

struct SpellingCase {
  const char* code;
  std::size_t findings;
};

class UnkeyedTextHashes : public testing::TestWithParam<SpellingCase> {};

// Only the number of findings is compared. A table with std::hash spelled out as its hasher counts
// 2, once for the table and once for the hash.
TEST_P(UnkeyedTextHashes, FindsEachSpellingOfATableOrHashOfText) {
  EXPECT_EQ(unkeyedTextHashes(GetParam().code).size(), GetParam().findings) << GetParam().code;
}

// The row with 1'000 guards the digit separator: taken for an opening quote, it would blank the
// rest of the line and hide the table. Pointer keys such as const char* const* count 0, since
// std::hash takes the address, not the text.
INSTANTIATE_TEST_SUITE_P(
    Spellings, UnkeyedTextHashes,
    testing::Values(
        SpellingCase{"std::unordered_map<std::string, int> m;", 1},
        SpellingCase{"std::unordered_set<std::string_view> s;", 1},
        SpellingCase{"std::pmr::unordered_map<std::u16string, int> m;", 1},
        SpellingCase{"using namespace std;\nunordered_multiset<string> s;", 1},
        SpellingCase{"typedef std::unordered_map<\n    std::string,\n    int>\n    Table;", 1},
        SpellingCase{"std::unordered_map<std::basic_string<char16_t>, int> m;", 1},
        SpellingCase{"std::unordered_map<const IXUString, int, IXUStringHash> m;", 1},
        SpellingCase{"std::unordered_set<std::pair<std::string, int>, PairHash> s;", 1},
        SpellingCase{"boost::unordered_flat_map<std::string, int> m;", 1},
        SpellingCase{"std::unordered_map<std::string, int, std::hash<std::string>> m;", 2},
        SpellingCase{"return std::hash<std::string_view>()(key.name) ^ 1;", 1},
        SpellingCase{"h = std::hash<std::u16string>{}(name);", 1},
        SpellingCase{"boost::hash<std::wstring> h;", 1},
        SpellingCase{"h = std::_Hash_bytes(text.data(), text.size(), 0xc70f6907);", 1},
        SpellingCase{"constexpr int k = 1'000; std::unordered_set<std::string> s;", 1},
        SpellingCase{"std::unordered_map<std::string, int, util::KeyedHash, std::equal_to<>> m;",
                     0},
        SpellingCase{"std::unordered_map<std::string_view, int, vopa::util::KeyedHash> m;", 0},
        SpellingCase{"std::unordered_set<std::string, KeyedHash, std::equal_to<>> s;", 0},
        SpellingCase{"std::unordered_map<int, std::string> m;", 0},
        SpellingCase{"std::unordered_set<std::vector<int>, IndexVectorHash> s;", 0},
        SpellingCase{"std::unordered_map<const char* const*, int> m;", 0},
        SpellingCase{"std::hash<RtInternalIdentifier>{}(id);", 0},
        SpellingCase{"std::map<std::string, int> m; std::set<std::string> s;", 0},
        SpellingCase{"// std::unordered_map<std::string, int> m;", 0},
        SpellingCase{"/* std::hash<std::string>()(x) */ int x;", 0},
        SpellingCase{"const char* text = \"std::unordered_set<std::string>\";", 0},
        SpellingCase{"auto text = R\"x(std::hash<std::string>)x\";", 0}));

// Tables keyed by text that no transfer chooses: filled from the datasets and the rules alone, a
// transfer's text at most looks them up, so their chains are those of the datasets' own keys.
struct Unkeyed {
  const char* file;  // below the source root
  // Matched as a substring, so one entry can cover several lines of its file.
  const char* line;  // a part of the line that holds it
  // For the reader; the test does not look at it.
  const char* why;
};
// An entry that matches no finding fails the test, so it has to change or go together with the
// line it names.
constexpr Unkeyed kUnkeyed[] = {
    {"kalvorrules/base/DatumParser.cpp",
     "std::unordered_map<std::string, PatternFacts> patternFacts;",
     "the date patterns of the metadata"},
    {"kalvorrules/base/RegexCache.cpp", "static std::unordered_map<std::string, Regex> cache;",
     "the patterns of the metadata's formats"},
    {"kalvorrules/formats/FormatDefinitionDatum.cpp",
     "static std::unordered_map<std::string, std::string> formats;",
     "the date patterns of the metadata"},
    {"kalvorrules/formats/FormatDefinitionString.h", "std::unordered_set<std::string> valueSet_;",
     "a value set of the metadata; a value is only looked up"},
    {"kalvorrules/meta/MetaEntity.h", "std::unordered_map<std::string, std::size_t> slots;",
     "the keys of a metadata entity"},
    {"kalvorrules/meta/MetaDataValidierungIntern.cpp",
     "std::unordered_map<std::string, NameFacts> resolved;", "the metadata's defined names"},
    {"kalvorrules/meta/MetaDataValidierungIntern.h",
     "std::unordered_map<std::string, NameFacts> facts_;", "the metadata's defined names"},
    {"kalvorrules/core/IndexFieldKeyRegistry.h", "return std::hash<std::string_view>()(path);",
     "the container paths of the metadata's index fields"},
    {"kalvorrules/core/IndexFieldKeyRegistry.h",
     "std::unordered_map<std::string, std::set<std::string>, PathHash, std::equal_to<>>",
     "the container paths of the metadata's index fields"},
    {"comp/vopaixu2/validation/IxuValidator.h", "std::unordered_set<std::string> containerPfade_;",
     "the container paths of the dataset"},
    {"comp/vopaixu2/validation/IxuValidator.cpp", "std::unordered_set<std::string>& pfade",
     "the container paths of the dataset"},
    {"generated/common/PresenceRules.cpp", "return std::hash<std::string_view>{}(text);",
     "the paths the rules name"},
    {"generated/common/PresenceRules.cpp",
     "std::unordered_map<std::string, std::vector<std::unique_ptr<BuiltLists>>, Hash, "
     "std::equal_to<>>",
     "the paths the rules name"},
    {"generated/common/RuleToolkit.cpp",
     "std::size_t hash = std::hash<std::string_view>{}(key.name);",
     "the field references the rules name"},
};

// The folders of the plug-in, the runtime and the host.
constexpr const char* kSourceFolders[] = {"util",      "kalvorrules", "comp", "lindmoor",
                                          "generated", "plugin",      "host"};

TEST(KeyedHashUse, EveryTableKeyedByTransferTextHashesWithTheKey) {
  // The macro has to be defined at compile time as the root of the sources.
  const std::filesystem::path root(LM_SOURCE_DIR);
  std::vector<bool> used(std::size(kUnkeyed), false);
  std::size_t files = 0;
  for (const char* folder : kSourceFolders) {
    // The iterator throws when a folder is missing, so a renamed folder fails the test instead of
    // dropping out of it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" &&
                                       extension != ".inc" && extension != ".def")) {
        continue;
      }
      ++files;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // Relative to the root and with forward slashes on each platform, as kUnkeyed spells it.
      const std::string file = entry.path().lexically_relative(root).generic_string();
      for (const Finding& finding : unkeyedTextHashes(text.str())) {
        bool listed = false;
        // No break after a hit: where two entries fit the same line, both must be marked as used.
        for (std::size_t i = 0; i < std::size(kUnkeyed); ++i) {
          if (file == kUnkeyed[i].file &&
              finding.text.find(kUnkeyed[i].line) != std::string::npos) {
            listed = used[i] = true;
          }
        }
        // An expectation does not end the test, so one run reports all unlisted findings.
        EXPECT_TRUE(listed) << file << ":" << finding.line << ": " << finding.text
                            << "\n  a table keyed by text takes util::KeyedHash as its hasher";
      }
    }
  }
  // Without a lower bound, a scan that met hardly a file would report no unkeyed table and look
  // like a success.
  EXPECT_GT(files, 500u) << "the source folders were not found below " << root;
  for (std::size_t i = 0; i < std::size(kUnkeyed); ++i) {
    EXPECT_TRUE(used[i]) << kUnkeyed[i].file << ": no longer holds \"" << kUnkeyed[i].line << "\"";
  }
}

}  // namespace
