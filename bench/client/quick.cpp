// The budgets of the whole client: the login scene within a second of the launch, a table entered
// within 200 ms of the UI thread, at most 100 MB of anonymous memory at any table and 70 MB at the
// login scene and in the lobby. Each runs the client in front of the practice hall in this process,
// and draws the first frame of what it measures, as the window would.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/memory_pool.h"
#include "engine/audio/audio.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/three_d/model.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 5;
constexpr int kEntries = 4;
/// Long enough for every table to deal, fire or bet.
constexpr float kStaySeconds = 10;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A line of a file of /proc/self, such as VmRSS of "status", in megabytes.
double ProcMegabytes(const char* file, const std::string& field) {
  std::ifstream status(std::string("/proc/self/") + file);
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

double StatusMegabytes(const std::string& field) { return ProcMegabytes("status", field); }

/// The anonymous memory, as the memory figures of the window give it.
double AnonymousMegabytes() { return ProcMegabytes("smaps_rollup", "Anonymous"); }

/// From the start of the client, without pictures, to the login scene's first drawn frame. The
/// first launch also opens the window and its GL context. A launch after the first includes the end
/// of the client before it.
void LoginScene(benchmark::State& state) {
  Journey journey;
  double slowest = 0;
  double formReady = 0;
  bool launched = false;
  for ([[maybe_unused]] auto round : state) {
    engine::pictures().clear();
    const Clock::time_point start = Clock::now();
    if (std::exchange(launched, true)) {
      journey.Relaunch();
    } else {
      journey.Launch();
    }
    journey.Await("the login scene", [&] { return journey.Find("Button_Login") != nullptr; });
    journey.Capture();
    const double seconds = SecondsSince(start);
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    journey.Await("the login form", [&] { return journey.CanTap("Button_Login"); });
    formReady = std::max(formReady, SecondsSince(start));
  }
  state.counters["slowest ms"] = slowest * 1000;
  state.counters["form ready ms"] = formReady * 1000;
}
BENCHMARK(LoginScene)
    ->Name("Quick/LoginScene")
    ->Iterations(kLaunches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The UI thread's time from the tap on a room's button to the table's first drawn frame, carry
/// gold confirmed at once. The first entry loads the table's layouts, pictures and sounds.
void EnterTable(benchmark::State& state) {
  Wanderer journey;
  journey.SignIn();
  // The window is open before any table is.
  journey.Capture();
  double first = -1;
  double slowest = 0;
  for ([[maybe_unused]] auto round : state) {
    for (int page = 0; page < 2 && journey.Find("Button_back"); ++page) {
      journey.TapWhenReady("Button_back");
    }
    journey.TapWhenReady("Category_" + std::to_string(state.range(0)));
    if (journey.Find("Button_game")) journey.TapWhenReady("Button_game");
    journey.Await("the rooms", [&] { return journey.CanTap("Panel_Buttons/Button_0"); });

    const double before = journey.ClientSeconds();
    journey.Tap("Panel_Buttons/Button_0");
    if (journey.Find("Slider_Gold")) journey.TapWhenReady("Button_OK");
    journey.Await("the table", [&] { return journey.IsAtTable(); });
    journey.Step(3);
    const Clock::time_point drawing = Clock::now();
    journey.Capture();
    const double seconds = journey.ClientSeconds() - before + SecondsSince(drawing);
    state.SetIterationTime(seconds);
    if (first < 0) first = seconds;
    slowest = std::max(slowest, seconds);

    journey.Wait(1);
    journey.LeaveTable();
  }
  state.counters["first ms"] = first * 1000;
  state.counters["slowest ms"] = slowest * 1000;
}

constexpr double kMegabyte = 1 << 20;

/// What the client holds, by owner, in megabytes.
struct Owners {
  double textures = 0;
  double texturesInMemory = 0;
  double glyphPages = 0;
  double sounds = 0;
  double fonts = 0;
  double models = 0;
  double pools = 0;
  double heap = 0;
  /// The files of the textures, largest first.
  std::vector<std::pair<double, std::string>> sheets;
};

Owners MeasureOwners() {
  Owners owners;
  engine::Texture::forEach([&](const engine::Texture& texture) {
    const double bytes = (texture.uploadedBytes() + texture.pixelBytes()) / kMegabyte;
    owners.texturesInMemory += texture.pixelBytes() / kMegabyte;
    if (texture.path().empty()) {
      owners.glyphPages += bytes;
      return;
    }
    owners.textures += bytes;
    const std::string& path = texture.path();
    owners.sheets.emplace_back(bytes, path.substr(path.find("/res/") + 5));
  });
  std::sort(owners.sheets.rbegin(), owners.sheets.rend());
  owners.sounds = engine::audio().decodedBytes() / kMegabyte;
  owners.fonts = engine::Font::loadedBytes() / kMegabyte;
  owners.models = engine::Model::loadedBytes() / kMegabyte;
  owners.pools = PooledBytes() / kMegabyte;
  const struct mallinfo2 heap = mallinfo2();
  owners.heap = (heap.uordblks + heap.hblkhd) / kMegabyte;
  return owners;
}

/// The resident and anonymous memory of this process, hall and all, at the login scene, in the
/// lobby, at each table of a tour of them all and in the lobby again, with frames drawn and the
/// sound device open, as in the window; and what took it.
void TableMemory(benchmark::State& state) {
  Wanderer journey;
  engine::audio().open();
  double largestTable = 0;
  double firstLobby = 0;
  double lobbyAgain = 0;
  std::printf("%-14s %8s %8s %8s %8s %6s %6s %6s %6s %6s %6s  %s\n", "screen", "resident", "anon",
              "textures", "in-mem", "glyphs", "sounds", "fonts", "models", "pools", "rest",
              "heap  largest textures");
  for ([[maybe_unused]] auto round : state) {
    // What a GL window takes before there is any client.
    journey.Capture();
    std::printf("%-14s %8.1f %8.1f\n", "window alone", StatusMegabytes("VmRSS"),
                AnonymousMegabytes());
    journey.Launch();
    journey.Await("the login scene", [&] { return journey.CanTap("Button_Login"); });
    const auto settle = [&](const std::string& name) {
      for (float stayed = 0; stayed < kStaySeconds; stayed += 1) {
        journey.Wait(1);
        journey.Capture();
      }
      // A screenshot renders the whole scene anew, as the window never does, and the pages that it
      // frees would be counted; the figure is that of the screen at rest, as the window has it.
      journey.Wait(1.5f);
      const double resident = StatusMegabytes("VmRSS");
      const double anonymous = AnonymousMegabytes();
      const Owners owners = MeasureOwners();
      const double known = owners.textures + owners.glyphPages + owners.sounds + owners.fonts +
                           owners.models + owners.pools;
      std::string largest;
      for (size_t i = 0; i < std::min<size_t>(4, owners.sheets.size()); ++i) {
        largest += Format(" %s %.1f", owners.sheets[i].second.c_str(), owners.sheets[i].first);
      }
      std::printf("%-14s %8.1f %8.1f %8.1f %8.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %s\n",
                  name.c_str(), resident, anonymous, owners.textures, owners.texturesInMemory,
                  owners.glyphPages, owners.sounds, owners.fonts, owners.models, owners.pools,
                  anonymous - known, owners.heap, largest.c_str());
      std::fflush(stdout);
      return anonymous;
    };
    settle("login");
    journey.SignIn();
    firstLobby = settle("lobby");
    for (const hall::Sign sign : Wanderer::Signs()) {
      journey.EnterTable(sign);
      largestTable = std::max(largestTable, settle(std::to_string(static_cast<int>(sign))));
      journey.LeaveTable();
    }
    // A table gives way to its sign's rooms; the lobby's own page lies one or two pages back.
    for (int page = 0; page < 2 && journey.Find("Button_back"); ++page) {
      journey.TapWhenReady("Button_back");
    }
    lobbyAgain = settle("lobby again");
  }
  state.counters["largest table MB"] = largestTable;
  state.counters["lobby MB"] = firstLobby;
  state.counters["lobby again MB"] = lobbyAgain;
  state.counters["peak MB"] = StatusMegabytes("VmHWM");
}

void EverySign(benchmark::internal::Benchmark* benchmark) {
  for (const hall::Sign sign : Wanderer::Signs()) benchmark->Arg(static_cast<int>(sign));
}

BENCHMARK(EnterTable)
    ->Name("Quick/EnterTable")
    ->Apply(EverySign)
    ->Iterations(kEntries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TableMemory)->Name("Quick/TableMemory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
