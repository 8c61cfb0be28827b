#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

class IDaten;
class IIdentifier;
class IMetaDatenartVZApp;
class IRabeDaten;
class XMLWriterModus;

// One element to be written: a leaf holds the identifier of its value, a group its children.
class Entity {
 public:
  // field: the value's identifier for a leaf (not owned, must outlive the entity), null for a
  // group.
  Entity(std::string fullName, std::vector<int> indices, const IIdentifier* field,
         std::string elementName);
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Adds the value below this entity, creating the groups between. Throws
  // std::invalid_argument when the value's path does not lie below this entity.
  void addChild(const IIdentifier& identifier);

  bool isLeaf() const { return field_ != nullptr; }
  const std::string& getFullName() const { return fullName_; }
  const std::vector<int>& getIndices() const { return indices_; }
  const IIdentifier* getField() const { return field_; }
  const std::string& getElementName() const { return elementName_; }
  std::vector<std::unique_ptr<Entity>>& getChildren() { return children_; }
  const std::vector<std::unique_ptr<Entity>>& getChildren() const { return children_; }

 private:
  Entity& appendChild(const RtInternalIdentifier& key, std::unique_ptr<Entity> child);

  std::string fullName_;
  std::map<RtInternalIdentifier, Entity*> childrenById_;
  std::vector<std::unique_ptr<Entity>> children_;
  const IIdentifier* field_;
  std::vector<int> indices_;
  std::string elementName_;
};

// Orders siblings: leaves before groups, each in the order of the parent container's lists
// (names not listed first), repetitions by index.
class EntityComparator {
 public:
  EntityComparator(const std::vector<std::string>* containerPfade,
                   const std::vector<std::string>* feldPfade)
      : containerPfade_(containerPfade), feldPfade_(feldPfade) {}
  virtual ~EntityComparator() = default;

  bool operator()(const std::unique_ptr<Entity>& a, const std::unique_ptr<Entity>& b) const;

 private:
  const std::vector<std::string>* containerPfade_;
  const std::vector<std::string>* feldPfade_;
};

// The working state of one write.
class QXMLWriterInternal {
 public:
  explicit QXMLWriterInternal(const IMetaDatenartVZApp* metadata);
  virtual ~QXMLWriterInternal();
  QXMLWriterInternal(const QXMLWriterInternal&) = delete;
  QXMLWriterInternal& operator=(const QXMLWriterInternal&) = delete;

  // Collects, orders and checks the values, then writes them.
  std::string write(const IDaten& daten, const IRabeDaten* rabe, const XMLWriterModus& modus);

 private:
  void collect(const IDaten& daten);
  void addValue(const IIdentifier& identifier);
  void orderAndCheck(std::vector<std::unique_ptr<Entity>>& entities);
  const std::vector<std::string>& feldPfade(const std::string& containerPfad);
  const std::vector<std::string>& containerPfade(const std::string& containerPfad);
  void fillPfade(const std::string& containerPfad);
  void writeEntity(const Entity& entity, std::string& out) const;
  std::string namespaceAttribut() const;
  std::string rabeAttribute() const;

  const IMetaDatenartVZApp* metadata_;
  bool rootGroupLevelAsRoot_;
  std::string rootElementName_;
  std::string anhaengeVersion_;
  std::map<std::string, std::vector<std::string>> feldPfade_;
  std::map<std::string, std::vector<std::string>> containerPfade_;
  bool rabe_;
  std::string appVersion_;
  std::map<RtInternalIdentifier, std::unique_ptr<Entity>> topLevel_;
  // Set for the duration of write.
  const IDaten* daten_ = nullptr;
  const IRabeDaten* rabeDaten_ = nullptr;
  bool sonderzeichenErsetzen_ = false;
};

}  // namespace kalvorrules_54_0
