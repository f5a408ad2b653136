/// Sound in memory, and the files that it is stored as.
#pragma once

#include <string>
#include <vector>

#include "tools/pipeline/step.h"

namespace tools {

/// One channel, from -1 to 1.
struct Audio {
  int rate = 0;
  std::vector<float> samples;

  /// Scales the samples so that the loudest reaches the peak.
  void Normalise(float peak);
  /// Drops the end that is too faint to be heard.
  void TrimSilence();
};

/// A job that stores the audio under each name, as MP3 or WAV by its ending.
/// Throws SourceError for any other ending.
Job AudioJob(const Place& place, const std::vector<std::string>& names, const std::string& recipe,
             const std::function<Audio()>& render);

}  // namespace tools
