#pragma once

// For the expansions of resources/Datasets.def: LM_IF_VALIDATED_<validated>(...) keeps its
// arguments for a dataset whose validator is built and drops them for the others.
#define LM_IF_VALIDATED_0(...)
#define LM_IF_VALIDATED_1(...) __VA_ARGS__

namespace vopa::resources {

// A dataset's name (Datenart with its generation) and its lower-case form.
struct DatasetNames {
  const char* name;
  const char* lower;
};

// The datasets whose validator is built, in list order.
inline constexpr DatasetNames kValidatedDatasets[] = {
#define DATASET(name, lower, unit, validated) LM_IF_VALIDATED_##validated({#name, #lower}, )
#include "resources/Datasets.def"
#undef DATASET
};

}  // namespace vopa::resources
