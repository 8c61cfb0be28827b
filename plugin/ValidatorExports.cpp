// The validator exports of the datasets whose validator is built, for callers outside the
// plug-in: ErzeugeXRValidator_vopa_<lower> and ReleaseXRValidator_vopa_<lower>, declared in each
// dataset's XRValidator header.

#include "generated/ValidatedDatasets.h"
#include "resources/DatasetList.h"

#define LM_VALIDATOR_EXPORTS(lower)                                                   \
  namespace vopa_##lower {                                                            \
    const XRValidator_vopa_##lower* ErzeugeXRValidator_vopa_##lower() {               \
      return vopa::generated::createValidator<XRValidator_vopa_##lower>();            \
    }                                                                                 \
    void ReleaseXRValidator_vopa_##lower(const XRValidator_vopa_##lower* validator) { \
      vopa::generated::releaseValidator(validator);                                   \
    }                                                                                 \
  }

#define DATASET(name, lower, unit, validated) \
  LM_IF_VALIDATED_##validated(LM_VALIDATOR_EXPORTS(lower))
#include "resources/Datasets.def"
#undef DATASET
