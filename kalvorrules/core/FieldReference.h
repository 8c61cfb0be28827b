#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/IdentifierHash.h"
#include "kalvorrules/core/LayerSpec.h"

namespace kalvorrules_54_0 {

class FilterPredicate;
class IterationSpec;
class IterationState;
class RtInternalIdentifier;
class SemanticIndexSpec;
class SemanticIndexTemplate;

// A rule's reference to a field (by unique name, relative) or container (by path, absolute):
// one index layer for the root and one per level below. A layer is an occurrence n >= 1, a range
// (a, b), -1 (the current state's index at that position), -2 (no occurrence number), -4 (by the
// key of the semantic index template) or -6 (every key present). Copies are deep.
class FieldReference {
 public:
  static constexpr int kRelative = 1;
  static constexpr int kAbsolute = 2;

  // Empty name, layer (0, 0), no layers, no template, absolute.
  FieldReference();
  // semanticIndex may be null; filter (may be null) is borrowed and must outlive the reference.
  FieldReference(std::string name, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                 std::unique_ptr<SemanticIndexTemplate> semanticIndex, std::string text,
                 FilterPredicate* filter, int kind, bool useParentState);
  FieldReference(const FieldReference& other);
  FieldReference(FieldReference&& other) noexcept;
  FieldReference& operator=(const FieldReference& other);
  FieldReference& operator=(FieldReference&& other) noexcept;
  virtual ~FieldReference();

  // A reference to the same data that neither counts nor owns it: copying and destroying it
  // touch no counter shared between threads. This reference (or one of its counted copies) must
  // outlive the view and all its copies.
  FieldReference view() const;

  // The text form of message placeholders: name@layer@layer…, then optionally "->" category and
  // "#" key ("#" then a quoted key or another reference). A layer is "e" (-1), "-2", "-4", "-6",
  // n or a-b; a piece that is no number throws boost::bad_lexical_cast. Always absolute.
  static FieldReference fromText(const std::string& text);
  // The reference that addresses exactly that occurrence; relative unless the name starts "/".
  static FieldReference fromIdentifier(const RtInternalIdentifier& identifier);

  // The IterationSpec this reference walks under the state (or its parent when useParentState is
  // set and the state is not empty): -1 layers take the state's index, ranges stay; the state's key
  // is the fixed key. The caller owns the IterationSpec; the state must outlive it (it is the
  // parent state). Throws std::invalid_argument when the state lacks an index a -1 layer needs.
  std::unique_ptr<IterationSpec> toIterationSpec(const IterationState& state) const;

  // The template's key spec for the state; empty without template.
  SemanticIndexSpec semanticIndexSpecFor(const IterationState& state) const;

  const std::string& getName() const { return data_->name; }
  // hashBytes of the name, computed once with the reference.
  std::uint64_t getNameHash() const { return data_->nameHash; }
  const LayerSpec& getFirstLayer() const { return data_->firstLayer; }
  const std::vector<LayerSpec>& getLayers() const { return data_->layers; }
  // Null when the reference was built without one.
  const SemanticIndexTemplate* getSemanticIndex() const { return data_->semanticIndex.get(); }
  const std::string& getText() const { return data_->text; }
  // The first layer or some layer is a range.
  bool isMulti() const { return data_->multi; }
  FilterPredicate* getFilter() const { return data_->filter; }
  int getKind() const { return data_->kind; }
  bool isRelative() const { return data_->kind == kRelative; }
  bool getUseParentState() const { return data_->useParentState; }

  // Member by member: name, first layer, layers, template (none first), text, kind, parent flag.
  bool operator<(const FieldReference& other) const;

 private:
  struct Data {
    std::string name;
    std::uint64_t nameHash = hashBytes({});
    LayerSpec firstLayer{0, 0};
    std::vector<LayerSpec> layers;
    std::unique_ptr<const SemanticIndexTemplate> semanticIndex;
    std::string text;
    bool multi = false;
    FilterPredicate* filter = nullptr;
    int kind = kAbsolute;
    bool useParentState = false;
  };
  explicit FieldReference(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  // The empty reference, shared uncounted by every default-made or moved-from reference.
  static std::shared_ptr<const Data> empty();

  // Never null.
  std::shared_ptr<const Data> data_;
};

// The state a reference with the parent flag resolves against: the state's parent, else the
// state. Throws std::invalid_argument when the flag is set and the state has no parent.
const IterationState& stateFor(const IterationState& state, bool useParentState);

}  // namespace kalvorrules_54_0
