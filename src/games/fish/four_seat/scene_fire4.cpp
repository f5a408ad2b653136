/*
 * Builds the table scene and runs its menu. Setting up comes in two stages: init loads the fire
 * configuration, wires the buttons and puts in the fish layer, and onEnter opens the event sink,
 * picks a backdrop and labels the switches. The sound and music switches are kept in the user
 * defaults. A tap flips the stored value, copies it into CAudioManage, pauses or resumes playback
 * to match, and refreshes both labels.
 */
#include "games/fish/four_seat/scene_fire4.h"

#include "core/main_event_post.h"
#include "core/maths.h"
#include "engine/io/user_defaults.h"
#include "engine/layout/animations.h"
#include "engine/physics/physics_scene.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/help/scene_help.h"
#include "games/fish/render/fire_layer.h"
#include "games/fish/table/seating.h"
#include "ui/push_info.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kLayout[] = "SceneFire4.csb";
constexpr int kBackgrounds = 3;

// A switch that was never stored counts as on, so the first flip turns it off.
bool IsOn(const char* key) { return engine::user_defaults::getBool(key, true); }

/// Returns how the stored switch stands afterwards.
bool Flip(const char* key) {
  const bool on = !IsOn(key);
  engine::user_defaults::set(key, engine::Value(on));
  return on;
}

}  // namespace

engine::Scene* CSceneFire4::CreateScene() {
  return CreateSceneOf<CSceneFire4, engine::PhysicsScene>();
}

bool CSceneFire4::init() {
  if (!CSceneFish::init()) return false;
  CFireConfig::LoadPackaged("Fire.xml");
  engine::Node* layout = AddLayout(this, kLayout);
  OnTap(layout, "Button_Set", Click::Sound, [this] { OnClickSet(); });
  OnTap(layout, "Button_Exit", Click::Sound, [this] { OnClickExit(); });
  OnTap(layout, "Button_Help", Click::Sound, [] { OnClickHelp(); });
  OnTap(layout, "Button_Sound", Click::Sound, [this] { OnClickSound(); });
  OnTap(layout, "Button_Music", Click::Sound, [this] { OnClickMusic(); });
  BindDesk(layout);

  // Without this panel the scene still opens, but it has no fish layer.
  if (engine::Node* target = Find(layout, "Panel_Target")) {
    FireLayer* fishLayer = FireLayer::create();
    fishLayer->setName("Panel_TargetO");
    target->addChild(fishLayer);
  }
  return true;
}

void CSceneFire4::onEnter() {
  SetBulletDisapperEdge();
  // Opened ahead of the base class's onEnter, so that the sink is already in place for whatever
  // happens there.
  sink_.Open<CEventFire4>(*this, Find(this, "Scene_Fire"));
  CSceneFish::onEnter();
  PostMainEvent(MainEvent::PushMessage, PushKind::Notice);
  // The pictures are numbered from 1, hence the addition: a draw of 0 picks number 1.
  SetPicture(this, "Image_Desk",
             Numbered("Image/bg/game_bg_", maths::getRandNum(kBackgrounds) + 1, ".jpg"));
  ShowSwitches();
}

int CSceneFire4::PlaceOf(int seat) const { return _FIRE4::ConvertPos(seat); }

void CSceneFire4::SelectWeapon(engine::Widget& button) {
  CAudioManage::playEffect("sound/change_weapon.mp3");
  CSceneFish::SelectWeapon(button);
}

void CSceneFire4::OnClickSet() {
  if (engine::Node* table = Find(this, "Scene_Fire")) {
    // The timeline follows from the state before the tap. The menu starts closed, so the first tap
    // plays "open_buttons" and the second "close_buttons".
    engine::playTimeline(*table, kLayout, settingsOpen_ ? "close_buttons" : "open_buttons", false);
  }
  settingsOpen_ = !settingsOpen_;
}

void CSceneFire4::OnClickMusic() {
  CAudioManage::isPlayBak = Flip(CAudioManage::kMusicSwitchKey);
  if (CAudioManage::isPlayBak) {
    CAudioManage::resumeAllMusic();
    // A table that was entered in silence has nothing to resume.
    if (!CAudioManage::isPlayingMusic()) CAudioManage::playMusic(kMusic, true);
  } else {
    CAudioManage::pauseAllMusic();
  }
  ShowSwitches();
}

void CSceneFire4::OnClickSound() {
  CAudioManage::isPlayEff = Flip(CAudioManage::kEffectSwitchKey);
  if (CAudioManage::isPlayEff) {
    CAudioManage::resumeAllEffect();
  } else {
    CAudioManage::pauseAllEffect();
  }
  ShowSwitches();
}

void CSceneFire4::OnClickHelp() { OpenPanel<CSceneHelp>(); }

void CSceneFire4::ShowSwitches() {
  // The label offers what a tap will do, not how things stand: while the switch is on, the text is
  // "sound_off". It reads the stored value, so it has to run after Flip.
  SetText(this, "Button_Sound/Text_7",
          LanguageText(IsOn(CAudioManage::kEffectSwitchKey) ? "sound_off" : "sound_on"));
  SetText(this, "Button_Music/Text_7",
          LanguageText(IsOn(CAudioManage::kMusicSwitchKey) ? "music_off" : "music_on"));
}
