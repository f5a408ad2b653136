/*
 * Starts a hall server from the command line and drives it until a signal asks it to stop. Run
 * fills the options with defaults, lets the arguments overwrite them, opens the server and hands
 * it to RunInRealTime. That loop alternates network traffic with moving the hall's clock on by the
 * real time that has passed. A server that cannot open and an exception both end in a message on
 * stderr and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "hall/dealers/all_games.h"
#include "hall/server/server.h"

namespace {

using namespace std::chrono_literals;

constexpr uint16_t kDefaultWebPort = 8012;
constexpr hall::Duration kBannerPeriod = 50s;
constexpr hall::Duration kTick = 20ms;

// Written by the signal handler and read by the loop, hence atomic.
std::atomic<bool> stopping = false;

void Print(const std::string& line) { std::cout << line << std::endl; }

/// The hall's folder in the user's data folder, as the XDG base directories have it.
std::string DefaultState() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A value that is unset, empty or relative is passed over in favour of HOME, as the XDG rules
  // ask for absolute paths.
  if (data && data[0] == '/') return std::string(data) + "/tivra-hall";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/.local/share/tivra-hall";
}

void RunInRealTime(hall::Server& server) {
  auto reached = std::chrono::steady_clock::now();
  while (!stopping) {
    server.Exchange(kTick);
    // Only whole units are handed on, and `reached` moves by just as much, so the remainder counts
    // in the next round and the hall's clock does not fall behind. In milliseconds, 20.7 gone
    // advances the hall by 20 and carries 0.7 over.
    const auto elapsed =
        std::chrono::floor<hall::Duration>(std::chrono::steady_clock::now() - reached);
    reached += elapsed;
    server.Lock()->Advance(elapsed);
  }
}

int Run(int argc, char** argv) {
  hall::Options options{.games = hall::AllGames(),
                        .ports = {.web = kDefaultWebPort},
                        .seed = std::random_device()(),
                        .openingTime = std::time(nullptr),
                        .bannerPeriod = kBannerPeriod,
                        .state = DefaultState(),
                        .console = Print};

  CLI::App app("Tivra's practice hall: game, message and web servers on this machine alone.",
               "tivra-hall");
  const auto addPort = [&app](const std::string& name, uint16_t& port, const std::string& server) {
    app.add_option(name, port, "Port of the " + server + "; 0 picks a free one")
        ->capture_default_str();
  };
  addPort("--web-port", options.ports.web, "configuration list and the web API");
  addPort("--game-port", options.ports.game, "game server");
  addPort("--balancing-port", options.ports.balancing, "balancing server");
  addPort("--message-port", options.ports.message, "message server");
  app.add_option("--seed", options.seed, "Makes the deals repeatable");
  app.add_option("--state", options.state,
                 "The folder that keeps the hall's world: accounts, characters and all they own")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--admin", options.administrators, "Accounts that are administrators")
      ->type_name("ACCOUNT");
  // The macro itself returns from Run, on --help as on a bad argument, with the exit code that
  // CLI11 gives.
  CLI11_PARSE(app, argc, argv);

  // The handler just sets the flag; the loop sees it at its next check, and the server is then
  // destroyed in the ordinary way as Run returns.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopping = true; });

  std::string error;
  const std::unique_ptr<hall::Server> server = hall::Server::Open(std::move(options), error);
  if (!server) {
    std::cerr << "tivra-hall: " << error << '\n';
    return EXIT_FAILURE;
  }
  // The port is asked of the server because `options` has been moved from, and a port given as 0
  // has been replaced by the one picked.
  Print(std::string("The practice hall is listening on ") + hall::kLoopback + ":" +
        std::to_string(server->ports().web));
  Print("It keeps its world in " + server->Lock()->store().path());
  RunInRealTime(*server);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "tivra-hall: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
