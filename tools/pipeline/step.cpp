/*
 * Turns a plan for one file into a planner for all files of a step, which reads them in parallel
 * and joins their jobs in the order of the files.
 */
#include "tools/pipeline/step.h"

#include <algorithm>
#include <iterator>

#include "tools/pipeline/parallel.h"

namespace tools {

Planner EachFile(
    const std::function<Jobs(const std::string& file, const std::string& folder)>& plan) {
  return [plan](const Sources& sources) {
    std::vector<Jobs> planned(sources.files.size());
    InParallel(planned.size(),
               [&](size_t i) { planned[i] = plan(sources.files[i], sources.folder); });
    Jobs all;
    for (Jobs& jobs : planned) std::move(jobs.begin(), jobs.end(), std::back_inserter(all));
    return all;
  };
}

}  // namespace tools
