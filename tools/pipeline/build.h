/// Brings a resource folder up to date with the assets.
#pragma once

#include <string>
#include <vector>

#include "tools/pipeline/step.h"

namespace tools {

struct BuildOptions {
  std::string assets;
  /// What was made, and from what, is recorded beside it in a file that ends in ".made".
  std::string output;
  /// Stands for the code of the steps: when it changes, everything is made again.
  std::string toolVersion;
};

struct BuildReport {
  int made = 0;
  int removed = 0;
};

/// Runs, in parallel, the jobs whose recipes changed or whose outputs are gone, and removes what an
/// earlier build made and no job claims any more. Throws std::runtime_error, a line for each fault.
BuildReport Build(const std::vector<Step>& steps, const BuildOptions& options);

}  // namespace tools
