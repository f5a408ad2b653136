/*
 * Checks the command line, runs the steps that turn the assets into resources and reports the
 * outcome. It exits with 0 on success or a lone --help, 1 when the build fails and 2 on wrong
 * usage.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/compiler/steps.h"
#include "tools/pipeline/build.h"
#include "tools/pipeline/files.h"

int main(int argc, char** argv) {
  if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
    std::puts(
        "Usage: tivra-resources ASSETS OUTPUT\n"
        "Brings the folder OUTPUT up to date with the sources in the folder ASSETS.");
    return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
  }
  try {
    // The program's own bytes serve as the tool version, so a rebuilt compiler makes the outputs
    // anew even when no source has changed.
    const size_t ownCode = std::hash<tools::Bytes>()(tools::ReadFile("/proc/self/exe"));
    const tools::BuildReport report =
        tools::Build(tools::AllSteps(), {argv[1], argv[2], std::to_string(ownCode)});
    if (report.made > 0 || report.removed > 0) {
      std::printf("Resources: %d made, %d removed\n", report.made, report.removed);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
