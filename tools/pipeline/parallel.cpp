/*
 * Spreads calls over threads that take the next index from a shared counter until none is left.
 */
#include "tools/pipeline/parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tools {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  // One slot for each index, so threads need no lock.
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  {
    // The number of processors may be reported as 0. With a count of 0 no thread starts. Leaving
    // the block joins the threads before the errors are read.
    const size_t processors = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers(std::min(count, processors));
    for (std::jthread& worker : workers) worker = std::jthread(drain);
  }

  std::string report;
  for (const std::string& error : errors) {
    // A fault in a shared file is met once by each of its users.
    if (report.find(error) == std::string::npos) report += (report.empty() ? "" : "\n") + error;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace tools
