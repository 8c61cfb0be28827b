#pragma once

#include <boost/any.hpp>
#include <boost/thread/once.hpp>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/CallOnce.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/core/IXRValidator.h"
#include "kalvorrules/core/ValidationCommand.h"

namespace vopa::generated {

// Logs a failed run of the named validator ("vopa_<dataset>") when the logger reports error
// logging as enabled: the exception's text after "Unerwarteter Fehler in Validator_<name>::
// checkAll(): ", or "Unbekannte exception in Validator_<name>::checkAll()." without one.
void logCheckAllFailure(kalvorrules_54_0::ILogger* logger, const char* validatorName,
                        const std::exception* fehler);

// The E-Bilanz wrapper over the metadata when it carries the annotation that asks for one
// ("_Cpp_point_colon_instead_substitute"), else null.
std::unique_ptr<const kalvorrules_54_0::IMetaDatenartVZApp> eBilanzWrapper(
    const kalvorrules_54_0::IMetaDatenartVZApp* meta);

// The run over the data and the sink wrapped for E-Bilanz names, without application
// conditions.
void validateEBilanz(kalvorrules_54_0::ValidationCommand& command, kalvorrules_54_0::IDaten& daten,
                     kalvorrules_54_0::IErgebnis& ergebnis);

// The validator of one generated dataset. Meta is the dataset's metadata class (static
// instance() and getProperty(key)), Regeln its rule set, built over the metadata. A validator
// starts with every member null, so it can be a constant-initialised static; the first checkAll
// or getMetaDatenartVZApp sets it up once (a set-up that throws is tried again next time).
template <class Meta, class Regeln>
class ValidatorFrame : public kalvorrules_54_0::IXRValidator {
 public:
  ValidatorFrame(const ValidatorFrame&) = delete;
  ValidatorFrame& operator=(const ValidatorFrame&) = delete;
  // Deletes the rule set and the wrapper; the metadata singleton stays.
  ~ValidatorFrame() override = default;

  // One run through the runtime's validation command. What the run throws is logged (the set-up
  // is not guarded) and rethrown unchanged; results already in the sink stay there.
  void checkAll(kalvorrules_54_0::IDaten* daten,
                const std::map<std::string, kalvorrules_54_0::IApplikationsBed*>& bedingungen,
                kalvorrules_54_0::IErgebnis* ergebnis,
                const kalvorrules_54_0::ValidationParameters& parameter,
                kalvorrules_54_0::ILogger* logger) override {
    setUp();
    try {
      if (daten == nullptr || ergebnis == nullptr) {
        throw std::invalid_argument("checkAll ohne Daten oder Ergebnis");
      }
      kalvorrules_54_0::ValidationCommand command(*regeln_, parameter, *validierung_, logger);
      if (ebilanz_ == nullptr) {
        command.validate(*daten, bedingungen, *ergebnis);
      } else {
        validateEBilanz(command, *daten, *ergebnis);
      }
    } catch (const std::exception& fehler) {
      logCheckAllFailure(logger, validatorName_, &fehler);
      throw;
    } catch (...) {
      logCheckAllFailure(logger, validatorName_, nullptr);
      throw;
    }
  }

  // The wrapper when the dataset asks for one, else the metadata singleton.
  const kalvorrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override {
    setUp();
    if (ebilanz_ != nullptr) return ebilanz_.get();
    return meta_;
  }

  // The dataset's fixed property; needs no set-up. Throws std::runtime_error "Der Schlüssel wird
  // nicht unterstützt!" for a key the dataset does not define.
  boost::any getProperty(const std::string& key) const override { return Meta::getProperty(key); }

  // Null until set up.
  const Regeln* getRegeln() const { return regeln_.get(); }

 protected:
  // The name is the dataset's validator name in the log texts ("vopa_kttanmeldunghh_3").
  constexpr explicit ValidatorFrame(const char* validatorName) : validatorName_(validatorName) {}

 private:
  void setUp() {
    kalvorrules_54_0::callOnce(once_, [this] { init(); });
  }

  void init() {
    Meta* meta = Meta::instance();
    auto regeln = std::make_unique<Regeln>(meta);
    auto ebilanz = eBilanzWrapper(meta);
    meta_ = meta;
    validierung_ = meta->getMetaDataValidierung();
    regeln_ = std::move(regeln);
    ebilanz_ = std::move(ebilanz);
  }

  boost::once_flag once_ = BOOST_ONCE_INIT;
  Meta* meta_ = nullptr;
  const kalvorrules_54_0::IMetaDataValidierung* validierung_ = nullptr;
  std::unique_ptr<Regeln> regeln_;
  std::unique_ptr<const kalvorrules_54_0::IMetaDatenartVZApp> ebilanz_;
  const char* validatorName_;
};

// What the exports of every dataset do: a new validator with all members null, and its release
// (null is ignored).
template <class Validator>
const Validator* createValidator() {
  return new Validator();
}

template <class Validator>
void releaseValidator(const Validator* validator) {
  delete validator;
}

}  // namespace vopa::generated
