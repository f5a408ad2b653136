/*
 * Reads a text of sounds and music into scores, each a list of notes with times in seconds. A
 * heading opens a score, and the lines up to the next heading belong to it: settings change the
 * score or the step, and any other line is one instrument's layer. ReadScores builds a Layer for
 * such a line, which collects all its options first and then adds its notes to the open score.
 * Layers start at zero unless told otherwise, so they sound together.
 */
#include "tools/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/pipeline/files.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

constexpr double kDefaultStep = 0.1;
constexpr double kLongestSeconds = 600;

/// The lines without their comments, and with each "&" line joined to the one before.
std::vector<Line> ReadStatements(const std::string& file) {
  std::vector<Line> statements;
  for (Line& line : ReadLines(file)) {
    // The space is part of the mark, so that the sharp in "F#5" does not begin a comment.
    line.text = line.text.substr(0, line.text.find(" #"));
    // A joined line takes the place of the statement that it continues, so errors in it point to
    // the first line.
    if (line.text.front() == '&' && !statements.empty()) {
      statements.back().text += " " + line.text.substr(1);
    } else {
      statements.push_back(line);
    }
  }
  return statements;
}

double Amount(std::string_view text, const Place& place) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number < 0) throw SourceError(place, '"' + std::string(text) + "\" is no amount");
  return *number;
}

/// The frequency of a note name such as "C4", "F#5" or "Bb3".
std::optional<double> NamedPitch(std::string_view name) {
  // A letter's position is its distance from C in semitones, with spaces for the black keys: D is
  // at 2, F at 5 and A at 9.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t letter = name.empty() ? kOctave.npos : kOctave.find(name.front());
  if (letter == kOctave.npos) return std::nullopt;
  name.remove_prefix(1);
  // One for a sharp, minus one for a flat, zero for neither.
  const int accidental = name.starts_with('#') - name.starts_with('b');
  const std::optional<double> octave = ParseNumber(name.substr(accidental == 0 ? 0 : 1));
  if (!octave) return std::nullopt;
  // For "Bb3" this is -12 + 11 - 1 - 9 = -11 semitones from A4, which gives about 233 Hz.
  const double aboveA4 = (*octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
  return 440 * std::exp2(aboveA4 / 12);
}

/// One instrument's line.
class Layer {
 public:
  // Beats are only collected here, so an option counts for the whole line wherever it stands in
  // it. Bars are skipped. The random numbers are seeded with the count of words, so a line
  // scatters alike in every build.
  Layer(const std::vector<std::string>& words, double step, const Place& place)
      : instrument_(FindInstrument(words.front())),
        place_(place),
        step_(step),
        random_(words.size()) {
    if (!instrument_) throw SourceError(place, "there is no instrument \"" + words.front() + '"');
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      const std::vector<std::string> option = Split(*word, '=');
      if (option.size() == 2) {
        Set(option[0], Amount(option[1], place));
      } else if (*word != "|") {
        beats_.push_back(*word);
      }
    }
    // A line without beats plays once, at the instrument's own pitch.
    if (beats_.empty()) beats_.emplace_back("x");
  }

  // Time runs on from round to round, so this is meant to be called once for a layer. Rests at the
  // end count towards the score's length.
  void AddTo(Score& score) {
    for (int round = 0; round < repeat_; ++round) {
      for (const std::string& beat : beats_) AddBeat(beat, score.notes);
    }
    score.seconds = std::max(score.seconds, time_);
  }

 private:
  void Set(const std::string& option, double value) {
    if (option == "step") {
      step_ = value;
    } else if (option == "at") {
      time_ = value;
    } else if (option == "gain") {
      gain_ = value;
    } else if (option == "repeat") {
      repeat_ = value;
    } else if (option == "jitter") {
      // With the cap, a scattered note keeps at least 0.3 of its gain.
      jitter_ = std::min(value, 1.0);
    } else {
      throw SourceError(place_, "there is no option \"" + option + '"');
    }
  }

  /// A rest, a note or a chord, with the steps that it lasts.
  void AddBeat(const std::string& beat, std::vector<Note>& notes) {
    const std::vector<std::string> pieces = Split(beat, ':');
    // "C4+E4:2" is a chord of two steps; without a colon a beat lasts one.
    const double length = step_ * (pieces.size() > 1 ? Amount(pieces[1], place_) : 1);
    if (length <= 0 || time_ + length > kLongestSeconds) {
      throw SourceError(place_, '"' + beat + "\" takes no time, or ends after ten minutes");
    }
    if (pieces[0] != "-") {
      for (const std::string& voice : Split(pieces[0], '+')) {
        const std::vector<std::string> glide = Split(voice, '>');
        // Each voice is scattered by itself, so a chord is not struck all at once. Without jitter
        // the delay is zero and the detuning is 1; with a jitter of 1 the pitch moves by up to 15
        // percent either way.
        const double delay = Scatter() * step_;
        const double detune = 1 + (Scatter() - jitter_ / 2) * 0.3;
        notes.push_back({instrument_, time_ + delay, length, Pitch(glide.front()) * detune,
                         Pitch(glide.back()) * detune, gain_ * (1 - Scatter() * 0.7)});
      }
    }
    // The delays are not counted here, so they do not add up and the layer keeps its tempo.
    time_ += length;
  }

  double Pitch(const std::string& text) const {
    if (text == "x") return OwnPitch(*instrument_);
    // A note name is tried first, then a plain number in Hz. Text that is neither becomes zero and
    // is refused along with a real zero.
    const double pitch = NamedPitch(text).value_or(ParseNumber(text).value_or(0));
    if (pitch <= 0) throw SourceError(place_, '"' + text + "\" is neither a note nor a frequency");
    return pitch;
  }

  /// From 0 to the jitter.
  double Scatter() { return jitter_ * random_() / std::mt19937::max(); }

  const Instrument* instrument_;
  Place place_;
  std::vector<std::string> beats_;
  double step_;
  double time_ = 0;
  double gain_ = 1;
  double repeat_ = 1;
  double jitter_ = 0;
  std::mt19937 random_;
};

}  // namespace

std::vector<Score> ReadScores(const std::string& file) {
  std::vector<Score> scores;
  double step = kDefaultStep;
  for (const Line& line : ReadStatements(file)) {
    const std::vector<std::string> words = Words(line.text);
    const std::string& keyword = words.front();
    if (keyword == "sound" || keyword == "music") {
      if (words.size() < 2) throw SourceError(line.place, "the heading names no output");
      scores.push_back({line.place, {words.begin() + 1, words.end()}, "", keyword == "music"});
      // A tempo ends with its score.
      step = kDefaultStep;
    } else if (scores.empty()) {
      throw SourceError(line.place, "expected the heading \"sound\" or \"music\"");
    } else if (keyword == "tempo") {
      // A step is half a beat: a tempo of 120 beats a minute gives 0.25 seconds. It holds for the
      // layers below it, as a Layer takes the step when it is built.
      step = 30 / Amount(words.back(), line.place);
    } else if (keyword == "reverb") {
      scores.back().reverb = Amount(words.back(), line.place);
    } else if (keyword == "volume") {
      scores.back().volume = Amount(words.back(), line.place);
    } else {
      Layer(words, step, line.place).AddTo(scores.back());
    }
    // Comments are already gone, so editing only those leaves the score's text as it was.
    scores.back().text += line.text + '\n';
  }
  // This can be checked only now, as the layers come after their heading. A score of nothing but
  // rests is refused too.
  for (const Score& score : scores) {
    if (score.notes.empty()) throw SourceError(score.place, "nothing is played");
  }
  return scores;
}

}  // namespace tools
