#include "tests/support/journey/hall_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// Enough for the program to open its world and its ports on a loaded machine.
constexpr auto kStartTime = 30s;
/// Repeatable deals, among which the first hand at a Texas table comes soon to the seat of a new
/// player.
constexpr int kSeed = 3;
/// How often its console is read meanwhile.
constexpr auto kLook = 10ms;

/// A free port, held until the socket goes.
hall::Socket ReservePort() {
  hall::Socket reserved = hall::Socket::Reserve(0);
  if (!reserved) throw std::runtime_error("no free port on the loopback");
  return reserved;
}

}  // namespace

HallProcess::HallProcess(std::string state)
    : state_(std::move(state)),
      reserved_{ReservePort(), ReservePort(), ReservePort(), ReservePort()},
      ports_{.web = reserved_[0].port(),
             .game = reserved_[1].port(),
             .balancing = reserved_[2].port(),
             .message = reserved_[3].port()} {}

HallProcess::~HallProcess() {
  if (process_ > 0) Kill();
}

void HallProcess::Start() {
  if (process_ > 0) throw std::logic_error("the hall runs already");
  std::vector<std::string> words = {TIVRA_HALL_PROGRAM,
                                    "--seed",
                                    std::to_string(kSeed),
                                    "--state",
                                    state_,
                                    "--web-port",
                                    std::to_string(ports_.web),
                                    "--game-port",
                                    std::to_string(ports_.game),
                                    "--balancing-port",
                                    std::to_string(ports_.balancing),
                                    "--message-port",
                                    std::to_string(ports_.message)};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Its console goes to a file beside the world, which it may fill as long as it likes.
  const std::string console = state_ + ".console";
  const int output = open(console.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (output < 0) throw std::runtime_error("cannot write " + console);
  const off_t seen = lseek(output, 0, SEEK_END);
  process_ = fork();
  if (process_ == 0) {
    // Only what is safe between fork and exec in a process with threads.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  close(output);
  if (process_ < 0) throw std::runtime_error("cannot start the hall");

  // Reads what it has said since, until the line that says where it listens.
  const std::string expected =
      "listening on " + std::string(hall::kLoopback) + ":" + std::to_string(ports_.web);
  const auto deadline = std::chrono::steady_clock::now() + kStartTime;
  for (;;) {
    std::ifstream file(console);
    file.seekg(seen);
    const std::string said{std::istreambuf_iterator<char>(file), {}};
    if (said.find(expected) != std::string::npos) return;
    int status = 0;
    if (waitpid(process_, &status, WNOHANG) == process_) {
      process_ = -1;
      throw std::runtime_error("the hall ended at its start, saying: " + said);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      Kill();
      throw std::runtime_error("the hall did not say that it listens; it said: " + said);
    }
    std::this_thread::sleep_for(kLook);
  }
}

void HallProcess::Kill() {
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  int status = 0;
  while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
  }
  process_ = -1;
}
