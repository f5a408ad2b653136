/// One kind of source, and how it becomes resources.
///
/// A step only plans: it reads its sources and says which jobs there are. The build decides which
/// of them must run. Planning and jobs refuse a source by throwing SourceError.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/templates/source_error.h"

namespace tools {

/// The contents of a file.
using Bytes = std::string;

struct Job {
  /// Where its outputs are asked for.
  Place place;
  /// Paths under the resource folder.
  std::vector<std::string> outputs;
  /// All that the outputs depend on. While it stays the same, they are not made again.
  std::string recipe;
  /// The contents of the outputs, in their order. Runs on any thread, beside other jobs.
  std::function<std::vector<Bytes>()> make;
};

using Jobs = std::vector<Job>;

/// A job for contents that are cheap enough to work out while planning.
inline Job ReadyJob(const Place& place, const std::string& output, const Bytes& contents) {
  return {place, {output}, contents, [contents] { return std::vector<Bytes>{contents}; }};
}

struct Sources {
  /// The step's folder; every file's path begins with it.
  std::string folder;
  /// In alphabetical order.
  std::vector<std::string> files;
};

using Planner = std::function<Jobs(const Sources&)>;

struct Step {
  /// Under the assets; searched at every depth.
  std::string folder;
  /// With its dot; empty takes every file.
  std::string extension;
  Planner plan;
};

/// The planner of a step whose files have nothing to do with each other. They are read in parallel.
Planner EachFile(
    const std::function<Jobs(const std::string& file, const std::string& folder)>& plan);

}  // namespace tools
