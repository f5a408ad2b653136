/*
 * Lists which folder and file ending goes to which planner; the build takes its steps from this
 * table. Planners wrapped in EachFile see one source at a time.
 */
#include "tools/compiler/steps.h"

#include "tools/bet_areas/maps.h"
#include "tools/layouts/compiler.h"
#include "tools/models/models.h"
#include "tools/pictures/pictures.h"
#include "tools/plain/plain_files.h"
#include "tools/sounds/sounds.h"
#include "tools/sounds/voices.h"

namespace tools {
namespace {

Jobs PlanLayouts(const std::string& file, const std::string& folder) {
  Jobs jobs;
  for (const layouts::Output& output : layouts::Compile(file, folder).outputs) {
    // One layout file can give several outputs, each placed at the file as a whole, without a
    // line.
    jobs.push_back(ReadyJob({file}, output.name, output.bytes));
  }
  return jobs;
}

}  // namespace

std::vector<Step> AllSteps() {
  // Pictures and .texts get their files together, since several files may share a sheet and the
  // texts merge into one table. An empty ending sets no condition, so files such as
  // rules/folder/file are copied too.
  return {
      {"sounds", ".sounds", EachFile(PlanSounds)}, {"pictures", ".xml", PlanPictures},
      {"layouts", ".xml", EachFile(PlanLayouts)},  {"sounds", ".voices", EachFile(PlanVoices)},
      {"language", ".texts", PlanLanguage},        {"language", ".phrases", EachFile(PlanPhrases)},
      {"fonts", ".fonts", EachFile(PlanFonts)},    {"rules", "", EachFile(PlanCopy)},
      {"shaders", "", EachFile(PlanCopy)},         {"particles", "", EachFile(PlanCopy)},
      {"models", ".xml", EachFile(PlanModels)},    {"bet_areas", ".xml", EachFile(PlanBetAreaMaps)},
  };
}

}  // namespace tools
