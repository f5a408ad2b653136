#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/upper_screens.h"
#include "core/config.h"
#include "elements/lookups.h"
#include "engine/audio/audio.h"
#include "tests/engine/widgets/layout_fixture.h"
#include "tests/support/peer/scripted_server.h"
#include "tests/support/recording_host.h"
#include "ui/screen_kit.h"
#include "wiring/client.h"

/// The launched client with a plain ground in the login scene's place, and no server.
class FrameworkFixture : public LayoutFixture {
 protected:
  static constexpr int kSelfId = 7;

  FrameworkFixture() {
    engine::audio().setObserver(
        [this](engine::Audio::Kind, std::string_view file, bool) { sounds_.emplace_back(file); });
    g_upperScreens.createLoginScene = [] { return Ground("theme/backdrop.jpg"); };
    client_.Launch();
    screen_.Step(2);
  }

  ~FrameworkFixture() override {
    engine::audio().setObserver(nullptr);
    CElementManage::CreateInstance()->Clear();
  }

  static engine::Scene* Ground(std::string_view picture) {
    auto* scene = engine::create<engine::Scene>();
    auto* ground = engine::create<engine::ImageView>(picture);
    ground->setPosition(scene->contentSize().centre());
    scene->addChild(ground);
    return scene;
  }

  /// Files a new element, as a push of the server would, without announcing it.
  template <class Kind>
  static Ref<Kind> AddElement(int id) {
    Ref<Kind> element = Kind::CreateInstance();
    element->SetID(id);
    CElementManage::CreateInstance()->PushElement(element);
    return element;
  }

  static Ref<CMyPlayerElement> AddSelf() {
    CConfig::SetValue("character_id", kSelfId);
    return AddElement<CMyPlayerElement>(kSelfId);
  }

  /// Reads and drops the login that the game connection sends as soon as it has connected.
  static void SkipLogin(const Peer& server) {
    constexpr size_t kHeadBytes = 12;
    constexpr size_t kLengthByte = 4;
    server.Read(server.Read(kHeadBytes).at(kLengthByte) - kHeadBytes);
  }

  long TimesPlayed(std::string_view file) const {
    return std::count(sounds_.begin(), sounds_.end(), file);
  }

  RecordingHost host_;
  wiring::Client client_{{.host = &host_, .sharingLayer = &host_}};

 private:
  std::vector<std::string> sounds_;
};
