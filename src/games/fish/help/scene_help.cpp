/*
 * Fills a help panel with three tabs, two of which hold lists made from the fire configuration.
 * init loads the layout, wires the buttons and reads the two tab heights, then selects the rules.
 * onEnter fills the lists, one item for each active fish and each weapon, both from the same item
 * layout. A tap on a tab ends in Select, which raises that tab and shows its panel while it lowers
 * and hides the others.
 */
#include "games/fish/help/scene_help.h"

#include <cmath>

#include "app/scene_general.h"
#include "engine/actions/actions.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "engine/widgets/list_view.h"
#include "games/fish/fire_config.h"
#include "games/fish/render/effect_3d_model.h"
#include "games/fish/render/effect_sprite_3d.h"
#include "platform/web_view.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kItemLayout[] = "FishItem.csb";
constexpr int kLayoutZOrder = 999;

/// A preview's diagonal is its item's width less this.
constexpr float kPreviewMargin = 60;
constexpr float kPreviewShiftX = 10;
constexpr float kPreviewY = 179;
constexpr float kWeaponShiftY = -50;

engine::Node* MakePreview(int prey, float itemWidth) {
  EffectSprite3D* fish = EffectSprite3D::create(CFireConfig::GetPreyName(prey));
  if (!fish) return nullptr;
  // Scaling by the diagonal gives long and tall fish the same overall size: in an item 260 wide, a
  // diagonal of 50 is scaled by 200 / 50 = 4. A diagonal below 1 is cut to 0, and the fish then
  // keeps its own scale instead of dividing by zero.
  const float diagonal = std::trunc(fish->boundingBox3D().diagonal());
  if (diagonal > 0) fish->setScale((itemWidth - kPreviewMargin) / diagonal);
  fish->setPosition(itemWidth / 2 + kPreviewShiftX, kPreviewY);
  fish->setEffect3D(Effect3DModel::create());

  fish::Frames swim;
  CFireConfig::GetPreyMove1(prey, swim.start, swim.end);
  fish->runAction(engine::act::forever(engine::act::playFrames(swim.start, swim.end)));
  return fish;
}

// Equal limits are written as one number: 5 and 5 give "5", while 2 and 10 give "2-10".
std::string GoldText(int prey) {
  const int least = CFireConfig::GetPreyGold(prey, CFireConfig::GoldMode::Minimum);
  const int most = CFireConfig::GetPreyGold(prey, CFireConfig::GoldMode::Maximum);
  return LanguageText("fish_score",
                      least == most ? Format("%d", least) : Format("%d-%d", least, most));
}

}  // namespace

bool CSceneHelp::init() {
  if (!CSceneScript::init()) return false;
  CFireConfig::LoadPackaged("Fire.xml");
  engine::pictures().loadSheet("Image/help.plist");
  engine::Node* layout = engine::loadNodeFile("SceneHelp.csb");
  if (!layout) return true;
  addChild(layout, kLayoutZOrder);

  OnTap(layout, "Button_Close", Click::Sound, [this] { OnClose(); });
  OnTap(layout, "Button_Begin", Click::Sound, [this] { OnClose(); });
  OnTap(layout, "Button_Rule", Click::Sound, [this] { OnRule(); });
  OnTap(layout, "Button_Fish", Click::Sound, [this] { OnFish(); });
  OnTap(layout, "Button_Weapon", Click::Sound, [this] { OnWeapon(); });
  // The layout shows the rules tab as selected, so its height serves for whichever tab is
  // selected, and the fish tab's height for the others. Both must be read before the first Select,
  // which moves the buttons.
  if (const Node* tab = Find(layout, "Button_Fish")) restingY_ = tab->position().y;
  if (const Node* tab = Find(layout, "Button_Rule")) selectedY_ = tab->position().y;
  for (const char* name : {"ListView_Fish", "ListView_Weapon"}) {
    if (auto* list = Find<engine::ListView>(layout, name)) list->setScrollBarEnabled(false);
  }
  Select(Tab::Rule);
  return true;
}

void CSceneHelp::onEnter() {
  CSceneScript::onEnter();
  LoadFish();
  LoadWeapon();
  SetText(this, "Text_1", LanguageText("game_help"));
}

void CSceneHelp::onExit() {
  CWebView::Close();
  CSceneScript::onExit();
}

void CSceneHelp::Select(Tab selected) {
  // One name serves both lookups: "Rule" leads to "Button_Rule" and "Panel_Rule".
  const auto show = [this, selected](Tab tab, const std::string& name) {
    const bool shown = tab == selected;
    if (Node* image = Find(this, "Button_" + name))
      image->setPositionY(shown ? selectedY_ : restingY_);
    SetShown(this, "Panel_" + name, shown);
    // Touch follows visibility, so that a hidden panel does not take taps meant for the shown one.
    if (auto* panel = Find<Widget>(this, "Panel_" + name)) panel->setTouchEnabled(shown);
  };
  show(Tab::Rule, "Rule");
  show(Tab::Fish, "Fish");
  show(Tab::Weapon, "Weapon");
}

void CSceneHelp::LoadFish() {
  auto* list = Find<engine::ListView>(this, "ListView_Fish");
  if (!list) return;
  // onEnter can run more than once for the same panel, and would otherwise append the whole list
  // again.
  list->removeAllItems();
  for (int prey = 0; prey < CFireConfig::GetPreyCount(); ++prey) {
    // Kinds that are not active are left out, so an item's place in the list is not its prey
    // number.
    if (CFireConfig::GetPreyActive(prey) <= 0) continue;
    CSceneGeneralNode* item = CSceneGeneralNode::CreateNode(kItemLayout);
    if (!item) continue;
    item->addChild(MakePreview(prey, item->contentSize().width));
    SetText(item, "Text_Name", CFireConfig::GetNickName(prey));
    SetText(item, "Text_Coin", GoldText(prey));
    list->addItem(item);
  }
}

void CSceneHelp::LoadWeapon() {
  auto* list = Find<engine::ListView>(this, "ListView_Weapon");
  if (!list) return;
  list->removeAllItems();
  for (int weapon = 0; weapon < CFireConfig::GetWeaponCount(); ++weapon) {
    CSceneGeneralNode* item = CSceneGeneralNode::CreateNode(kItemLayout);
    if (!item) continue;
    const std::string file = CFireConfig::GetWeaponImage(weapon);
    // A weapon whose file does not load still gets its item, only without a picture.
    if (Node* cannon = engine::loadNodeFile(file)) {
      engine::playTimeline(*cannon, file, "idle", /*loop=*/true);
      cannon->setPosition(item->contentSize().centre() + engine::Vec2{0, kWeaponShiftY});
      item->addChild(cannon);
    }
    // The item layout is shared with the fish, so its two texts are blanked here; otherwise they
    // would show whatever the layout holds.
    SetText(item, "Text_Name", "");
    SetText(item, "Text_Coin", "");
    list->addItem(item);
  }
}
