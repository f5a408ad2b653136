/*
 * Runs the pushed-message banners as a chain of actions. ShowOnly puts a banner on the scene and
 * starts showMessage; that takes one text from CPushInfo, lets it be read and ends in
 * onCompleteOneMessage, which starts the next message or takes the banner down. The system banner
 * wraps the reading in a slide down and a slide up of its panel. The static banner pointers are
 * retained once and reused, so a banner off the scene still exists.
 */
#include "ui/push_banner.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "ui/by_name.h"
#include "ui/push_info.h"
#include "ui/running_scene.h"

namespace act = engine::act;

// What sets one banner apart from another. A banner keeps only a reference to its look, so the
// look must outlive it, as the constants below do.
struct BannerLook {
  PushKind kind;
  const char* layout;
  const char* panel;
  const char* textName;
  ZOrder order;
  float fontSize;
  /// A wider text runs until its end has come to this place.
  float longText;
  /// A text that is not long is centred in this width.
  float width;
  float textY;
  float shortTextSeconds;
};

namespace {

constexpr BannerLook kSystemLook{
    .kind = PushKind::System,
    .layout = "MessageSystem.csb",
    .panel = "Panel_System",
    .textName = "SystemText",
    .order = ZOrder::SystemBanner,
    .fontSize = 28,
    .longText = 580,
    .width = 582,
    .textY = 18,
    .shortTextSeconds = 4,
};
// textY is left out here and in kNoticeLook, which makes it 0 for both.
constexpr BannerLook kWorldChatLook{
    .kind = PushKind::WorldChat,
    .layout = "MessageWorldChat.csb",
    .panel = "Panel_WorldChat",
    .textName = "WorldChatText",
    .order = ZOrder::WorldChatBanner,
    .fontSize = 28,
    .longText = 530,
    .width = 535,
    .shortTextSeconds = 5,
};
constexpr BannerLook kNoticeLook{
    .kind = PushKind::Notice,
    .layout = "MessageNotice.csb",
    .panel = "Panel_Notice",
    .textName = "NoticeText",
    .order = ZOrder::NoticeBanner,
    .fontSize = 24,
    .longText = 530,
    .width = 525,
    .shortTextSeconds = 5,
};

constexpr char kFont[] = "font/FZLTCHJW.TTF";
constexpr float kLongTextStartX = 200;
// Running time for each longText of text width.
constexpr float kSecondsPerWidth = 5;
constexpr float kLongTextRestSeconds = 3;

constexpr float kSlideSeconds = 1;
constexpr float kSlideDown = 58;
// Two more than the way down, but the difference does not add up, because the way down has a fixed
// target. A panel that starts at y 100 goes to 42, up to 102, and down to 42 again.
constexpr float kSlideUp = 60;

void Remove(engine::Node* banner) {
  if (banner) banner->removeFromParent();
}

}  // namespace

bool CUIPushBanner::init() {
  panel_ = Find(AddLayout(this, look_.layout), look_.panel);
  return panel_ != nullptr;
}

template <class Banner>
void CUIPushBanner::ShowOnly(Banner*& banner, const BannerLook& look) {
  if (!CPushInfo::getInstance()->HasMessage(look.kind) || !RunningScene()) return;
  if (!banner) {
    // When init fails the pointer stays null, and the next Show tries again. Otherwise the retain
    // below keeps the banner alive while it is off the scene.
    banner = engine::create<Banner>(look);
    if (!banner) return;
    banner->retain();
  }
  // A banner on show finds new messages by itself in onCompleteOneMessage; starting it again here
  // would cut off the current one.
  if (banner->scene() == RunningScene()) return;

  // A scene that went in mid-message has left that message's actions behind.
  banner->cleanup();
  ShowOnScene(banner, look.order);
  // The cast is for access: CUIPushSystem overrides showMessage privately. The call is virtual, so
  // the override still runs.
  static_cast<CUIPushBanner*>(banner)->showMessage();
}

void CUIPushBanner::showMessage() {
  engine::Text* text = PlaceNextText();
  text->runAction(act::sequence({Reading(*text), act::call([this] { onCompleteOneMessage(); })}));
}

void CUIPushBanner::onCompleteOneMessage() {
  panel_->removeAllChildren();
  if (CPushInfo::getInstance()->HasMessage(look_.kind)) {
    showMessage();
  } else {
    removeFromParent();
  }
}

engine::Text* CUIPushBanner::PlaceNextText() {
  const std::string message = CPushInfo::getInstance()->GetNext(look_.kind);
  auto* text = engine::create<engine::Text>(message, look_.fontSize, kFont);
  text->setName(look_.textName);
  text->setAnchor({0, 0});
  text->setAlignment(engine::HAlign::Left, engine::VAlign::Centre);
  const float width = text->contentSize().width;
  // The anchor is the text's left end, so x is where the text begins. In a width of 582, a text
  // 382 wide begins at 100.
  text->setPosition(width > look_.longText ? kLongTextStartX : (look_.width - width) / 2,
                    look_.textY);
  panel_->removeAllChildren();
  panel_->addChild(text);
  return text;
}

engine::TimedAction* CUIPushBanner::Reading(const engine::Text& text) const {
  const float width = text.contentSize().width;
  if (width <= look_.longText) return act::delay(look_.shortTextSeconds);
  // At longText 580, a text 1160 wide runs for 10 seconds from x 200 to x -580, which brings its
  // right end to 580. The division result is rounded down to whole seconds, and as this text is
  // wider than longText, it runs for at least 5.
  const float seconds = std::floor(width / look_.longText * kSecondsPerWidth);
  return act::sequence({act::moveTo(seconds, {look_.longText - width, look_.textY}),
                        act::delay(kLongTextRestSeconds)});
}

void CUIPushSystem::Show() { ShowOnly(SceneSystem, kSystemLook); }

void CUIPushSystem::Hide() { Remove(SceneSystem); }

bool CUIPushSystem::init() {
  if (!CUIPushBanner::init()) return false;
  // Taken from the layout's own position before any slide has moved the panel.
  loweredY_ = panel_->position().y - kSlideDown;
  return true;
}

void CUIPushSystem::showMessage() {
  engine::Text* text = PlaceNextText();
  // The text is already in the panel during the slide, but its reading time starts only in
  // onMoveDown, once the panel is down.
  panel_->runAction(act::sequence({act::moveTo(kSlideSeconds, {panel_->position().x, loweredY_}),
                                   act::call([this, text] { onMoveDown(*text); })}));
}

void CUIPushSystem::onMoveDown(engine::Text& text) {
  text.runAction(act::sequence({Reading(text), act::call([this] { onMoveUp(); })}));
}

void CUIPushSystem::onMoveUp() {
  panel_->runAction(act::sequence(
      {act::moveBy(kSlideSeconds, {0, kSlideUp}), act::call([this] { onCompleteOneMessage(); })}));
}

void CUIPushWorldChat::Show() { ShowOnly(SceneWorldChat, kWorldChatLook); }

void CUIPushWorldChat::Hide() { Remove(SceneWorldChat); }

void CUIPushNotice::Show() { ShowOnly(SceneNotice, kNoticeLook); }

void CUIPushNotice::Hide() { Remove(SceneNotice); }
