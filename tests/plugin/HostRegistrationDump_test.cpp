// The command-line host prints what the plug-in registers.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vopa::ixu2 {
namespace {

struct HostRun {
  int status;
  std::string out;
};

// The arguments go to the shell as they are, so a caller must quote them where needed. The host's
// error output is discarded and only its standard output is kept.
HostRun runHost(const std::string& arguments) {
  const std::string command = std::string(LM_HOST_PATH) + " --plugin " + LM_PLUGIN_PATH +
                              " --log-level 5 " + arguments + " 2>/dev/null";
  HostRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // Called only after the output was read to its end, so the host is never cut off while writing.
  const int status = pclose(pipe);
  // A host ended by a signal has no exit code and is reported as -1, as is a pipe that could not
  // be opened.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Moves on by one character, so overlapping matches count: "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(HostRegistrationDump, ShowsVersionsFortyServicesAndTheLabels) {
  const HostRun run = runHost("registration");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\"43, 4, 4, 0\" \"2026, 43, 4, 4\" \"42.0.0.0\""), std::string::npos)
      << run.out;
  // Ten datasets with four services each. The print template is announced by one service per
  // dataset, hence 10 below.
  EXPECT_EQ(occurrences(run.out, "  type "), 40u);
  EXPECT_EQ(occurrences(run.out, "Druckvorlage-Information = "), 10u);
  EXPECT_NE(run.out.find("Druckvorlage-Information = \"2_wtbanmeldunghb.xml*3.0\""),
            std::string::npos);
  EXPECT_NE(run.out.find("3;VGNAnzeigeHH;3.3;;;3.3;;"), std::string::npos);
}

TEST(HostRegistrationDump, ShowsTheRootSchemaOfEachMode) {
  struct Row {
    const char* mode;
    const char* root;
  };
  // Only the mode differs between the rows; it appears twice in the root schema's URI.
  const Row rows[] = {{"11", "vopa://th11/kalvor11_UENSTAnzeigeBE_3_extern.xsd"},
                      {"12", "vopa://th12/kalvor12_UENSTAnzeigeBE_3_extern.xsd"}};
  for (const Row& row : rows) {
    const HostRun run =
        runHost(std::string("--dataset UENSTAnzeigeBE_3 --mode ") + row.mode + " schema");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(row.root), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UENSTAnzeigeBE (1.1-43.4-0)"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace vopa::ixu2
