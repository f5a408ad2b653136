#include "tools/compiler/steps.h"

#include "tools/pictures/pictures.h"
#include "tools/plain/plain_files.h"
#include "tools/sounds/sounds.h"
#include "tools/sounds/voices.h"

namespace tools {

std::vector<Step> AllSteps() {
  return {
      {"sounds", ".sounds", EachFile(PlanSounds)},
      {"pictures", ".xml", PlanPictures},
      {"sounds", ".voices", EachFile(PlanVoices)},
      {"language", ".texts", PlanLanguage},
      {"language", ".phrases", EachFile(PlanPhrases)},
      {"fonts", ".fonts", EachFile(PlanFonts)},
      {"rules", "", EachFile(PlanCopy)},
      {"shaders", "", EachFile(PlanCopy)},
      {"particles", "", EachFile(PlanCopy)},
  };
}

}  // namespace tools
