/*
 * Starts the client once for a fuzzer, then shows scenes and runs frames on demand. Web traffic is
 * routed to the local proxy before the client is built, and the login scene is replaced before
 * launch. Show prepares the director and a scene, after which RunFor or SettleWeb lets it play.
 */
#include "tests/fuzz/launched_client.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/upper_screens.h"
#include "engine/io/clock.h"
#include "engine/io/http_client.h"
#include "engine/scene/director.h"
#include "engine/widgets/widgets.h"

namespace fuzz {
namespace {

constexpr float kWebSeconds = 5;
constexpr int kFramesToDeliver = 3;
constexpr float kLongFrameSeconds = 0.25f;

// Returns a value only so that it can initialise proxied_, the first member, and so run before the
// others are constructed. The exemption lists are cleared because a host named there would bypass
// the proxy.
bool RouteWebThrough(uint16_t port) {
  const std::string proxy = "http://127.0.0.1:" + std::to_string(port);
  for (const char* variable :
       {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
    setenv(variable, proxy.c_str(), 1);
  }
  for (const char* variable : {"no_proxy", "NO_PROXY"}) unsetenv(variable);
  return true;
}

engine::Scene* Ground() {
  auto* scene = engine::create<engine::Scene>();
  auto* ground = engine::create<engine::ImageView>("theme/backdrop.jpg");
  ground->setPosition(scene->contentSize().centre());
  scene->addChild(ground);
  return scene;
}

}  // namespace

LaunchedClient::LaunchedClient(uint16_t proxyPort)
    : proxied_(RouteWebThrough(proxyPort)),
      client_({.configServer = "127.0.0.1:" + std::to_string(kClosedPort),
               .host = &host_,
               .sharingLayer = &host_}) {
  // What fuzzed bytes ask for need not exist.
  screen_.AllowMiss("*");
  g_upperScreens.createLoginScene = Ground;
  client_.Launch();
  screen_.Step(2);
}

engine::Scene* LaunchedClient::Show(const std::function<engine::Scene*()>& make) {
  if (engine::director().hasEnded()) engine::director().reset();
  engine::Scene* scene = make();
  screen_.Show(scene);
  // A copy of the cache holds every picture that it holds now, so none is unused and removed.
  keptPictures_ = engine::pictures();
  return scene;
}

void LaunchedClient::ShowGround() { Show(Ground); }

void LaunchedClient::RunFor(float seconds) {
  screen_.Step(kFramesToDeliver);
  // The clock and the director are stepped together by the same amount. 2 seconds make 8 such
  // frames, after the 3 short ones.
  for (float ran = 0; ran < seconds; ran += kLongFrameSeconds) {
    engine::Clock::step(kLongFrameSeconds);
    engine::director().runFrame(kLongFrameSeconds);
  }
}

void LaunchedClient::SettleWeb() {
  const engine::HttpClient& web = engine::HttpClient::instance();
  // Measured in real time, since the answers come from other threads or processes and not from the
  // stepped engine clock.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<float>(kWebSeconds);
  while (web.pending() > 0 && std::chrono::steady_clock::now() < limit) {
    if (web.idle()) {
      screen_.Step();
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  screen_.Step();
}

}  // namespace fuzz
