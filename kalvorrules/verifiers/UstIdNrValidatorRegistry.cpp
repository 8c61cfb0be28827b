/*
 * Builds the table of national VAT-id checks and answers lookups by country code. The constructor
 * fills the map with one object per code and keeps a second German check beside it. After that the
 * instance is reachable only as const, so lookups need no lock, and the pointers and references
 * handed out stay owned by the registry.
 */
#include "kalvorrules/verifiers/UstIdNrValidatorRegistry.h"

#include "kalvorrules/verifiers/UstIdNrLaenderValidatoren.h"

namespace kalvorrules_54_0 {

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
  const auto add = [this](std::unique_ptr<IUstIdNrValidator> validator) {
    // The code is read before the pointer is moved from; asking for it within the emplace call
    // would depend on the order in which arguments are evaluated.
    std::string code = validator->getLaenderkuerzel();
    // emplace keeps an existing entry, so a second validator with the same code would be dropped
    // without a sign.
    validatoren_.emplace(std::move(code), std::move(validator));
  };
  add(std::make_unique<AustriaValidator>());
  add(std::make_unique<BelgienValidator>());
  add(std::make_unique<BritannienValidator>("GB"));
  add(std::make_unique<BulgarienValidator>());
  add(std::make_unique<DaenemarkValidator>());
  // false: under "DE" a number with a leading 0 is refused.
  add(std::make_unique<DeutschlandValidator>(false));
  add(std::make_unique<EstlandValidator>());
  add(std::make_unique<FinnlandValidator>());
  add(std::make_unique<FrankreichValidator>());
  add(std::make_unique<GriechenlandValidator>());
  add(std::make_unique<IrlandValidator>());
  add(std::make_unique<ItalienValidator>());
  add(std::make_unique<KroatienValidator>());
  add(std::make_unique<LettlandValidator>());
  add(std::make_unique<LitauenValidator>());
  add(std::make_unique<LuxemburgValidator>());
  add(std::make_unique<MaltaValidator>());
  add(std::make_unique<NiederlandeValidator>());
  // Same class as for "GB", but an object of its own, since each object knows one code.
  add(std::make_unique<BritannienValidator>("XI"));
  add(std::make_unique<PolenValidator>());
  add(std::make_unique<PortugalValidator>());
  add(std::make_unique<RumaenienValidator>());
  add(std::make_unique<SchwedenValidator>());
  add(std::make_unique<SlowakeiValidator>());
  add(std::make_unique<SlowenienValidator>());
  add(std::make_unique<SpanienValidator>());
  add(std::make_unique<TschechienValidator>());
  add(std::make_unique<UngarnValidator>());
  add(std::make_unique<ZypernValidator>());
  // Not put through add, where its code "DE" would collide with the entry above.
  deutschlandFuehrendeNull_ = std::make_unique<DeutschlandValidator>(true);
}

// Defined here because the header only forward-declares DeutschlandValidator, and unique_ptr needs
// the complete type to delete it.
UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() {
  // The country checks go first, then the extra German one.
  validatoren_.clear();
  deutschlandFuehrendeNull_.reset();
}

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
  // Initialisation of a local static is thread-safe in C++11 and later: concurrent first callers
  // wait until the table is complete.
  static const UstIdNrValidatorRegistry registry;
  return registry;
}

// The result is borrowed; callers must not delete it.
const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(const std::string& code) const {
  const auto it = validatoren_.find(code);
  return it == validatoren_.end() ? nullptr : it->second.get();
}

const DeutschlandValidator& UstIdNrValidatorRegistry::getDeutschlandValidatorFuehrendeNull() const {
  return *deutschlandFuehrendeNull_;
}

}  // namespace kalvorrules_54_0
