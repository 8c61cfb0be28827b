#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/NameTablesAtEnd.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class SecurityManager;
XERCES_CPP_NAMESPACE_END

namespace vopa::xmllimits {

// The bounds every XML text from outside is read under, by the plug-in and by the host alike.
// The depth lies far above the deepest path of any dataset; below it a document costs memory
// and time linear in its length.
inline constexpr std::int32_t kMaxDepth = 256;
// The expansions of a document type's own entities in one parse, as the general scanner counts
// them: never a predefined or a character reference. Each expansion may repeat text as long as
// the document, so the limit is also the factor by which a document can multiply the parser's
// work.
inline constexpr XMLSize_t kEntityExpansionLimit = 100;

inline std::string depthMessage() {
  return "Die XML-Daten sind tiefer verschachtelt als die erlaubten " + std::to_string(kMaxDepth) +
         " Ebenen";
}

// The attributes of one element, its namespace declarations among them, and the namespace
// declarations in force at one element, each far above what any dataset uses. Xerces compares a
// new attribute with each one before it and looks for a prefix through every declaration in
// force, so beyond these bounds a document would cost time growing with their square.
inline constexpr std::int32_t kMaxAttributes = 256;
inline constexpr std::int32_t kMaxNamespaceDeclarations = 256;

inline std::string attributesMessage() {
  return "Die XML-Daten haben ein Element mit mehr als den erlaubten " +
         std::to_string(kMaxAttributes) + " Attributen";
}

inline std::string namespaceDeclarationsMessage() {
  return "Die XML-Daten haben an einem Element mehr als die erlaubten " +
         std::to_string(kMaxNamespaceDeclarations) + " geltenden Namensraum-Deklarationen";
}

// Distinct names of one hash value: Xerces keeps the names of its element, prefix, namespace
// and entity tables in one chain per hash value, whatever the table's size, and walks it at
// every lookup. Names of one text hardly ever share a value by chance (no schema of the
// datasets has two); a sender can make any number of them share one.
inline constexpr std::int32_t kMaxNamesPerHash = 8;

inline std::string namesPerHashMessage() {
  return "Die XML-Daten haben mehr als die erlaubten " + std::to_string(kMaxNamesPerHash) +
         " verschiedenen Namen mit demselben Hashwert";
}

// Distinct element names of one text: the parser keeps a declaration of about 300 bytes and 4
// bytes a character for each until the parse ends, many times what the name takes in the text.
// A text may have 65,536 of them, and a larger one a name per 32 bytes: the block of a dataset
// that binds its namespace to a prefix of its own brings each of its names anew and takes 56 to
// 62 bytes a name when written on one line, while the parser keeps at most about 18 times the
// text for them.
inline constexpr std::int32_t kMaxElementNames = 65536;
inline constexpr std::size_t kBytesPerElementName = 32;

inline std::uint64_t elementNamesBound(std::size_t length) {
  return std::max<std::uint64_t>(kMaxElementNames, length / kBytesPerElementName);
}

inline std::string elementNamesMessage(std::size_t length = 0) {
  return "Die XML-Daten haben mehr als die erlaubten " + std::to_string(elementNamesBound(length)) +
         " verschiedenen Elementnamen";
}

// The characters the parser compares to find a name among others, per character of what it
// reads: in the chain of a table (names of distinct values too share one, by their value modulo
// the table's size, which follows from the count of names alone), and among the attributes of
// a start tag, which it compares each with those before it. It compares two names as far as
// they agree: names that begin alike for long cost as many comparisons as characters each.
inline constexpr std::int32_t kMaxComparisonsPerCharacter = 8;

inline std::string chainedNamesMessage() {
  return "Die XML-Daten haben Namen, die einander in den Tabellen des Parsers mehr als das "
         "erlaubte " +
         std::to_string(kMaxComparisonsPerCharacter) + "-fache ihrer Laenge gleichen";
}

inline std::string attributeNamesMessage() {
  return "Die XML-Daten haben ein Element, dessen Attributnamen einander mehr als das erlaubte " +
         std::to_string(kMaxComparisonsPerCharacter) + "-fache seiner Laenge gleichen";
}

// What the parser's walks at each tag may cost, all tags of the text together, per character of
// it: resolving a name's namespace walks the open elements and compares the declarations in
// force, and once a tag grew the registry of undeclared attributes every later tag with
// attributes sweeps it. Ordinary texts cost less than one per character.
inline std::string walksMessage() {
  return "Die XML-Daten haben Elemente, fuer deren Namensraeume und Attribute der Parser mehr als "
         "das erlaubte " +
         std::to_string(kMaxComparisonsPerCharacter) + "-fache ihrer Laenge durchsucht";
}

// What the entities of a document type may expand to, in characters, all references of the
// text together: this factor times the text's length and the allowance besides, so that a
// small document type keeps its reading. The expansion bound above counts general entities
// only, and each of its expansions may be as long as the text.
inline constexpr std::int32_t kMaxExpansionFactor = 2;
inline constexpr std::int32_t kExpansionAllowance = 65536;

inline std::string expansionMessage() {
  return "Die Entitaeten der XML-Daten ergeben mehr als das erlaubte " +
         std::to_string(kMaxExpansionFactor) + "-fache ihrer Laenge";
}

// The entity declarations of a document type: each costs the parser about a kilobyte, many
// times its length.
inline constexpr std::int32_t kMaxDeclarations = 2048;

inline std::string declarationsMessage() {
  return "Die Dokumenttyp-Deklaration der XML-Daten hat mehr als die erlaubten " +
         std::to_string(kMaxDeclarations) + " Deklarationen";
}

// What a document type may hold beyond general entities with literal values, and is refused
// for: each reaches routes of the parser that cost beyond the length of the text, and the
// reading of a transfer needs none of them.
enum class DocumentTypeContent {
  kAttributeList,
  kElement,
  kNotation,
  kParameterEntity,
  kParameterEntityReference,
  kConditionalSection,
  kExternalEntity,
};

inline std::string documentTypeMessage(DocumentTypeContent content) {
  const char* what = "";
  switch (content) {
    case DocumentTypeContent::kAttributeList:
      what = "eine Attributlisten-Deklaration";
      break;
    case DocumentTypeContent::kElement:
      what = "eine Elementtyp-Deklaration";
      break;
    case DocumentTypeContent::kNotation:
      what = "eine Notations-Deklaration";
      break;
    case DocumentTypeContent::kParameterEntity:
      what = "eine Parameter-Entitaet";
      break;
    case DocumentTypeContent::kParameterEntityReference:
      what = "einen Verweis auf eine Parameter-Entitaet";
      break;
    case DocumentTypeContent::kConditionalSection:
      what = "einen bedingten Abschnitt";
      break;
    case DocumentTypeContent::kExternalEntity:
      what = "eine externe Entitaet";
      break;
  }
  return std::string("Die Dokumenttyp-Deklaration der XML-Daten enthaelt ") + what +
         "; erlaubt sind nur allgemeine Entitaeten mit einem Literal als Wert";
}

// The first place of a text beyond one of the bounds above.
struct AttributeExcess {
  std::size_t offset;  // of the tag's "<", of a declaration's or of an entity reference's "&"
  std::size_t line;    // line and column of it, from 1, counted as the parser counts
  std::size_t column;
  std::string message;
  // Whether it lies in the document type declaration, which the parser reads as a whole before
  // the root element.
  bool inDocumentType = false;
};

// Finds, before any parser reads the text, the first place beyond the bounds, in time and
// memory linear in the text's length. What it counts is never below what the parser sees: a
// document type may hold general entities with literal values only; every "=" outside the
// values of a tag is an attribute, whatever white space separates them, and elements in
// entities count with all their literals could bring; every name a start tag, a namespace
// declaration or a document type brings counts in the chain it makes in the parser's tables
// at the moment it comes, hashed as `decoding` decodes it, and the attribute names of a start
// tag as the parser compares them; the entities count at every reference with all they expand
// to. For texts whose markup is ASCII (UTF-8 and the 8-bit encodings among them). A text that
// is not well-formed is looked at up to its first fault, where the parser stops too.
// `tablesAtEnd`, if given, gets the model's tables as the text leaves them.
std::optional<AttributeExcess> findAttributeExcess(std::string_view text,
                                                   const Decoding& decoding = Decoding::utf8(),
                                                   NameTablesAtEnd* tablesAtEnd = nullptr);

// The attributes of one tag beyond which the parser checks them for duplicates in a table it
// sizes from the first such tag it ever reads, and keeps for every later text.
inline constexpr std::size_t kAttributesSizingTheDuplicateCheck = 100;

// What the scan of a UTF-8 text that a parser reads after others says.
struct TextScan {
  std::optional<AttributeExcess> excess;
  // Whether the text has a tag beyond kAttributesSizingTheDuplicateCheck: read by a parser that
  // has read others, it would be checked in a table sized by another text, so it gets a parser of
  // its own.
  bool ownParser = false;
};

class ParserTables;

// As findAttributeExcess, for a UTF-8 text. partOfScannedText: a part cut from a text that
// findAttributeExcess let pass (a block of a transfer), with at most a known element of its own
// around it; its names are among those the whole was looked at for, and every stretch of the
// whole kept the bound of the namespace walk, so they are looked at again only where the part
// has a document type of its own or a parser of its own, or where `partTables` is given: the
// model of the tables of the parser that reads the parts one after the other, begun for this
// part, which the part's names then go to, the table of its duplicate check among them (so
// that the part never needs a parser of its own).
TextScan scanText(std::string_view text, bool partOfScannedText,
                  ParserTables* partTables = nullptr);

// Sets the parser to read text from outside without validating it: namespaces on, no schema
// processed or loaded, no external entity or DTD ever fetched, and the expansion of the document
// type's entities bounded. The security manager must outlive the parser's use.
void applyPlainReading(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager);

// As applyPlainReading, with Xerces' well-formedness scanner and no expansion limit: that scanner
// reads no document type, so a reference is to a predefined entity or to none, and it would
// count every predefined one as an expansion.
void applyWellFormedReading(xercesc::SAX2XMLReader& reader);

// What the plug-in's reader keeps of the paths of a text's values, all values together, per
// character of the text: each value carries its whole path and its indices, so that values below
// a deep nest of long names would each cost memory of the nest's size. Ordinary texts keep less
// than twice their length. A character kept costs the plug-in a little more than a byte, and the
// text must stay within 30 times its length in memory, the rest of its run included.
inline constexpr std::int32_t kMaxPathCharactersPerCharacter = 20;

inline std::string pathsMessage() {
  return "Die XML-Daten haben Werte, deren Pfade zusammen mehr als das erlaubte " +
         std::to_string(kMaxPathCharactersPerCharacter) + "-fache ihrer Laenge ergeben";
}

// Counts what a parse's values keep of their paths; the value beyond the bound ends the parse
// with a parse error at its position.
class PathGuard {
 public:
  void setLocator(const xercesc::Locator* locator) { locator_ = locator; }
  // The bound for a text of `length` characters; none before.
  void limitTo(std::size_t length) {
    bound_ = static_cast<std::uint64_t>(kMaxPathCharactersPerCharacter) * length +
             static_cast<std::uint64_t>(kExpansionAllowance);
  }
  void keep(std::size_t characters) {
    if ((kept_ += characters) > bound_) refuse();
  }

 private:
  [[noreturn]] void refuse() const;

  const xercesc::Locator* locator_ = nullptr;
  std::uint64_t bound_ = ~std::uint64_t{0};
  std::uint64_t kept_ = 0;
};

// Counts the open elements of one parse; the element one level beyond the limit ends the parse
// with a parse error at its position.
class DepthGuard {
 public:
  void setLocator(const xercesc::Locator* locator) { locator_ = locator; }

  void enter() {
    if (++depth_ > kMaxDepth) refuse();
  }
  void leave() {
    if (depth_ > 0) --depth_;
  }
  std::int32_t depth() const { return depth_; }

 private:
  [[noreturn]] void refuse() const;

  const xercesc::Locator* locator_ = nullptr;
  std::int32_t depth_ = 0;
};

}  // namespace vopa::xmllimits
