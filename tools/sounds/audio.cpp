/*
 * Shapes samples in memory and encodes them as WAV or MP3 files. AudioJob checks the names while
 * planning and puts off the costly part: when the job runs, it renders once and encodes that same
 * audio for each name. WAV bytes are written by hand, while MP3 goes through an encoder opened
 * anew for each file, so jobs on different threads share none.
 */
#include "tools/sounds/audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

namespace tools {
namespace {

// As a share of full scale, about 54 decibels below it.
constexpr float kFaintest = 0.002F;

// Writes the lowest byte first, as WAV wants it: 44100 in four bytes becomes 44 AC 00 00 in
// hexadecimal.
void Append(Bytes& bytes, uint32_t number, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

Bytes ToWav(const Audio& audio) {
  constexpr int kSampleBytes = 2;
  const uint32_t dataSize = audio.samples.size() * kSampleBytes;
  Bytes wav = "RIFF";
  // The size counts what follows this field: 36 bytes of header, then the samples.
  Append(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  Append(wav, 16, 4);  // The size of the format.
  Append(wav, 1, 2);   // PCM.
  Append(wav, 1, 2);   // One channel.
  Append(wav, audio.rate, 4);
  Append(wav, audio.rate * kSampleBytes, 4);
  Append(wav, kSampleBytes, 2);
  Append(wav, kSampleBytes * 8, 2);
  wav += "data";
  Append(wav, dataSize, 4);
  for (const float sample : audio.samples) {
    // Without the clamp, a sample beyond full scale would wrap round to the opposite sign, because
    // only the low two bytes are kept.
    Append(wav, std::lround(std::clamp(sample, -1.F, 1.F) * INT16_MAX), kSampleBytes);
  }
  return wav;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// The lock covers only the opening; the encoding itself runs in parallel. The settings must all be
// made before lame_init_params, which puts them into effect.
Encoder OpenEncoder(int rate) {
  static std::mutex mutex;  // Opening an encoder fills tables that all of them share.
  const std::scoped_lock lock(mutex);
  Encoder encoder(lame_init(), lame_close);
  lame_set_num_channels(encoder.get(), 1);
  lame_set_mode(encoder.get(), MONO);
  lame_set_in_samplerate(encoder.get(), rate);
  lame_set_out_samplerate(encoder.get(), rate);
  lame_set_brate(encoder.get(), 96);
  lame_set_quality(encoder.get(), 7);
  if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("cannot open the MP3 encoder");
  return encoder;
}

Bytes ToMp3(const Audio& audio) {
  const Encoder encoder = OpenEncoder(audio.rate);
  const int count = static_cast<int>(audio.samples.size());
  // One second at 44100 Hz gets 55125 + 14400 = 69525 bytes.
  const int room = count * 5 / 4 + 2 * 7200;  // The encoder's own worst case, and its flush.
  Bytes mp3(room, '\0');
  auto* out = reinterpret_cast<unsigned char*>(mp3.data());
  int size = lame_encode_buffer_ieee_float(encoder.get(), audio.samples.data(),
                                           audio.samples.data(), count, out, room);
  if (size < 0) throw std::runtime_error("cannot encode an MP3");
  // The encoder holds back its last samples until it is flushed, so the flush writes on from where
  // the encoding stopped.
  size += lame_encode_flush(encoder.get(), out + size, room - size);
  // The first frame tells a player how much padding to drop, so that a loop has no gap.
  lame_get_lametag_frame(encoder.get(), out, size);
  mp3.resize(size);
  return mp3;
}

}  // namespace

// Silence is left alone, as there is nothing to scale and the division would be by zero. With a
// peak of 0.9 and a loudest sample of 0.3, all are tripled.
void Audio::Normalise(float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return;
  for (float& sample : samples) sample *= peak / loudest;
}

// Stops at the last sample that can be heard, so quiet stretches before it stay. One sample is
// kept even of pure silence.
void Audio::TrimSilence() {
  while (samples.size() > 1 && std::abs(samples.back()) < kFaintest) samples.pop_back();
}

Job AudioJob(const Place& place, const std::vector<std::string>& names, const std::string& recipe,
             const std::function<Audio()>& render) {
  for (const std::string& name : names) {
    if (!name.ends_with(".mp3") && !name.ends_with(".wav")) {
      throw SourceError(place, "\"" + name + "\" ends in neither .mp3 nor .wav");
    }
  }
  // The job runs after this call has returned, so it holds copies of the names and of the
  // renderer. The files come out in the order of the names, which are also the job's outputs.
  return {place, names, recipe, [names, render] {
            const Audio audio = render();
            std::vector<Bytes> files;
            files.reserve(names.size());
            for (const std::string& name : names) {
              files.push_back(name.ends_with(".wav") ? ToWav(audio) : ToMp3(audio));
            }
            return files;
          }};
}

}  // namespace tools
