#pragma once

#include <cstddef>
#include <cstdint>

// The entry functions of the fuzz targets. The libFuzzer targets and the regression test call
// the same functions, so every input found by fuzzing replays in the normal build. Each returns
// normally for any input; a crash, a sanitizer report or an escaping exception is a finding.
namespace vopa::fuzz {

// Silences the host logger and builds the dataset metadata once. Xerces-C must be initialised
// by the caller, as the host does. Idempotent.
void prepareFuzzing();

// The input as a whole transfer document, read as the data-processing service reads it.
void fuzzTransferReader(const std::uint8_t* data, std::size_t size);

// The input as the Nutzdaten text of one block, read by the dataset's QXML reader and by a
// reader that keeps the RABE attributes and parses the text as it stands.
void fuzzQxmlReader(const std::uint8_t* data, std::size_t size);

// The input as one block of field values, formally checked against the dataset's metadata.
// One value per line: "<field>[<index>,...]@<root>=<value>", where <field> is a field number
// (taken modulo the number of fields) or a path; the index list and the root are optional
// (default: 1 on every level of the field, no root). In a value "\n" stands for a line break
// and "\\" for a backslash. Every value of a known field also goes through its own check.
void fuzzFormalCheck(const std::uint8_t* data, std::size_t size);

// The input as XML text from outside: where the attribute limits let it pass, read as UTF-8 as
// the plug-in reads it, or as the host's markup of it in the encoding the parser finds by itself,
// the parser never reports an element beyond them. Aborts when it does.
void fuzzAttributeBound(const std::uint8_t* data, std::size_t size);

// The number of datasets with a validator, in the order of resources/Datasets.def.
std::size_t pipelineDatasetCount();

// The input's first byte chooses a dataset with a validator (its low seven bits, modulo their
// number) and, by its high bit, whether the blocks are also printed into memory; the rest is a
// whole transfer that the dataset's data-processing service reads, processes and prints as the
// host has it do.
void fuzzDatasetPipeline(const std::uint8_t* data, std::size_t size);

}  // namespace vopa::fuzz
