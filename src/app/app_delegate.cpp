/*
 * Starts the game and carries it through closing, background and foreground. onLaunch sets up
 * sharing, events, transport, buffers, view and sound before it shows the login scene.
 * onEnterBackground and onEnterForeground work as a pair: the first stops and closes the
 * connection, the second lifts the stop and connects again if that is wanted, and both leave a
 * temporary connection alone.
 */
#include "app/app_delegate.h"

#include <chrono>
#include <cstdlib>

#include "app/audio_manage.h"
#include "app/main_event.h"
#include "app/sleep.h"
#include "app/upper_screens.h"
#include "build_settings.h"
#include "core/language.h"
#include "elements/buffer_table.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/user_defaults.h"
#include "engine/scene/director.h"
#include "net/channel.h"
#include "net/game_connect.h"
#include "platform/host.h"
#include "platform/web_view.h"
#include "ui/message_box.h"

using engine::director;

namespace {

constexpr int kTransportThreads = 1;
constexpr std::chrono::seconds kHttpTimeOut{10};
constexpr engine::Size kDesignSize{1136, 640};
constexpr float kWideScreenRatio = 1.65f;
constexpr float kFrameSeconds = 1.0f / 60;

void SetUpView() {
  director().setDesignSize(kDesignSize);
  director().setAnimationInterval(kFrameSeconds);
  const engine::Size frame = director().frameSize();
  // A frame of 1136 by 640 has a ratio of 1.775 and gets the wide resources; 960 by 640 has 1.5
  // and does not. Their path is added ahead of the general one.
  if (frame.width / frame.height >= kWideScreenRatio) engine::files::addSearchPath("res/1136");
  engine::files::addSearchPath("res");
}

void ReadSoundSwitches() {
  // A switch that was never stored counts as on.
  CAudioManage::isPlayEff = engine::user_defaults::getBool(CAudioManage::kEffectSwitchKey, true);
  CAudioManage::isPlayBak = engine::user_defaults::getBool(CAudioManage::kMusicSwitchKey, true);
  if (!CAudioManage::isPlayEff) CAudioManage::pauseAllEffect();
  if (!CAudioManage::isPlayBak) CAudioManage::pauseAllMusic();
}

}  // namespace

engine::GlAttributes AppDelegate::glAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8};
}

bool AppDelegate::onLaunch() {
  srand48(engine::Clock::wallSeconds());
  initShareSDK();

  CMainEvent::CreateInstance();
  InitChannelModule(kTransportThreads);
  InitBufferTable();
  engine::HttpClient::instance().setConnectTimeout(kHttpTimeOut);
  engine::HttpClient::instance().setReadTimeout(kHttpTimeOut);

  SetUpView();
  ReadSoundSwitches();
  director().setNotificationNode(CSleep::create());
  ReplaceScene(g_upperScreens.createLoginScene());
  return true;
}

bool AppDelegate::onCloseRequest() {
  // A second request while the question is open keeps that question instead of stacking another;
  // once it has been closed, a new one is made.
  if (!question_ || !question_->isRunning()) {
    question_ =
        CUIMessageYesNo::MessageBox(LanguageText("quit"), [](IMemoryStream*) { director().end(); });
  }
  // No overlay may keep the player from leaving.
  if (question_) question_->setZOrder(static_cast<int>(ZOrder::QuitQuestion));
  return true;
}

void AppDelegate::onEnterBackground() {
  director().stopAnimation();
  CAudioManage::pauseAllEffect();
  CAudioManage::pauseAllMusic();

  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  if (connection->GetTempConnect()) return;
  connection->SetStop(true);
  connection->Close();
}

void AppDelegate::onEnterForeground() {
  director().startAnimation();
  CWebView::Close();
  CAudioManage::resumeAllEffect();
  CAudioManage::resumeAllMusic();

  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  if (connection->GetTempConnect()) return;
  // The stop is lifted even when no reconnection follows.
  connection->SetStop(false);
  if (connection->GetReconnect()) connection->Connect();
}

void AppDelegate::initShareSDK() {
  // Without a sharing layer there is nothing to configure, and the launch goes on.
  if (!g_sharingLayer) return;
  g_sharingLayer->open(build_settings::kSharingKey, false);
  g_sharingLayer->setPlatformConfig(
      SharePlatform::QqZone,
      {{"app_id", build_settings::kQqAppId}, {"app_key", build_settings::kQqAppKey}});
  // One dictionary serves both WeChat targets, as they share an app id.
  const SharingLayer::Dictionary weChat{{"app_id", build_settings::kWeChatAppId}};
  g_sharingLayer->setPlatformConfig(SharePlatform::WeChatChat, weChat);
  g_sharingLayer->setPlatformConfig(SharePlatform::WeChatTimeline, weChat);
}
