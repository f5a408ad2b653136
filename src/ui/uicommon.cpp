/*
 * Gathers small helpers for finding widgets, check box groups, layout animations, card and head
 * pictures, and figures as text. The forms that take a widget's name look it up on the running
 * scene and hand over to the forms that take a node, where a null result ends quietly. Nothing is
 * kept here between calls; the back of the cards comes from the stored user settings, and sprites
 * come from the shared picture sheets.
 */
#include "ui/uicommon.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/language.h"
#include "core/logger.h"
#include "core/main_event_post.h"
#include "elements/element_kinds.h"
#include "engine/io/files.h"
#include "engine/io/user_defaults.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "engine/render/clipping_node.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/scene/camera.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "ui/by_name.h"

using engine::CheckBox;
using engine::ListView;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
using engine::Widget;

namespace uicommon {
namespace {

constexpr unsigned kFaceDown = 255;

/// A frame of `sheet`, or of whichever sheet loaded last has it.
Sprite* SheetSprite(std::string_view sheet, std::string_view frame) {
  // Only the search without a sheet goes through `LoadSprite`, which logs a missing frame; a miss
  // in a named sheet gives null without a log line.
  return sheet.empty() ? LoadSprite(frame)
                       : engine::create<Sprite>(engine::pictures().frame(sheet, frame));
}

Sprite* HeadPicture(std::string_view file, std::string_view sheet) {
  const bool stored = !file.empty() && engine::files::exists(file);
  Sprite* picture = stored ? engine::create<Sprite>(file) : nullptr;
  // The default head also stands in for a file that exists but gives no sprite.
  return picture ? picture : SheetSprite(sheet, "user.png");
}

/// From 0 up to, but never, 1.
double Uniform() {
  // `lrand48` gives 0 to 2147483647, so its largest draw divides to exactly 1. That one is
  // lowered, because `Gauss` would otherwise divide by 0.
  constexpr double kLargestDraw = 2147483647.0;
  constexpr double kAlmostOne = 0.99999999;
  const double value = static_cast<double>(lrand48()) / kLargestDraw;
  return value == 1 ? kAlmostOne : value;
}

}  // namespace

Node* findChildByName(Node* node, std::string_view name) { return Find(node, name); }

Node* findChildByName(std::string_view name) { return Find(RunningScene(), name); }

Node* getChildByTag(Node* node, std::initializer_list<int> tags) {
  // Once a step finds nothing the node stays null through the remaining tags. An empty list
  // returns the node itself.
  for (const int tag : tags) node = node ? node->childByTag(tag) : nullptr;
  return node;
}

void Show(Widget* widget) {
  if (!widget) return;
  widget->setVisible(true);
  widget->setEnabled(true);
}

void Hide(Widget* widget) {
  if (!widget) return;
  widget->setEnabled(false);
  widget->setVisible(false);
}

bool hitTest(const Widget* widget, Vec2 point) {
  return widget && engine::Camera::current() && widget->hitTest(point);
}

int GetListViewSelectIndex(const ListView* list, Vec2 point) {
  for (int index = 0; list && index < list->itemCount(); ++index) {
    // An item that is not a widget casts to null and counts as not hit, but keeps its place in the
    // numbering.
    if (hitTest(dynamic_cast<Widget*>(list->item(index)), point)) return index;
  }
  return -1;
}

Widget* GetListViewSelectItem(const ListView* list, Vec2 point) {
  // Without a hit the index is -1, so this needs `item` to answer null for it.
  return list ? dynamic_cast<Widget*>(list->item(GetListViewSelectIndex(list, point))) : nullptr;
}

void ResetCheckBoxGroup(Node* group) {
  for (CheckBox* box : ChildrenOf<CheckBox>(group)) box->setSelected(false);
}

CheckBox* GetCheckBoxGroup(Node* group) {
  CheckBox* selected = nullptr;
  for (CheckBox* box : ChildrenOf<CheckBox>(group)) {
    if (box->isSelected()) selected = box;
  }
  return selected;
}

void SelectInGroup(Node* box) {
  if (!box) return;
  // The group is cleared before the box is selected, since the box is among the children cleared.
  // A box without a parent is still selected.
  ResetCheckBoxGroup(box->parent());
  if (auto* checkBox = dynamic_cast<CheckBox*>(box)) checkBox->setSelected(true);
}

void PlayAction(Node* node, std::string_view action) {
  if (node) engine::playLayoutAction(*node, action);
}

void StopAction(Node* node, std::string_view action) {
  if (node) engine::stopLayoutAction(*node, action);
}

void PlayAction(std::string_view widget, std::string_view action) {
  PlayAction(findChildByName(widget), action);
}

void StopAction(std::string_view widget, std::string_view action) {
  StopAction(findChildByName(widget), action);
}

void PlayActionNew(Node* node, std::string_view file, std::string_view animation, bool loop) {
  if (!node) return;
  // Without this, actions already running on the node would go on alongside the new timeline.
  node->stopAllActions();
  engine::playTimeline(*node, file, animation, loop);
}

void PlayAction(std::string_view file, std::string_view widget, std::string_view animation,
                bool loop) {
  PlayActionNew(findChildByName(widget), file, animation, loop);
}

void MessageBox(std::string_view text, MessageKind kind, MessageCallback callback) {
  if (!text.empty()) PostMainEvent(MainEvent::MessageBox, kind, callback, SizedText{text});
}

Sprite* LoadSprite(std::string_view frame) {
  Sprite* sprite = engine::create<Sprite>(engine::pictures().frame(frame));
  // The name is copied to a string because `%s` needs a terminating zero, which a `string_view`
  // does not promise.
  if (!sprite) GetLogger().log(LogLevel::Debug, "Load %s Failed\n", std::string(frame).c_str());
  return sprite;
}

Widget* CreateCard(unsigned card) {
  if (card == kFaceDown) return CreateCardBack(card);
  return engine::loadWidgetLayout(Numbered("publish/Card", card, ".json"));
}

Widget* CreateCardBack(unsigned /*card*/) {
  // Read at each call, so a newly chosen back appears on the next card made, while cards already
  // on the table keep theirs.
  const int color = engine::user_defaults::getInt("card_color");
  return engine::loadWidgetLayout(Numbered("publish/Card255_", color, ".json"));
}

void AddPicture(Node* parent, std::string_view file, Vec2 centre) {
  if (!parent) return;
  auto* picture = engine::create<engine::ImageView>(file);
  picture->setPosition(centre);
  parent->addChild(picture);
}

void SetCharacterIcon(Node* root, std::string_view name, int32_t icon) {
  SetFrame(root, name, "Image/character_icon.plist",
           Numbered("Image/character_icon/character_icon", icon, ".png"));
}

Widget* setClippingHead(Node* node, std::string_view holderName, std::string_view file,
                        std::string_view sheet) {
  auto* holder = Find<Widget>(node, holderName);
  if (!holder) return nullptr;
  // Lets the same holder be filled again without heads piling up in it.
  holder->removeAllChildren();
  auto* clip = engine::create<engine::ClippingNode>();
  clip->setAnchor(engine::kAnchorCentre);
  clip->setPosition(holder->contentSize().centre());
  holder->addChild(clip, 1);

  // Loaded before the search, so that with an empty `sheet` the default head and the mask can be
  // found in it.
  engine::pictures().loadSheet("publish/image/ui/icon.plist");
  Sprite* picture = HeadPicture(file, sheet);
  Sprite* stencil = SheetSprite(sheet, "clip_stencil.png");
  // The holder is returned even when a sprite is missing; it then has an empty clip and shows no
  // head.
  if (!picture || !stencil) return holder;
  // A holder without a width leaves the mask at its own size. The picture then takes the size of
  // the mask, so the two match either way.
  if (holder->contentSize().width > 0) stencil->setContentSize(holder->contentSize());
  picture->setContentSize(stencil->contentSize());
  clip->setStencil(stencil);
  clip->addChild(picture);
  return holder;
}

int64_t GetGold(const CPlayerElement& player) { return player.GetCurrentGold(); }

std::string ConvGoldStr(int64_t gold) { return std::to_string(gold); }

std::string ConvTimeStr(int seconds) {
  const auto part = [](int count, std::string_view unitKey) {
    // A count of 0 or less gives no text, so 0 seconds and negative times come out as an empty
    // string.
    return count > 0 ? std::to_string(count) + LanguageText(unitKey) : std::string();
  };
  // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds.
  return part(seconds / 3600, "time_hour") + part(seconds / 60 % 60, "time_min") +
         part(seconds % 60, "time_sec");
}

// The Box-Muller transform: one uniform draw sets the radius and another the angle. As `Uniform`
// never returns 1, the logarithm stays finite, and results lie within about 6.6 `sigma` of `mean`.
float Gauss(float mean, float sigma) {
  const double radius = std::sqrt(2 * std::log(1 / (1 - Uniform())));
  return static_cast<float>(mean + sigma * radius * std::cos(2 * std::numbers::pi * Uniform()));
}

}  // namespace uicommon
