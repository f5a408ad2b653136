#include "tools/sounds/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/audio.h"
#include "tools/sounds/score.h"

namespace tools {
namespace {

constexpr float kEffectPeak = 0.8F;
constexpr float kMusicPeak = 0.45F;

/// Adds the echoes of a hall: four combs side by side, blurred by two all-pass filters.
void AddReverb(std::vector<float>& track, float amount) {
  constexpr float kFeedback = 0.8F;
  constexpr float kDullness = 0.35F;
  track.resize(track.size() + kSampleRate * 3 / 2);
  std::vector<float> echoes(track.size());
  for (const size_t delay : {1307, 1493, 1637, 1811}) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < track.size(); ++i) {
      float& held = line[i % delay];
      echoes[i] += held / 4;
      dulled = std::lerp(held, dulled, kDullness);
      // The offset keeps a dying echo clear of the denormal numbers, which are slow.
      held = track[i] + dulled * kFeedback + 1e-12F;
    }
  }
  for (const size_t delay : {557, 223}) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < echoes.size(); ++i) {
      float& held = line[i % delay];
      const float fed = echoes[i] + held / 2;
      echoes[i] = held - fed / 2;
      held = fed;
    }
  }
  for (size_t i = 0; i < track.size(); ++i) track[i] += echoes[i] * amount;
}

/// Lets what rings on past the end sound over the beginning, as it will when the track repeats.
void CloseLoop(std::vector<float>& track, size_t length) {
  for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  track.resize(length);
}

Audio Perform(const Score& score) {
  Audio audio{.rate = kSampleRate};
  for (const Note& note : score.notes) Play(note, audio.samples);
  if (score.reverb > 0) AddReverb(audio.samples, score.reverb);
  if (score.loops) CloseLoop(audio.samples, std::max(1L, std::lround(score.seconds * kSampleRate)));
  audio.Normalise(std::min(1.0, score.volume * (score.loops ? kMusicPeak : kEffectPeak)));
  if (!score.loops) audio.TrimSilence();
  return audio;
}

}  // namespace

Jobs PlanSounds(const std::string& file, const std::string& /*folder*/) {
  Jobs jobs;
  for (const Score& score : ReadScores(file)) {
    jobs.push_back(
        AudioJob(score.place, score.names, score.text, [score] { return Perform(score); }));
  }
  return jobs;
}

}  // namespace tools
