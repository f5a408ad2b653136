/*
 * Synthesises notes and mixes them into a track of samples. A note points to an entry of a
 * constant table, which says which partials, noise and envelope make up its sound. Play works in
 * short blocks: it asks PitchAt and LoudnessAt for the block's end, lets the oscillators and the
 * noise filter add to an empty block, then fades that into the track. Oscillators and noise belong
 * to one note and carry their state from block to block, so the blocks join without a break.
 */
#include "tools/sounds/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>

namespace tools {

struct Instrument {
  // Held lasts for the note's length and then falls away over the ring. Struck dies away over the
  // ring, whatever the note's length. Fading and Swelling fit into the length: one sinks to
  // silence, the other rises and sinks again.
  enum class Envelope { Held, Struck, Fading, Swelling };
  enum class Filter { Band, Low };

  struct Partial {
    /// Of its frequency to the note's pitch.
    double ratio;
    // Levels are added up as they are, so more partials make a louder instrument.
    float level;
    /// How much faster than the note it dies away, per second.
    double damping = 0;
  };

  std::string_view name;
  Envelope envelope = Envelope::Held;
  std::vector<Partial> partials;
  /// Seconds until it is fully there, and that it sounds on: after a held note, or once struck.
  double attack = 0.002;
  double ring = 0.03;
  double pitch = 440;
  // The share by which the pitch swings to either side: 0.005 moves it by half a percent.
  double vibrato = 0;
  /// What a drum's pitch falls to, as a share of where it starts.
  double drop = 1;
  // At zero the noise is left out altogether.
  float noise = 0;
  Filter filter = Filter::Band;
  /// Of the noise's frequency to the note's pitch.
  double noiseRatio = 1;
};

namespace {

using Envelope = Instrument::Envelope;
using Partials = std::vector<Instrument::Partial>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHz = 5.2;
/// A decay ends at e to the minus this: a quarter of a percent.
constexpr double kDecay = 6;
/// Pitch and loudness are worked out anew after this many samples.
constexpr size_t kBlock = 16;

/// Every `stride`th harmonic, the nth of them with the level n to the minus `slope`.
Partials Harmonics(int count, int stride, double slope, double damping = 0) {
  Partials partials;
  // Four harmonics with stride 2 and slope 2 are 1, 3, 5 and 7, with levels 1, 1/9, 1/25 and 1/49.
  // The damping grows with n - 1, so the first harmonic gets none and the tone grows duller as it
  // dies away.
  for (int i = 0; i < count; ++i) {
    const double n = 1 + i * stride;
    partials.push_back({n, static_cast<float>(std::pow(n, -slope)), damping * (n - 1)});
  }
  return partials;
}

/// Each partial beside a slightly sharp twin, as when several play together.
Partials Ensemble(Partials partials) {
  // The count is taken before the loop, or the twins would get twins in turn without end. At 440
  // Hz a first partial's twin lies at 441.76 Hz, and the two beat slowly against each other.
  for (size_t i = 0, count = partials.size(); i < count; ++i) {
    partials[i].level *= 0.6F;
    partials.push_back({partials[i].ratio * 1.004, partials[i].level * 0.6F});
  }
  return partials;
}

// Scores refer to these by name. FindInstrument hands out pointers into this table, so it has to
// stay constant while notes exist. Fields that an entry leaves out take the defaults of
// Instrument.
const std::vector<Instrument> kInstruments = {
    {.name = "sine", .partials = {{1, 1}}},
    {.name = "triangle", .partials = Harmonics(4, 2, 2)},
    {.name = "square", .partials = Harmonics(6, 2, 1)},
    {.name = "saw", .partials = Harmonics(10, 1, 1)},
    {.name = "flute",
     .partials = Harmonics(4, 1, 2.4),
     .attack = .05,
     .ring = .12,
     .vibrato = .005,
     .noise = .04F},
    {.name = "brass", .partials = Harmonics(8, 1, 1.1), .attack = .03, .ring = .1, .vibrato = .002},
    {.name = "strings", .partials = Ensemble(Harmonics(4, 1, 1.5)), .attack = .25, .ring = .4},
    {.name = "piano",
     .envelope = Envelope::Struck,
     .partials = Harmonics(6, 1, 1.6, 1.2),
     .ring = 2},
    {.name = "pluck",
     .envelope = Envelope::Struck,
     .partials = Harmonics(8, 1, 1.1, 2.5),
     .ring = 1.4},
    {.name = "bass",
     .envelope = Envelope::Struck,
     .partials = Harmonics(4, 1, 1.5, 2),
     .attack = .008,
     .ring = 1.4,
     .pitch = 65},
    {.name = "marimba",
     .envelope = Envelope::Struck,
     .partials = {{1, 1}, {4, .35F, 18}, {9.9, .1F, 60}},
     .ring = .7},
    {.name = "bell",
     .envelope = Envelope::Struck,
     .partials = {{1, 1}, {2, .3F, 2}, {2.76, .25F, 5}, {5.4, .12F, 12}},
     .ring = 1,
     .pitch = 1760},
    {.name = "gong",
     .envelope = Envelope::Struck,
     .partials =
         {{1, 1}, {1.48, .7F}, {2.11, .6F, .5}, {2.9, .4F, 1}, {4.23, .3F, 2}, {5.7, .2F, 3}},
     .attack = .01,
     .ring = 2.5,
     .pitch = 180,
     .drop = .95,
     .noise = .1F,
     .noiseRatio = 14},
    {.name = "clack",
     .envelope = Envelope::Struck,
     .partials = {{1, .7F}, {1.62, .5F, 40}, {2.41, .3F, 80}},
     .attack = .0004,
     .ring = .05,
     .pitch = 2800,
     .noise = .5F},
    {.name = "kick",
     .envelope = Envelope::Struck,
     .partials = {{1, 1.4F}},
     .ring = .35,
     .pitch = 120,
     .drop = .15},
    {.name = "snare",
     .envelope = Envelope::Struck,
     .partials = {{1, .5F, 15}},
     .ring = .22,
     .pitch = 190,
     .noise = 1,
     .noiseRatio = 16},
    {.name = "hat", .envelope = Envelope::Struck, .ring = .08, .pitch = 8500, .noise = .6F},
    {.name = "noise", .envelope = Envelope::Fading, .pitch = 2000, .noise = 1},
    {.name = "rumble",
     .envelope = Envelope::Fading,
     .pitch = 200,
     .noise = 1,
     .filter = Instrument::Filter::Low},
    {.name = "whoosh", .envelope = Envelope::Swelling, .pitch = 1500, .noise = 1},
};

// How long the note sounds, which can differ from its written length: a flute held for 0.5 seconds
// takes 0.62, while a struck piano always takes 2.
double SecondsOf(const Note& note) {
  const Instrument& instrument = *note.instrument;
  if (instrument.envelope == Envelope::Struck) return instrument.ring;
  return note.length + (instrument.envelope == Envelope::Held ? instrument.ring : 0);
}

// A factor from 0 to 1, before the note's gain.
double LoudnessAt(const Note& note, double time) {
  const Instrument& instrument = *note.instrument;
  const double onset = std::min(1.0, time / instrument.attack);
  const double left = std::max(0.0, 1 - time / SecondsOf(note));
  switch (instrument.envelope) {
    case Envelope::Held:
      // Above 1 until the note's length is over, hence the clamp; then it falls in a straight line
      // to zero.
      return onset * std::clamp(1 - (time - note.length) / instrument.ring, 0.0, 1.0);
    case Envelope::Struck:
      return onset * std::exp(-kDecay * time / instrument.ring);
    case Envelope::Fading:
      return onset * left * left;
    case Envelope::Swelling:
      // Half a turn of a sine, squared: silent at both ends and loudest in the middle. It rises
      // slowly by itself, so the attack is not applied.
      return std::pow(std::sin(left * kTurn / 2), 2);
  }
  return 0;
}

double PitchAt(const Note& note, double time) {
  const Instrument& instrument = *note.instrument;
  // Glides by equal intervals in equal times: from 220 to 880 Hz it passes 440 halfway. Past the
  // note's length it stays at the end pitch. The pitch and the length must be above zero, as both
  // are divisors.
  const double glide = std::pow(note.endPitch / note.pitch, std::min(1.0, time / note.length));
  // A kick starts at 120 Hz and reaches 0.15 of that, 18 Hz, when its ring of 0.35 seconds is
  // over.
  const double drop = std::pow(instrument.drop, time / instrument.ring);
  return note.pitch * glide * drop * (1 + instrument.vibrato * std::sin(kTurn * kVibratoHz * time));
}

/// A sine of a phase whose 32 bits make one turn.
class Oscillator {
 public:
  void Add(double frequency, float level, std::span<float> block) {
    // A tone at or above half the sample rate would fold back as a false lower one, so it is left
    // out.
    if (frequency >= kSampleRate / 2.0) return;
    // The share of a turn per sample, scaled to 32 bits: 11025 Hz is a quarter turn, or 2 to the
    // 30th. The sum overflows exactly at a full turn, so the phase needs no reset, and its top 13
    // bits choose one of 8192 sines.
    const auto advance = static_cast<uint32_t>(frequency / kSampleRate * 0x1p32);
    for (float& sample : block) sample += level * kSines[(phase_ += advance) >> (32 - kBits)];
  }

 private:
  static constexpr int kBits = 13;
  static inline const std::array<float, 1 << kBits> kSines = [] {
    std::array<float, 1 << kBits> sines;
    for (size_t i = 0; i < sines.size(); ++i) sines[i] = std::sin(kTurn * i / sines.size());
    return sines;
  }();

  uint32_t phase_ = 0;
};

/// White noise through a state-variable filter, about as loud at every frequency.
class Noise {
 public:
  explicit Noise(uint32_t seed) : random_(seed) {}

  void Add(double frequency, float level, Instrument::Filter filter, std::span<float> block) {
    // The tangent grows without bound towards half the sample rate, so the frequency is capped at
    // 0.45 of it.
    const double g = std::tan(std::min(frequency / kSampleRate, 0.45) * kTurn / 2);
    // A low band lets less of the white noise through, so it is raised more.
    const double scale = level * 0.7 * std::sqrt((1 + g) / g);
    for (float& sample : block) {
      const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
      // Band and low are both worked out from the state that the last sample left. That state is
      // renewed only afterwards, for the next sample.
      const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1));
      const double low = low_ + g * band;
      band_ = 2 * band - band_;
      low_ = 2 * low - low_;
      sample += scale * (filter == Instrument::Filter::Low ? low : band);
    }
  }

 private:
  std::minstd_rand random_;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::find_if(kInstruments.begin(), kInstruments.end(),
                                  [&](const Instrument& each) { return each.name == name; });
  return found == kInstruments.end() ? nullptr : &*found;
}

double OwnPitch(const Instrument& instrument) { return instrument.pitch; }

void Play(const Note& note, std::vector<float>& track) {
  const Instrument& instrument = *note.instrument;
  // Notes may come in any order, as each is added at its own start.
  const auto first = static_cast<size_t>(note.start * kSampleRate);
  // The one more block makes up for the fraction that the cast drops, so the end of the note is
  // not cut.
  const auto blocks = static_cast<size_t>(SecondsOf(note) * kSampleRate / kBlock) + 1;
  track.resize(std::max(track.size(), first + blocks * kBlock));

  std::vector<Oscillator> oscillators(instrument.partials.size());
  // The seed comes from the start, so the noise is the same in every build but differs between
  // notes that start at different samples.
  Noise noise(first + 1);
  double loudness = 0;
  for (size_t done = 0; done < blocks * kBlock; done += kBlock) {
    // The block's end, because the loudness is to arrive there with the last sample.
    const double time = static_cast<double>(done + kBlock) / kSampleRate;
    const double pitch = PitchAt(note, time);
    std::array<float, kBlock> block{};
    for (size_t i = 0; i < oscillators.size(); ++i) {
      const Instrument::Partial& partial = instrument.partials[i];
      oscillators[i].Add(pitch * partial.ratio, partial.level * std::exp(-partial.damping * time),
                         block);
    }
    if (instrument.noise > 0) {
      noise.Add(pitch * instrument.noiseRatio, instrument.noise, instrument.filter, block);
    }

    // Loudness moves in a straight line from the last block's value to the new one, since a jump
    // every 16 samples would be heard as a buzz. It begins at zero, so the note starts without a
    // click.
    const double change = (note.gain * LoudnessAt(note, time) - loudness) / kBlock;
    for (size_t i = 0; i < kBlock; ++i) track[first + done + i] += block[i] * (loudness += change);
  }
}

}  // namespace tools
