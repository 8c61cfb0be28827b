#pragma once

// For the expansions of resources/Datasets.def: LM_IF_VALIDATED_<validated>(...) keeps its
// arguments for a dataset whose validator is built and drops them for the others.
#define LM_IF_VALIDATED_0(...)
#define LM_IF_VALIDATED_1(...) __VA_ARGS__
