/// Functions on widgets that all screens share. UI thread only, except `MessageBox`. A null node
/// is skipped, and a name that is not found is reported as a miss. The tap rule is in tap.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_kind.h"
#include "engine/widgets/widget.h"
#include "ui/running_scene.h"

namespace engine {
class CheckBox;
class ListView;
class Sprite;
}  // namespace engine

class CPlayerElement;

namespace uicommon {

// Search (typed and quiet forms are in by_name.h).

/// The first descendant of that name, depth first.
engine::Node* findChildByName(engine::Node* node, std::string_view name);
/// The same from the running scene.
engine::Node* findChildByName(std::string_view name);
/// Follows a path of child tags; null as soon as a step finds nothing.
engine::Node* getChildByTag(engine::Node* node, std::initializer_list<int> tags);

/// The direct children that are a T, in child order.
template <class T>
std::vector<T*> ChildrenOf(const engine::Node* node) {
  std::vector<T*> found;
  if (!node) return found;
  for (engine::Node* child : node->children()) {
    if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
  }
  return found;
}

/// The first direct child of the running scene that is a T, or null.
template <class T>
T* GetCurrentScene() {
  const std::vector<T*> screens = ChildrenOf<T>(RunningScene());
  return screens.empty() ? nullptr : screens.front();
}

// Widgets.

/// Visible and enabled, and neither.
void Show(engine::Widget* widget);
void Hide(engine::Widget* widget);

/// Whether a world point lies on the widget. False outside touch handlers and drawing.
bool hitTest(const engine::Widget* widget, engine::Vec2 point);
/// The first item under a world point: -1, or null, when there is none.
int GetListViewSelectIndex(const engine::ListView* list, engine::Vec2 point);
engine::Widget* GetListViewSelectItem(const engine::ListView* list, engine::Vec2 point);

/// Unselects every check box among the node's direct children.
void ResetCheckBoxGroup(engine::Node* group);
/// The last selected one of them, or null.
engine::CheckBox* GetCheckBoxGroup(engine::Node* group);
/// What a tab or a radio button does when tapped: it becomes the only selected one of its siblings.
void SelectInGroup(engine::Node* box);

// Animations of layouts.

/// Plays, or stops, an action that the layout gave to this node. The layout says whether it loops.
void PlayAction(engine::Node* node, std::string_view action);
void StopAction(engine::Node* node, std::string_view action);
/// The same for the widget of that name on the running scene.
void PlayAction(std::string_view widget, std::string_view action);
void StopAction(std::string_view widget, std::string_view action);
/// Stops the node's actions and plays a timeline of a node file on it.
void PlayActionNew(engine::Node* node, std::string_view file, std::string_view animation,
                   bool loop);
/// The same for the widget of that name on the running scene.
void PlayAction(std::string_view file, std::string_view widget, std::string_view animation,
                bool loop);

/// Has the UI thread show a message in its next frame; any thread may call this. An empty text
/// shows nothing, nor does one of more than 127 bytes.
void MessageBox(std::string_view text, MessageKind kind = MessageKind::Ok,
                MessageCallback callback = nullptr);

// Sprites, cards and heads.

/// A sprite of a frame of a loaded sheet; null when there is no such frame.
engine::Sprite* LoadSprite(std::string_view frame);
/// The widget of a card's byte. 255 is a card face down, with the back that the player has chosen.
engine::Widget* CreateCard(unsigned card);
/// That back, whatever the card.
engine::Widget* CreateCardBack(unsigned card);
/// Fills the named holder with a round head: the picture file or, when there is no such file, the
/// default head, with its mask from `sheet`, or else from whichever sheet loaded last has them.
/// Returns the holder.
engine::Widget* setClippingHead(engine::Node* node, std::string_view holderName,
                                std::string_view file, std::string_view sheet = {});
/// Adds a picture file to `parent`, centred on `centre` of it. A null parent is skipped.
void AddPicture(engine::Node* parent, std::string_view file, engine::Vec2 centre);
/// Shows the character icon of that number, as a player chooses it, in the named image.
void SetCharacterIcon(engine::Node* root, std::string_view name, int32_t icon);

// Figures.

/// The player's gold, or in a match the match score.
int64_t GetGold(const CPlayerElement& player);
std::string ConvGoldStr(int64_t gold);
/// Hours, minutes and seconds in words, without those that are 0.
std::string ConvTimeStr(int seconds);
/// A normally distributed random value.
float Gauss(float mean, float sigma);

}  // namespace uicommon
