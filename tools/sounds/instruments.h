/// The instruments that sounds are written for, each a sum of sine partials and filtered noise.
#pragma once

#include <string_view>
#include <vector>

namespace tools {

constexpr int kSampleRate = 44100;

struct Instrument;

/// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

struct Note {
  const Instrument* instrument = nullptr;
  /// In seconds.
  double start = 0;
  double length = 0;
  /// In Hz, at its start and at its end.
  double pitch = 0;
  double endPitch = 0;
  double gain = 1;
};

/// The pitch that the instrument has when a note gives none.
double OwnPitch(const Instrument& instrument);

/// Adds the note to the track, which grows to hold it. The same note always sounds the same.
void Play(const Note& note, std::vector<float>& track);

}  // namespace tools
