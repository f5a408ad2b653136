/*
 * Manages the chips of a pot as child piles and writes their worth on a label. The children are
 * the only record of the total: Add and AddGathered make piles, Sub takes them, and Refresh sums
 * up what is left. A pile taken by Sub with a target is promised first and leaves later, so the
 * steps in between must pass over promised piles. The work is spread over actions on the piles and
 * on the container, which end in the callbacks below.
 */
#include "ui/table/chips_container.h"

#include <limits>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "ui/table/chips_control.h"
#include "ui/table/longlong.h"
#include "ui/uicommon.h"

namespace act = engine::act;
using engine::Size;
using engine::Vec2;

namespace {

// Keeps the label above the piles, which are added without an order of their own.
constexpr int kLabelZOrder = 1000;
constexpr engine::Color3B kLabelColor{231, 255, 0};
constexpr float kLabelOutline = 1.5f;
// A pot 100 high gets a font size of 20.
constexpr float kFontSizePerHeight = 1.0f / 5;

/// Standard deviations of a scattered pile's place: in units, and as a share of the pot.
constexpr Size kLaidSpread{60, 20};
// A pot of 300 by 120 gives deviations of 50 and 20. A normal distribution has no bounds, so a
// pile can also come to rest outside the pot.
constexpr float kFlownSpread = 1.0f / 6;

constexpr float kFlightInSeconds = 0.5f;
constexpr float kSecondsBetweenPiles = 0.01f;
constexpr float kSecondsAfterPayout = 0.5f;

Vec2 Spot(Size pot, bool scatter, Size spread) {
  const Vec2 centre = pot.centre();
  if (!scatter) return centre;
  return {uicommon::Gauss(centre.x, spread.width), uicommon::Gauss(centre.y, spread.height)};
}

}  // namespace

bool CChipsContainer::init() {
  setAnchor({0, 0});
  label_ = engine::create<engine::Text>("", 0.0f);
  label_->setAnchor({0, 0});
  label_->setColor(kLabelColor);
  label_->label().setOutline(engine::kBlack, kLabelOutline);
  label_->setAlignment(engine::HAlign::Centre, engine::VAlign::Centre);
  label_->setVisible(false);
  addChild(label_, kLabelZOrder);
  return true;
}

// Needs the label, so init must have run.
void CChipsContainer::setContentSize(Size size) {
  Widget::setContentSize(size);
  label_->setContentSize(size);
  label_->setPosition(0, (size.height - label_->fontSize()) / 2);
  label_->setFontSize(size.height * kFontSizePerHeight);
}

void CChipsContainer::Add(int64_t amount, bool scatter) {
  AddPile(amount, Spot(contentSize(), scatter, kLaidSpread));
  Refresh();
}

void CChipsContainer::Add(int64_t amount, Vec2 from, bool scatter) {
  FlyIn(amount, from, Spot(contentSize(), scatter, contentSize() * kFlownSpread),
        [this](CChipsControl& /*pile*/) { Refresh(); });
}

void CChipsContainer::AddGathered(int64_t amount, Vec2 from) {
  FlyIn(amount, from, contentSize().centre(), [this](CChipsControl& pile) { Gather(pile); });
}

void CChipsContainer::FlyIn(int64_t amount, Vec2 from, Vec2 target,
                            std::function<void(CChipsControl& pile)> landed) {
  CChipsControl::PlayChipsSound();
  auto* flight = act::ease(engine::Ease::ExponentialOut, act::moveTo(kFlightInSeconds, target));
  // The pile is a child from take-off, so getChipsCount already goes over it, while the label
  // waits for the landing or another Refresh. `from` is converted to the pot's coordinates;
  // `target` is in them already.
  CChipsControl* pile = AddPile(amount, toLocal(from));
  pile->runAction(
      act::sequence({flight, act::call([pile, landed = std::move(landed)] { landed(*pile); })}));
}

// Merges the landed pile with those at rest into one at the centre: 100, 50 and a landed 25 become
// 175. Promised piles stay out, as their chips are already on the way to someone, and flying ones
// merge when they land themselves.
void CChipsContainer::Gather(CChipsControl& landed) {
  std::vector<CChipsControl*> resting;
  int64_t worth = 0;
  for (CChipsControl* pile : Piles()) {
    // The landed pile is exempt because the action that calls this is its own.
    const bool flying = pile != &landed && pile->runningActionCount() > 0;
    if (!pile->GetIsCount() || pile->IsPromised() || flying || pile->GetChips() < 0) continue;
    resting.push_back(pile);
    worth += pile->GetChips();
  }
  if (resting.size() > 1) {
    for (CChipsControl* pile : resting) pile->removeFromParent();
    AddPile(worth, contentSize().centre());
  }
  Refresh();
}

void CChipsContainer::Sub(int64_t amount) {
  for (CChipsControl* pile : TakePiles(amount)) pile->removeFromParent();
  Refresh();
}

void CChipsContainer::Sub(int64_t amount, Vec2 to) {
  float delay = 0;
  int64_t taken = 0;
  for (CChipsControl* pile : TakePiles(amount)) {
    // Can end up below `amount`, when the pot holds less.
    taken += pile->GetChips();
    pile->runAction(act::sequence(
        {act::delay(delay), act::call([this, pile, to] { CallbackSub(*pile, to); })}));
    delay += kSecondsBetweenPiles;
  }
  // The captured RefPtr keeps the number alive until the action runs.
  const engine::RefPtr<__Longlong> boxed = __Longlong::create(taken);
  // Runs on the container, since the piles leave. With three piles, they set off at 0, 0.01 and
  // 0.02 seconds, and this follows at 0.53.
  runAction(act::sequence({act::delay(delay + kSecondsAfterPayout),
                           act::call([this, boxed, to] { CallbackAllSubOver(*boxed, to); })}));
}

void CChipsContainer::Clear() {
  for (CChipsControl* pile : Piles()) pile->removeFromParent();
  Refresh();
}

void CChipsContainer::Refresh() {
  const int64_t total = getChipsCount();
  label_->setText(total > 0 ? uicommon::ConvGoldStr(total) : "");
}

void CChipsContainer::setLabelVisible(bool visible) { label_->setVisible(visible); }

int64_t CChipsContainer::getChipsCount() const {
  int64_t total = 0;
  for (const CChipsControl* pile : Piles()) {
    // A sum can only overflow when both sides have the same sign, so the sign of the pile tells
    // which limit to return. The piles after it are not looked at.
    if (__builtin_add_overflow(total, pile->GetChips(), &total)) {
      return pile->GetChips() > 0 ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min();
    }
  }
  return total;
}

// Returns a list of its own, so callers may add and remove piles while they go through it.
std::vector<CChipsControl*> CChipsContainer::Piles() const {
  return uicommon::ChildrenOf<CChipsControl>(this);
}

CChipsControl* CChipsContainer::AddPile(int64_t amount, Vec2 position) {
  CChipsControl* pile = CChipsControl::create();
  pile->SetChips(amount);
  pile->setPosition(position);
  addChild(pile);
  return pile;
}

// Promises piles in child order until `amount` is met, or all that can be had if the pot holds
// less. From piles of 50, 100 and 30, an amount of 120 takes the 50, then splits the 100: 30 stay
// in the old pile and a new one of 70 is taken.
std::vector<CChipsControl*> CChipsContainer::TakePiles(int64_t amount) {
  std::vector<CChipsControl*> taken;
  for (CChipsControl* pile : Piles()) {
    if (amount <= 0) break;
    if (pile->IsPromised() || pile->GetChips() < 0) continue;
    if (pile->GetChips() > amount) {
      pile->SetChips(pile->GetChips() - amount);
      // From here on `pile` is the split-off part, so the promise below falls on it and the rest
      // stays free for a later Sub.
      pile = AddPile(amount, pile->position());
    }
    amount -= pile->GetChips();
    // Keeps a second Sub from taking the same pile while it waits for its delay.
    pile->Promise();
    taken.push_back(pile);
  }
  return taken;
}

void CChipsContainer::CallbackSub(CChipsControl& pile, Vec2 to) {
  // A pile that is still flying in sets off from where it is, or it would miss its target.
  pile.stopAllActions();
  pile.SetIsCount(false);
  pile.Move(to);
  Refresh();
}

void CChipsContainer::CallbackAllSubOver(const __Longlong& /*taken*/, Vec2 /*to*/) { Refresh(); }
