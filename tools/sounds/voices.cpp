/*
 * Turns a table of spoken lines into audio jobs, one for each name that a line unfolds to.
 * Planning splits a line into name, voice and text and multiplies it out over the lists in braces,
 * so a malformed line throws at once. The speaking is deferred: a job's function runs espeak-ng as
 * a child process, collects the WAV from its standard output through a pipe and turns the samples
 * into normalised, trimmed audio. A failure of the synthesiser thus surfaces when the job runs,
 * with the place of the table line.
 */
#include "tools/sounds/voices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "tools/pipeline/files.h"
#include "tools/sounds/audio.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

constexpr float kVoicePeak = 0.85F;

struct Saying {
  std::string name;
  std::string text;
  bool male = false;
};

/// The first {list} of a text.
struct List {
  // The range covers both braces, so Choose replaces them along with the list. In "hi_{a b}" the
  // start is 3 and the length 5.
  size_t start;
  size_t length;
  std::vector<std::string> items;

  std::string Choose(std::string text, size_t index) const {
    return text.replace(start, length, items[index]);
  }
};

std::optional<List> FirstList(const std::string& text, const Place& place) {
  const size_t open = text.find('{');
  if (open == std::string::npos) return std::nullopt;
  const size_t close = text.find('}', open);
  if (close == std::string::npos) throw SourceError(place, "a brace is not closed");
  return List{open, close + 1 - open, ListItems(text.substr(open + 1, close - open - 1))};
}

/// Adds a saying for every choice from the lists of the name.
void Unfold(const Saying& saying, const Place& place, std::vector<Saying>& sayings) {
  // Only the first lists are resolved here; the recursion takes the next ones, so a name with
  // lists of 2 and 3 items yields 6 sayings.
  std::optional<List> names = FirstList(saying.name, place);
  const std::optional<List> texts = FirstList(saying.text, place);
  if (!names) {
    if (texts) throw SourceError(place, "the text has more lists than the name");
    sayings.push_back(saying);
  } else if (names->items == std::vector<std::string>{"sex"}) {
    // This list settles the voice and uses up no list of the text, which stays for the next list
    // of the name.
    names->items = {"0", "1"};
    Unfold({names->Choose(saying.name, 0), saying.text, false}, place, sayings);
    Unfold({names->Choose(saying.name, 1), saying.text, true}, place, sayings);
  } else {
    if (texts && texts->items.size() != names->items.size()) {
      throw SourceError(place, "the lists of the name and of the text differ in length");
    }
    // Name and text advance together: the second item of one goes with the second of the other. A
    // text without a list is shared.
    for (size_t i = 0; i < names->items.size(); ++i) {
      const std::string text = texts ? texts->Choose(saying.text, i) : saying.text;
      Unfold({names->Choose(saying.name, i), text, saying.male}, place, sayings);
    }
  }
}

Saying ReadSaying(const Line& line) {
  const std::vector<std::string> words = Words(line.text);
  if (words.size() < 2) throw SourceError(line.place, "expected a name and a text");
  Saying saying{.name = words[0], .male = words[1] == "male"};
  for (size_t i = saying.male ? 2 : 1; i < words.size(); ++i) saying.text += words[i] + ' ';
  return saying;
}

/// A folder of its own for one run of the synthesiser, whose sound library keeps its runtime files
/// there instead of in the temporary folder or the home's settings. It goes with the object.
class RuntimeFolder {
 public:
  RuntimeFolder()
      : path_((std::filesystem::temp_directory_path() / "tivra-speech-XXXXXX").string()) {
    // mkdtemp writes the unique name over the X's in place. An empty path marks failure, and then
    // nothing is removed later.
    if (!mkdtemp(path_.data())) path_.clear();
  }
  ~RuntimeFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  /// The process's environment, with the sound library's runtime folders in this one.
  std::vector<std::string> Environment() const {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view variable = *entry;
      if (variable.starts_with("XDG_RUNTIME_DIR=") || variable.starts_with("PULSE_RUNTIME_PATH=")) {
        continue;
      }
      environment.emplace_back(variable);
    }
    if (path_.empty()) return environment;
    environment.push_back("XDG_RUNTIME_DIR=" + path_);
    environment.push_back("PULSE_RUNTIME_PATH=" + path_ + "/pulse");
    return environment;
  }

 private:
  std::string path_;
};

/// What the program writes, or nothing when it cannot be run or fails.
std::optional<Bytes> OutputOf(std::vector<std::string> command) {
  // The extra element stays null and ends the list, as exec requires. The pointers lead into the
  // command's strings, which must stay unchanged until the spawn.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  const RuntimeFolder runtime;
  std::vector<std::string> environment = runtime.Environment();
  std::vector<char*> variables(environment.size() + 1);
  for (size_t i = 0; i < environment.size(); ++i) variables[i] = environment[i].data();
  std::array<int, 2> ends{};
  // Close-on-exec keeps the pipe out of children started by other threads; one that held the write
  // end would keep the reading below from ending. The duplicate on standard output loses the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  int status =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  Bytes output;
  std::array<char, 1 << 14> buffer;
  // Reading comes before waiting, because a child that fills the pipe blocks until someone empties
  // it.
  for (ssize_t size = 0; (size = read(ends[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), size);
  }
  close(ends[0]);
  // Until here status holds the result of the spawn, and only a started child can be waited for.
  // The wait status is nonzero for a failing exit code as well as for a signal.
  if (status != 0 || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
  return output;
}

Audio Speak(const Saying& saying, const Place& place) {
  constexpr size_t kRateAt = 24;
  constexpr size_t kSamplesAt = 44;
  // Of the Mandarin voices, only the pinyin one reads Chinese characters as Chinese.
  const std::string voice = std::string("cmn-latn-pinyin+") + (saying.male ? "m3" : "f3");
  // No shell is involved, so the text needs no quoting, and "--" keeps one that starts with a dash
  // from being taken for an option.
  const std::optional<Bytes> wav =
      OutputOf({"espeak-ng", "--stdout", "-v", voice, "-s", "165", "--", saying.text});
  if (!wav || wav->size() <= kSamplesAt) throw SourceError(place, "espeak-ng did not speak this");

  Audio audio;
  std::memcpy(&audio.rate, wav->data() + kRateAt, sizeof audio.rate);
  std::vector<int16_t> samples((wav->size() - kSamplesAt) / sizeof(int16_t));
  std::memcpy(samples.data(), wav->data() + kSamplesAt, samples.size() * sizeof(int16_t));
  audio.samples.assign(samples.begin(), samples.end());
  audio.Normalise(kVoicePeak);
  audio.TrimSilence();
  return audio;
}

}  // namespace

Jobs PlanVoices(const std::string& file, const std::string& /*folder*/) {
  Jobs jobs;
  for (const Line& line : ReadLines(file)) {
    std::vector<Saying> sayings;
    Unfold(ReadSaying(line), line.place, sayings);
    for (const Saying& saying : sayings) {
      const std::string recipe = (saying.male ? "male " : "female ") + saying.text;
      // The job runs after these loops are over, so it holds copies.
      jobs.push_back(AudioJob(line.place, {saying.name}, recipe,
                              [saying, place = line.place] { return Speak(saying, place); }));
    }
  }
  return jobs;
}

}  // namespace tools
