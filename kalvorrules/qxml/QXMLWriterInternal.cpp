/*
 * Turns the flat values of a dataset into nested XML elements. collect hangs each value to be
 * written as a leaf below a top-level group, Entity::addChild making the groups between;
 * orderAndCheck then sorts the children at each level by the metadata's lists and refuses gaps in
 * repetitions; writeEntity appends the elements recursively. write runs these steps in that order
 * and adds the root element, its attributes and the attachments. Leaves point to identifiers of
 * the data, which therefore have to stay in place until the text is complete.
 */
#include "kalvorrules/qxml/QXMLWriterInternal.h"

#include <algorithm>
#include <boost/any.hpp>
#include <stdexcept>
#include <utility>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/IRabeDaten.h"
#include "kalvorrules/base/MetaAnnotations.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/qxml/XMLWriterModus.h"

namespace kalvorrules_54_0 {
namespace {

// Stands as root index in the keys of groups, while leaves keep the one of their identifier, so
// values that differ only in root index still meet in one group.
constexpr int kKeinRootIndex = -2;

struct Ersetzung {
  char zeichen;
  const char* text;
};

constexpr Ersetzung kWertErsetzungen[] = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
// An attribute value stands in double quotes: these three would end or break it.
constexpr Ersetzung kAttributErsetzungen[] = {{'&', "&amp;"}, {'"', "&quot;"}, {'<', "&lt;"}};

// Looks at each input character once and sends the replacement straight to out, so the ampersand
// that a replacement brings along is not escaped a second time.
template <std::size_t N>
void appendEscaped(std::string& out, const std::string& text, const Ersetzung (&tabelle)[N]) {
  for (const char c : text) {
    const auto* e = std::find_if(std::begin(tabelle), std::end(tabelle),
                                 [c](const Ersetzung& r) { return r.zeichen == c; });
    if (e != std::end(tabelle)) {
      out += e->text;
    } else {
      out += c;
    }
  }
}

// " name="value"", the value escaped.
void appendAttribut(std::string& out, const char* name, const std::string& wert) {
  out += ' ';
  out += name;
  out += "=\"";
  appendEscaped(out, wert, kAttributErsetzungen);
  out += '"';
}

// "/A/B" gives "B"; a path without a slash comes back whole.
std::string lastSegment(const std::string& pfad) {
  const auto slash = pfad.rfind('/');
  return slash == std::string::npos ? pfad : pfad.substr(slash + 1);
}

int lastIndex(const Entity& entity) {
  return entity.getIndices().empty() ? 0 : entity.getIndices().back();
}

const std::string& pfadName(const IMetaEntity& entity) {
  return boost::any_cast<const std::string&>(entity.getWert(MetaContainerKeys::KEY_PfadName));
}

// T must be the exact element type of the stored vector: any_cast does no conversions and throws
// boost::bad_any_cast on a mismatch. Null entries are skipped, the order of the others is kept,
// since it becomes the order of the output.
template <class T>
void appendPfade(const IMetaEntity& container, const std::string& key,
                 std::vector<std::string>& out) {
  for (const T* kind : boost::any_cast<const std::vector<const T*>&>(container.getWert(key))) {
    if (kind != nullptr) out.push_back(pfadName(*kind));
  }
}

// A null pointer in the any means that the path is no container; an any of another type throws
// instead.
const IMetaContainer* findContainer(const IMetaDatenartVZApp& metadata, const std::string& pfad) {
  return boost::any_cast<const IMetaContainer*>(
      metadata.getWertParams(MetaDatenartKeys::KEY_MetaContainer, {pfad}));
}

}  // namespace

Entity::Entity(std::string fullName, std::vector<int> indices, const IIdentifier* field,
               std::string elementName)
    : fullName_(std::move(fullName)),
      field_(field),
      indices_(std::move(indices)),
      elementName_(std::move(elementName)) {}

Entity::~Entity() = default;

// children_ owns the child and the map only points to it. Sorting children_ later moves the owning
// pointers, not the entities, so the map's entries stay valid. For a key already present the map
// keeps its first entry, while the new child still joins children_.
Entity& Entity::appendChild(const RtInternalIdentifier& key, std::unique_ptr<Entity> child) {
  Entity& neu = *child;
  childrenById_.emplace(key, &neu);
  children_.push_back(std::move(child));
  return neu;
}

void Entity::addChild(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  if (name.compare(0, fullName_.size(), fullName_) != 0) {
    throw std::invalid_argument("Wrong call to addChild. Fullname: '" + fullName_ + "', Child: '" +
                                name + "'.");
  }
  const std::vector<int>& alle = identifier.getIndizes();
  const std::string rest = name.substr(fullName_.size());
  const auto slash = rest.find('/', 1);
  // No further slash: the value lies directly below this entity and becomes a leaf with its full
  // list of indices.
  if (slash == std::string::npos) {
    appendChild(RtInternalIdentifier(name, alle, identifier.getRootIndex()),
                std::make_unique<Entity>(name, alle, &identifier, lastSegment(name)));
    return;
  }
  // Each level takes one index more than its parent, as far as the value has them. For "/A/B/C"
  // with indices 2, 3, 1 below "/A" with index 2, rest is "/B/C", segment "/B" and anzahl min(1 +
  // 1, 3) = 2, so the group "/A/B" gets 2, 3. The call on that group then finds only "/C" left and
  // adds the leaf.
  const std::string segment = rest.substr(0, slash);
  const std::size_t anzahl = std::min(indices_.size() + 1, alle.size());
  std::vector<int> indices(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(anzahl));
  RtInternalIdentifier key(fullName_ + segment, indices, kKeinRootIndex);
  const auto found = childrenById_.find(key);
  Entity* kind = found != childrenById_.end() ? found->second : nullptr;
  if (kind == nullptr) {
    kind = &appendChild(key, std::make_unique<Entity>(key.getName(), std::move(indices), nullptr,
                                                      segment.substr(1)));
  }
  kind->addChild(identifier);
}

bool EntityComparator::operator()(const std::unique_ptr<Entity>& a,
                                  const std::unique_ptr<Entity>& b) const {
  // Past this line both are of one kind, so the list chosen by a also holds for b.
  if (a->isLeaf() != b->isLeaf()) return a->isLeaf();
  const std::vector<std::string>& liste = a->isLeaf() ? *feldPfade_ : *containerPfade_;
  const auto rang = [&liste](const Entity& e) -> long {
    const auto it = std::find(liste.begin(), liste.end(), e.getFullName());
    // Unlisted names share rank -1, before the first listed one at 0. Among themselves only their
    // indices count, and the stable sorts of the callers keep the order of arrival for the rest.
    return it == liste.end() ? -1 : it - liste.begin();
  };
  const long rangA = rang(*a);
  const long rangB = rang(*b);
  if (rangA != rangB) return rangA < rangB;
  // Siblings of one name have equally many indices; a shorter list only arises from data that
  // lacks indices and then goes first, which keeps the order strict.
  return std::lexicographical_compare(a->getIndices().begin(), a->getIndices().end(),
                                      b->getIndices().begin(), b->getIndices().end());
}

// rabe_ only asks whether the annotation lookup returned an any that holds something; the content
// is not looked at.
QXMLWriterInternal::QXMLWriterInternal(const IMetaDatenartVZApp* metadata)
    : metadata_(metadata),
      rootGroupLevelAsRoot_(isRootGroupLevelAsRoot(*metadata)),
      rootElementName_(getRootElementName(*metadata)),
      anhaengeVersion_(getAnhaengeVersion(*metadata)),
      rabe_(!metadata->getWertParams(MetaDatenartKeys::KEY_Annotation, {std::string("RABE_DV")})
                 .empty()),
      appVersion_(boost::any_cast<const std::string&>(
          metadata->getWert(MetaDatenartKeys::KEY_AppVersion))) {}

QXMLWriterInternal::~QXMLWriterInternal() = default;

void QXMLWriterInternal::collect(const IDaten& daten) {
  for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
    // Leaves keep the address of this identifier, and writeEntity uses it after the iterator is
    // gone. It therefore has to belong to the data, not to the iterator.
    addValue(*it->getIdentifier());
  }
}

void QXMLWriterInternal::addValue(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  // A value stored under a container path is no element of its own.
  if (findContainer(*metadata_, name) != nullptr) return;
  const auto* feld = boost::any_cast<const IMetaFeld*>(
      metadata_->getWertParams(MetaDatenartKeys::KEY_MetaFeld, {name}));
  if (feld == nullptr) {
    throw std::invalid_argument("The field identifier '" + name +
                                "' is not modelled in the meta data.");
  }
  if (isTransientField(*feld)) return;

  // The search starts at 1 to pass over the leading slash: "/A/B/C" gives slash 2 and top "/A".
  // Only the first index goes into the key, so first indices 1 and 2 make two top-level groups.
  const auto slash = name.find('/', 1);
  const std::string top = slash == std::string::npos ? name : name.substr(0, slash);
  const std::vector<int>& alle = identifier.getIndizes();
  std::vector<int> indices;
  if (!alle.empty()) indices.push_back(alle.front());
  RtInternalIdentifier key(top, indices, kKeinRootIndex);
  auto& entity = topLevel_[key];
  if (!entity) {
    // substr(1) would throw on an empty path, hence the test.
    const std::string element = top.empty() ? top : top.substr(1);
    // With rootGroupLevelAsRoot_ the group is written under the root element's name, but its full
    // name remains the metadata path that sorting and lookups need. Attachments keep their own
    // name because write places them after the root element.
    entity = std::make_unique<Entity>(
        top, std::move(indices), nullptr,
        rootGroupLevelAsRoot_ && element != "Anhaenge" ? rootElementName_ : element);
  }
  entity->addChild(identifier);
}

void QXMLWriterInternal::fillPfade(const std::string& containerPfad) {
  // Both maps are filled together, so looking into one suffices. A path that is no container is
  // remembered too, with two empty lists.
  if (feldPfade_.count(containerPfad) != 0) return;
  std::vector<std::string>& felder = feldPfade_[containerPfad];
  std::vector<std::string>& container = containerPfade_[containerPfad];
  if (const IMetaContainer* c = findContainer(*metadata_, containerPfad)) {
    appendPfade<IMetaContainer>(*c, MetaContainerKeys::KEY_ContainerListe, container);
    appendPfade<IMetaFeld>(*c, MetaContainerKeys::KEY_FelderListe, felder);
  }
}

const std::vector<std::string>& QXMLWriterInternal::feldPfade(const std::string& containerPfad) {
  fillPfade(containerPfad);
  return feldPfade_.at(containerPfad);
}

const std::vector<std::string>& QXMLWriterInternal::containerPfade(
    const std::string& containerPfad) {
  fillPfade(containerPfad);
  return containerPfade_.at(containerPfad);
}

void QXMLWriterInternal::orderAndCheck(std::vector<std::unique_ptr<Entity>>& entities) {
  // Per full name: the largest last index and the number of entities, in order of appearance.
  std::vector<std::string> namen;
  std::map<std::string, std::pair<int, int>> gezaehlt;
  for (const auto& entity : entities) {
    auto [it, neu] = gezaehlt.try_emplace(entity->getFullName(), 0, 0);
    if (neu) namen.push_back(entity->getFullName());
    it->second.first = std::max(it->second.first, lastIndex(*entity));
    ++it->second.second;
  }
  // Deeper levels are handled before this level is checked, so a gap further down is reported
  // first.
  for (const auto& entity : entities) {
    if (entity->isLeaf()) continue;
    // The comparator holds pointers into the two maps. They stay valid while the recursion adds
    // further paths, because std::map does not move its elements.
    const EntityComparator comparator(&containerPfade(entity->getFullName()),
                                      &feldPfade(entity->getFullName()));
    auto& kinder = entity->getChildren();
    std::stable_sort(kinder.begin(), kinder.end(), comparator);
    orderAndCheck(kinder);
  }
  for (const std::string& name : namen) {
    const auto& [groesster, anzahl] = gezaehlt.at(name);
    // An entity without an index counts as 0 and is raised to 1, so a single one passes. Indices 1
    // and 3 give a largest of 3 but a count of 2 and throw. Counts are per sibling list, so
    // repetitions below different parents do not mix.
    if (std::max(groesster, 1) != anzahl) {
      throw std::invalid_argument("The given data contains gaps (see " + name + ").");
    }
  }
}

void QXMLWriterInternal::writeEntity(const Entity& entity, std::string& out) const {
  out += '<';
  out += entity.getElementName();
  if (entity.isLeaf()) {
    if (rabe_ && rabeDaten_ != nullptr) {
      const std::string referenzId = rabeDaten_->getWert(*entity.getField());
      if (!referenzId.empty()) appendAttribut(out, "referenzId", referenzId);
    }
    out += '>';
    const std::string wert = daten_->getWert(*entity.getField());
    // The switch governs element values only; attribute values are escaped in either case.
    if (sonderzeichenErsetzen_) {
      appendEscaped(out, wert, kWertErsetzungen);
    } else {
      out += wert;
    }
  } else {
    out += '>';
    for (const auto& kind : entity.getChildren()) writeEntity(*kind, out);
  }
  out += "</";
  out += entity.getElementName();
  out += '>';
}

std::string QXMLWriterInternal::namespaceAttribut() const {
  std::string out;
  const std::string dvlNamespace = getDVLNamespace(*metadata_);
  if (!dvlNamespace.empty()) appendAttribut(out, "xmlns", dvlNamespace);
  return out;
}

std::string QXMLWriterInternal::rabeAttribute() const {
  std::string out;
  if (!rabe_ || rabeDaten_ == nullptr) return out;
  const std::string rabeId = rabeDaten_->getRabeId();
  if (!rabeId.empty()) appendAttribut(out, "rabeId", rabeId);
  const std::string verifikationsId = rabeDaten_->getVerifikationsId();
  if (!verifikationsId.empty()) appendAttribut(out, "verifikationsId", verifikationsId);
  return out;
}

std::string QXMLWriterInternal::write(const IDaten& daten, const IRabeDaten* rabe,
                                      const XMLWriterModus& modus) {
  daten_ = &daten;
  rabeDaten_ = rabe;
  sonderzeichenErsetzen_ = modus.sonderzeichenErsetzen;
  collect(daten);

  std::vector<std::unique_ptr<Entity>> top;
  top.reserve(topLevel_.size());
  // Leaves null entities behind in topLevel_, so one object serves a single write.
  for (auto& [key, entity] : topLevel_) top.push_back(std::move(entity));
  std::vector<std::string> rootContainer;
  for (const IMetaContainer* c : boost::any_cast<const std::vector<const IMetaContainer*>&>(
           metadata_->getWert(MetaDatenartKeys::KEY_ContainerListe))) {
    if (c != nullptr) rootContainer.push_back(pfadName(*c));
  }
  // addValue makes groups only at the top level, so the comparator never consults this list.
  const std::vector<std::string> keineFelder;
  std::stable_sort(top.begin(), top.end(), EntityComparator(&rootContainer, &keineFelder));
  orderAndCheck(top);

  const std::string spezifikation = getSchemaSpecificationVersion(*metadata_);
  // Chooses between two layouts of the attachments. If true, the Anhaenge group nested in the
  // top-level one is written, with a namespace of its own; otherwise the top-level group itself
  // is, with the namespace of the data.
  const bool innereAnhaenge = !spezifikation.empty() && spezifikation != "1.8";
  std::string datenText;
  std::string anhaengeText;
  for (const auto& entity : top) {
    if (lastSegment(entity->getFullName()) != "Anhaenge") {
      writeEntity(*entity, datenText);
    } else if (!innereAnhaenge) {
      writeEntity(*entity, anhaengeText);
    } else {
      const auto& kinder = entity->getChildren();
      const auto inner = std::find_if(kinder.begin(), kinder.end(), [](const auto& kind) {
        return lastSegment(kind->getFullName()) == "Anhaenge";
      });
      // Without a nested group anhaengeText stays empty and the attachment step at the end is
      // skipped.
      if (inner != kinder.end()) writeEntity(**inner, anhaengeText);
    }
  }

  const std::string ns = namespaceAttribut();
  std::string kopf = ns;
  appendAttribut(kopf, "version", appVersion_);
  kopf += rabeAttribute();
  std::string ergebnis;
  if (rootGroupLevelAsRoot_ && !datenText.empty()) {
    // The first closing bracket ends the start tag of the first top-level group. Groups are
    // written without attributes, so kopf lands directly behind the element name.
    datenText.insert(datenText.find('>'), kopf);
    ergebnis = std::move(datenText);
  } else {
    // Also taken when there is no data text, which yields an empty root element. The 5 counts the
    // brackets and the slash around the two names: 1 + 1 + 2 + 1.
    ergebnis.reserve(datenText.size() + 2 * rootElementName_.size() + kopf.size() + 5);
    ergebnis += '<';
    ergebnis += rootElementName_;
    ergebnis += kopf;
    ergebnis += '>';
    ergebnis += datenText;
    ergebnis += "</";
    ergebnis += rootElementName_;
    ergebnis += '>';
  }
  if (!anhaengeText.empty()) {
    std::string anhaengeKopf;
    if (innereAnhaenge) {
      appendAttribut(anhaengeKopf, "xmlns", getAnhaengeNamespace(*metadata_));
    } else {
      anhaengeKopf = ns;
    }
    appendAttribut(anhaengeKopf, "version", anhaengeVersion_);
    anhaengeText.insert(anhaengeText.find('>'), anhaengeKopf);
    ergebnis += anhaengeText;
  }
  return ergebnis;
}

}  // namespace kalvorrules_54_0
