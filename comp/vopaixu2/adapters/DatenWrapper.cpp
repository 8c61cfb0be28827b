/*
 * Lets a block be read through a wrapper that answers for containers from the metadata and refuses
 * writes. createDatenWrapper picks one of two wrapper classes by the block's dynamic type. Both
 * send value reads through the same container rule and hand iteration and ticket on to the block.
 * They hold references only, so a later change in the block's values shows through the wrapper.
 */
#include "comp/vopaixu2/adapters/DatenWrapper.h"

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "comp/vopaixu2/data/IXUErklDaten.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {

namespace {

// The wrappers copy the block's header, not its values: every read of a value goes to the block.

// The container rule: a container's own path reads "x"; any other answer comes from the block.
// An answer of the metadata that is no container pointer throws boost::bad_any_cast.
std::string containerRuleWert(const kalvorrules_54_0::IIdentifier& identifier,
                              const IXUDaten& wrapped,
                              const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  // Only the name is looked up, not the indices, so a container reads "x" for whatever occurrence
  // is asked, whether or not the block holds it.
  const boost::any answer = metadata.getWertParams(
      kalvorrules_54_0::MetaDatenartKeys::KEY_MetaContainer, {boost::any(identifier.getName())});
  // "No container" has to arrive as a null pointer of exactly this type; an empty boost::any
  // throws just as a foreign type does.
  if (boost::any_cast<const kalvorrules_54_0::IMetaContainer*>(answer) != nullptr) return "x";
  return wrapped.getWert(identifier);
}

[[noreturn]] void refuseWrite() {
  throw std::runtime_error("Die Methode 'addWert()' wird vom IXUDatenWrapper nicht unterstuetzt");
}

class IXUDatenWrapper final : public IXUDaten {
 public:
  IXUDatenWrapper(const IXUDaten& wrapped, const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
      : IXUDaten(wrapped, WithoutValues{}), wrapped_(wrapped), metadata_(metadata) {}

  std::string getWert(const kalvorrules_54_0::IIdentifier& identifier) const override {
    return containerRuleWert(identifier, wrapped_, metadata_);
  }
  std::unique_ptr<kalvorrules_54_0::IDatenIterator> createIterator() const override {
    return wrapped_.createIterator();
  }
  void addWert(const kalvorrules_54_0::IIdentifier&, std::string) override { refuseWrite(); }
  const std::string& getNutzdatenTicket() const override { return wrapped_.getNutzdatenTicket(); }

 private:
  const IXUDaten& wrapped_;
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
};

// Deriving from IXUErklDaten keeps the type visible: the result adapter finds the private
// identifier through a dynamic_cast, which a plain IXUDatenWrapper would fail.
class IXUErklDatenWrapper final : public IXUErklDaten {
 public:
  IXUErklDatenWrapper(const IXUErklDaten& wrapped,
                      const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
      : IXUErklDaten(wrapped, WithoutValues{}), wrapped_(wrapped), metadata_(metadata) {}

  std::string getWert(const kalvorrules_54_0::IIdentifier& identifier) const override {
    return containerRuleWert(identifier, wrapped_, metadata_);
  }
  std::string getPfad(const kalvorrules_54_0::IIdentifier& identifier) const override {
    return wrapped_.getPfad(identifier);
  }
  std::unique_ptr<kalvorrules_54_0::IDatenIterator> createIterator() const override {
    return wrapped_.createIterator();
  }
  void addWert(const kalvorrules_54_0::IIdentifier&, std::string) override { refuseWrite(); }
  const std::string& getNutzdatenTicket() const override { return wrapped_.getNutzdatenTicket(); }
  std::string getPrivateKennnummer(const kalvorrules_54_0::IIdentifier& identifier) const override {
    return wrapped_.getPrivateKennnummer(identifier);
  }

 private:
  const IXUErklDaten& wrapped_;
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
};

}  // namespace

std::unique_ptr<IXUDaten> createDatenWrapper(const IXUDaten& block,
                                             const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  // The special case is tested first because a declaration block is an IXUDaten too and would
  // otherwise get the general wrapper. Both branches refer to the caller's block, not to a copy.
  if (const auto* erkl = dynamic_cast<const IXUErklDaten*>(&block)) {
    return std::make_unique<IXUErklDatenWrapper>(*erkl, metadata);
  }
  return std::make_unique<IXUDatenWrapper>(block, metadata);
}

}  // namespace vopa::ixu2
