#pragma once

#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"

// What the golden tests of every dataset's bundled examples check, written once.
namespace vopa::e2e {

// Each example of the dataset ("KTTAnmeldungHH_3") is a valid transfer of the schemas the
// plug-in serves for it.
void expectValidAgainstServedSchemas(const std::string& dataset,
                                     const std::vector<std::string>& examples);

// One process run of a bundled example: the host options, the ticket of its block, the process
// step's code, the exit status and the exact findings in the host list's order.
struct ExampleRun {
  const char* example;
  std::vector<std::string> options;
  const char* ticket;
  const char* processCode;
  int status;
  std::vector<Finding> findings;
};

// Runs each row over examples/<lower>/ and checks it; the read step must succeed.
void expectExampleRuns(const std::string& lower, const std::vector<ExampleRun>& rows);

}  // namespace vopa::e2e
