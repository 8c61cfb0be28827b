/*
 * Finds the document type declaration in a text's prolog and reads it in one forward pass, without
 * expanding entities. One cursor moves through root name, external identifier and internal subset;
 * a step that answers false stops the whole reading, and what was gathered by then is still
 * returned, with the end left at the text's end. Along the way each accepted entity adds what its
 * literal holds to the totals of attributes, namespace declarations and elements. The root and
 * entity names in the result are views, so the text must outlive it.
 */
#include "util/platform/xmllimits/DocumentType.h"

#include <algorithm>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {
namespace {

// Counts without overlap; `part` must not be empty, as the search moves on by its length.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// The offset of a parameter entity reference in an entity's literal, npos where none stands.
std::size_t parameterReferenceIn(std::string_view literal, const Decoding& decoding) {
  // A bare "%" is passed over: in "5% off %pe;" the one at 1 has no name after it, and the answer
  // is 7.
  for (std::size_t at = literal.find('%'); at != npos; at = literal.find('%', at + 1)) {
    const std::size_t end = nameRunEnd(literal, at + 1, decoding);
    if (end > at + 1 && end < literal.size() && literal[end] == ';') return at;
  }
  return npos;
}

// Good for one read(), which moves the result out. A step that succeeds leaves the cursor just
// past what it read; after a failed one the cursor may stand anywhere and nothing more is read.
class Reader {
 public:
  // `open` must stand at "<!DOCTYPE", whose nine characters are skipped unchecked.
  Reader(std::string_view text, std::size_t open, const Decoding& decoding)
      : text_(text), at_(open + 9), decoding_(decoding) {
    type_.open = open;
    // Stays so unless the closing ">" is reached, so every early return reports the rest of the
    // text as part of the declaration.
    type_.end = text.size();
  }

  DocumentType read() {
    if (!space()) return std::move(type_);
    const std::size_t rootEnd = nameRunEnd(text_, at_, decoding_);
    if (rootEnd == at_) return std::move(type_);
    type_.root = text_.substr(at_, rootEnd - at_);
    at_ = rootEnd;
    space();
    // An external subset the parser never loads: its identifier only is read.
    if (keyword() && !readExternalIdentifier()) return std::move(type_);
    if (at_ < text_.size() && text_[at_] == '[') {
      ++at_;
      if (!readSubset()) return std::move(type_);
      space();
    }
    if (at_ < text_.size() && text_[at_] == '>') type_.end = at_ + 1;
    return std::move(type_);
  }

 private:
  // Passes over white space, XML 1.1's line ends beyond ASCII among it; whether there was any.
  bool space() {
    const std::size_t from = at_;
    while (at_ < text_.size()) {
      if (isSpace(text_[at_])) {
        ++at_;
      } else if (const std::size_t length = decoding_.lineEndAt(text_, at_)) {
        at_ += length;
      } else {
        break;
      }
    }
    return at_ > from;
  }

  // Whether an external identifier begins here.
  bool keyword() const {
    const std::string_view rest = text_.substr(at_);
    return rest.starts_with("SYSTEM") || rest.starts_with("PUBLIC");
  }

  // SYSTEM and a literal, or PUBLIC and two; false where the parser stops in them.
  bool readExternalIdentifier() {
    // Needs keyword() to have held: the first letter tells the two apart, and both words have six
    // letters.
    const int literals = text_[at_] == 'S' ? 1 : 2;
    at_ += 6;
    for (int i = 0; i < literals; ++i) {
      if (!space() || at_ >= text_.size()) return false;
      const char quote = text_[at_];
      if (quote != '"' && quote != '\'') return false;
      const std::size_t close = text_.find(quote, at_ + 1);
      if (close == npos) return false;
      at_ = close + 1;
    }
    space();
    return true;
  }

  // The internal subset up to its "]"; false where the parser stops in it or it is refused.
  bool readSubset() {
    for (;;) {
      space();
      if (at_ >= text_.size()) return false;
      const std::string_view rest = text_.substr(at_);
      if (rest[0] == ']') {
        ++at_;
        return true;
      }
      if (rest[0] == '%') return refused(at_, DocumentTypeContent::kParameterEntityReference);
      if (rest.starts_with("<!--") || rest.starts_with("<?")) {
        const bool comment = rest[1] == '!';
        // The search starts past the opening, so the dashes of "<!-->" do not close the comment
        // they open.
        const std::size_t end = pastMarker(text_, at_ + (comment ? 4 : 2), comment ? "-->" : "?>");
        if (end == npos) return false;
        at_ = end;
        continue;
      }
      if (rest.starts_with("<![")) return refused(at_, DocumentTypeContent::kConditionalSection);
      if (rest.starts_with("<!ATTLIST")) return refused(at_, DocumentTypeContent::kAttributeList);
      if (rest.starts_with("<!ELEMENT")) return refused(at_, DocumentTypeContent::kElement);
      if (rest.starts_with("<!NOTATION")) return refused(at_, DocumentTypeContent::kNotation);
      // Anything else ends the reading without a refusal, as a broken entity does.
      if (!rest.starts_with("<!ENTITY") || !readEntity()) return false;
    }
  }

  // Marks the content refused; false, as the reading ends there.
  bool refused(std::size_t at, DocumentTypeContent content) {
    type_.refusedAt = at;
    type_.refusal = documentTypeMessage(content);
    type_.end = text_.size();
    return false;
  }

  // An entity declaration; false where the parser stops in it or it is refused.
  bool readEntity() {
    const std::size_t declaration = at_;
    // The names of those before count first: a reading stops at the first bound it meets.
    if (++declarations_ > static_cast<std::size_t>(kMaxDeclarations)) {
      // The count rises before the test, so kMaxDeclarations declarations pass and the next one
      // ends the reading.
      type_.beyondDeclarations = true;
      return false;
    }
    at_ += 8;
    if (!space() || at_ >= text_.size()) return false;
    if (text_[at_] == '%') return refused(declaration, DocumentTypeContent::kParameterEntity);
    const std::size_t nameStop = nameRunEnd(text_, at_, decoding_);
    if (nameStop == at_) return false;
    const std::string_view name = text_.substr(at_, nameStop - at_);
    at_ = nameStop;
    if (!space() || at_ >= text_.size()) return false;
    if (keyword()) return refused(declaration, DocumentTypeContent::kExternalEntity);
    const char quote = text_[at_];
    if (quote != '"' && quote != '\'') return false;
    const std::size_t close = text_.find(quote, at_ + 1);
    if (close == npos) return false;
    const std::string_view literal = text_.substr(at_ + 1, close - at_ - 1);
    if (const std::size_t reference = parameterReferenceIn(literal, decoding_); reference != npos) {
      // The cursor still stands on the opening quote, hence the 1.
      return refused(at_ + 1 + reference, DocumentTypeContent::kParameterEntityReference);
    }
    at_ = close + 1;
    space();
    if (at_ >= text_.size() || text_[at_] != '>') return false;
    ++at_;
    addEntity(name, literal, declaration);
    return true;
  }

  void addEntity(std::string_view name, std::string_view literal, std::size_t declaration) {
    // The counts are taken after replacement, so "&#61;" in a literal counts as an "=" and "&#60;"
    // as a "<".
    std::string text = withReferencesReplaced(literal);
    const auto equals = static_cast<std::size_t>(std::count(text.begin(), text.end(), '='));
    // Strictly greater keeps the first of equal declarations as the place.
    if (equals > type_.literalAttributes) {
      type_.literalAttributes = equals;
      type_.literalAttributesAt = declaration;
    }
    type_.literalDeclarations += occurrences(text, "xmlns");
    // Every "<" counts, those of end tags too, so the total is an upper bound: an element with a
    // start and an end tag adds 2.
    type_.literalElements += static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
    type_.entities.push_back(DocumentType::Entity{name, std::move(text)});
  }

  std::string_view text_;
  std::size_t at_;
  std::size_t declarations_ = 0;
  const Decoding& decoding_;
  DocumentType type_;
};

}  // namespace

std::size_t documentTypeAt(std::string_view text) {
  // Each pass starts past the last comment or instruction; the first other markup decides, so a
  // document type after the root's start tag is not found.
  for (std::size_t pos = text.find('<'); pos != npos; pos = text.find('<', pos)) {
    if (text.substr(pos, 2) == "<?") {
      pos = pastMarker(text, pos + 2, "?>");
    } else if (text.substr(pos, 4) == "<!--") {
      pos = pastMarker(text, pos + 4, "-->");
    } else {
      return text.substr(pos, 9) == "<!DOCTYPE" ? pos : npos;
    }
    if (pos == npos) return npos;
  }
  return npos;
}

DocumentType readDocumentType(std::string_view text, std::size_t open, const Decoding& decoding) {
  return Reader(text, open, decoding).read();
}

}  // namespace vopa::xmllimits
