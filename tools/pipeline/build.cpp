/*
 * Brings the output folder up to date by comparing fingerprints with a record from the last build.
 * When the sources are unchanged and all recorded outputs exist, Run returns at once. Otherwise it
 * plans all jobs, claims their outputs, removes recorded files that nobody claims, and runs only
 * the jobs that are not fresh. The record is written before the jobs start, with their outputs
 * marked unfinished, and again after they end, so that it never vouches for work still to be done.
 */
#include "tools/pipeline/build.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "tools/pipeline/claims.h"
#include "tools/pipeline/files.h"
#include "tools/pipeline/parallel.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

/// In the place of a fingerprint, while the work that it would vouch for is not done.
constexpr const char* kUnfinished = "unfinished";

// Decimal digits only, so it cannot equal the unfinished mark or contain the tab that separates
// fields in the record.
std::string Fingerprint(const std::string& text) {
  return std::to_string(std::hash<std::string>()(text));
}

/// What the last build left: a fingerprint of all its sources, and one for each output's recipe.
struct Record {
  std::string sources = kUnfinished;
  std::map<std::string, std::string> outputs;

  static Record Read(const std::string& path) {
    Record record;
    if (!fs::exists(path)) return record;
    for (const Line& line : ReadLines(path)) {
      const std::vector<std::string> fields = Split(line.text, '\t');
      // The line with a single field is the fingerprint of the sources; the others hold a recipe's
      // fingerprint, a tab and the output.
      if (fields.size() == 1) {
        record.sources = fields[0];
      } else {
        record.outputs[fields[1]] = fields[0];
      }
    }
    return record;
  }

  void Write(const std::string& path) const {
    std::string text = sources + '\n';
    for (const auto& [output, recipe] : outputs) text.append(recipe + '\t').append(output + '\n');
    WriteFile(path, text);
  }
};

// Accepts "a/b.png" but not "/a", "a/", "./a" or "a/../b". "../a" is already in normal form, hence
// the last test. An empty path has no filename and fails before its first part is read.
bool StaysInside(const fs::path& output) {
  return output.is_relative() && output.has_filename() && output == output.lexically_normal() &&
         *output.begin() != "..";
}

class Builder {
 public:
  // Adding an empty part and taking the parent drops a trailing slash, so "out" and "out/" both
  // give "out.made". The options are kept by reference and must outlive the builder.
  explicit Builder(const BuildOptions& options)
      : options_(options),
        recordPath_((fs::path(options.output) / "").parent_path().string() + ".made"),
        record_(Record::Read(recordPath_)) {}

  BuildReport Run(const std::vector<Step>& steps) {
    // Taken before planning, so that a source edited during the build differs from the record next
    // time.
    const std::string sources = FingerprintOfSources();
    const auto exists = [this](const auto& entry) { return fs::exists(PathOf(entry.first)); };
    if (sources == record_.sources &&
        std::all_of(record_.outputs.begin(), record_.outputs.end(), exists)) {
      return report_;
    }

    Jobs jobs = Plan(steps);
    // Needs the claims that planning has gathered. When planning throws, no output has been
    // removed and the record is untouched.
    RemoveUnclaimed();
    std::erase_if(jobs, [this](const Job& job) { return IsFresh(job); });
    MarkUnfinished(jobs);
    try {
      InParallel(jobs.size(), [&](size_t i) { Make(jobs[i]); });
    } catch (const std::exception&) {
      // Keeps the fingerprints of the jobs that succeeded. The sources stay marked unfinished, so
      // the next build plans again but skips those jobs.
      record_.Write(recordPath_);
      throw;
    }
    record_.sources = sources;
    record_.Write(recordPath_);
    return report_;
  }

 private:
  std::string PathOf(const std::string& output) const { return options_.output + "/" + output; }

  std::string FingerprintOf(const Job& job) const {
    return Fingerprint(options_.toolVersion + job.recipe);
  }

  // Paths are hashed along with contents, so a renamed file counts as a change. FindFiles sorts,
  // which keeps the result stable.
  std::string FingerprintOfSources() const {
    std::string all = options_.toolVersion;
    for (const std::string& file : FindFiles(options_.assets, "")) {
      all += file + Fingerprint(ReadFile(file));
    }
    return Fingerprint(all);
  }

  Jobs Plan(const std::vector<Step>& steps) {
    std::vector<Jobs> planned(steps.size());
    InParallel(steps.size(), [&](size_t i) {
      const std::string folder = options_.assets + "/" + steps[i].folder;
      planned[i] = steps[i].plan({folder, FindFiles(folder, steps[i].extension)});
    });

    Jobs all;
    // Claims are made here on one thread, in the order of the steps, so they need no lock.
    for (Jobs& jobs : planned) {
      for (Job& job : jobs) {
        for (const std::string& output : job.outputs) Claim(output, job.place);
        all.push_back(std::move(job));
      }
    }
    return all;
  }

  void Claim(const std::string& output, const Place& place) {
    if (!StaysInside(output)) {
      throw SourceError(place, '"' + output + "\" is not a plain path under the resource folder");
    }
    claims_.Claim(output, place);
  }

  void RemoveUnclaimed() {
    std::erase_if(record_.outputs, [this](const auto& entry) {
      if (claims_.Has(entry.first)) return false;
      // Only files named in the record are deleted, so others in the folder stay. The count rises
      // only if the file was still there.
      report_.removed += fs::remove(PathOf(entry.first));
      return true;
    });
  }

  // All outputs of a job must match and exist: if a sheet's texture is gone, its list is made
  // again too.
  bool IsFresh(const Job& job) const {
    const std::string recipe = FingerprintOf(job);
    return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& output) {
      const auto made = record_.outputs.find(output);
      return made != record_.outputs.end() && made->second == recipe && fs::exists(PathOf(output));
    });
  }

  /// So that a build that is broken off leaves nothing that passes for fresh.
  void MarkUnfinished(const Jobs& jobs) {
    record_.sources = kUnfinished;
    for (const Job& job : jobs) {
      for (const std::string& output : job.outputs) record_.outputs[output] = kUnfinished;
    }
    record_.Write(recordPath_);
  }

  void Make(const Job& job) {
    // Runs outside the lock, so that jobs work in parallel and only the writing takes turns.
    const std::vector<Bytes> contents = job.make();
    const std::string recipe = FingerprintOf(job);
    const std::scoped_lock lock(mutex_);
    for (size_t i = 0; i < job.outputs.size(); ++i) {
      WriteFile(PathOf(job.outputs[i]), contents.at(i));
      // Recorded only after the file is written, so an output whose writing fails stays
      // unfinished.
      record_.outputs[job.outputs[i]] = recipe;
      ++report_.made;
    }
  }

  const BuildOptions& options_;
  // Declared before the record, which is read from this path during construction.
  std::string recordPath_;
  Claims claims_;
  /// Guards the folder, the record and the report while jobs run.
  std::mutex mutex_;
  Record record_;
  BuildReport report_;
};

}  // namespace

BuildReport Build(const std::vector<Step>& steps, const BuildOptions& options) {
  return Builder(options).Run(steps);
}

}  // namespace tools
