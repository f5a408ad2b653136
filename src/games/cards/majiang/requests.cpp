// The table's buttons, and the requests that they send.

#include "elements/lookups.h"
#include "games/cards/majiang/scene_majiang.h"
#include "games/cards/majiang/tile_chooser.h"
#include "platform/share.h"
#include "ui/screen_kit.h"

using namespace majiang;

namespace {

struct ClaimButton {
  const char* name;
  Claim claim;
};

// Serves both to bind the taps and to show the buttons, so a claim added here gets both.
constexpr std::array<ClaimButton, 5> kClaimButtons = {{{"Button_Chi", Claim::Chi},
                                                       {"Button_Peng", Claim::Peng},
                                                       {"Button_Gang", Claim::Gang},
                                                       {"Button_Ting", Claim::Ting},
                                                       {"Button_Hu", Claim::Hu}}};

}  // namespace

std::optional<Holding> majiang::OwnHolding() {
  const auto self = Self();
  const auto items = self ? FindAtSeat<CItemsElement>(self->GetPos()) : nullptr;
  if (!items) return std::nullopt;
  // The hand is read with the limit kFullHand, the melds without one. Without a local player or
  // items at the own seat there is no holding at all, which callers must test.
  return Holding(items->GetItems(Property::HandItems, kFullHand),
                 items->GetItems(Property::MeldItems));
}

Tile majiang::LastDiscard() {
  const auto room = FindRoom();
  const ByteList out = room ? room->GetOutItems() : ByteList();
  // The newest discard is taken from the front of the room's list; an empty list or a missing room
  // gives kNoTile.
  return out.empty() ? kNoTile : out.front();
}

// Claim and result buttons are looked up inside claims_ and result_, so both must be set before
// this runs.
void CSceneMaJiang::BindRequests() {
  OnTap(this, "Button_ready", Click::Silent, [this] { TouchReadyEvent(); });
  OnTap(this, "Button_CancelHost", Click::Sound, [] { UseSelfSkill(Skill::CancelHost); });
  for (const ClaimButton& button : kClaimButtons) {
    // The lambda keeps a reference to the row, which stays valid because the table is a constant
    // with static lifetime.
    OnTap(claims_, button.name, Click::Silent, [this, &button] { TouchClaimEvent(button.claim); });
  }
  OnTap(claims_, "Button_Pass", Click::Silent, [this] { TouchGuoEvent(); });
  OnTap(result_, "Button_Return", Click::Sound, [this] { QuitRoomCallback(); });
  OnTap(result_, "Button_Again", Click::Silent, [this] { TouchAgainEvent(); });
  OnTap(result_, "Button_Share", Click::Sound, [] { CShare::ShareUrl(); });
}

void CSceneMaJiang::SetReadyState(bool readyOffered) {
  SetShown(this, "Button_ready/zhunbei", readyOffered);
  SetShown(this, "Button_ready/quxiao", !readyOffered);
}

void CSceneMaJiang::TouchReadyEvent() {
  const auto self = Self();
  if (!self || !TakesReadyTap()) return;
  // The button shows what was asked for; a request that could not be sent leaves it as it is.
  const bool ready = self->GetReady() > 0;
  // The value was read before the toggle and so is the opposite of what was just requested: a
  // player who was ready is now giving that up, and the button offers to get ready again.
  if (ToggleReady()) SetReadyState(ready);
}

void CSceneMaJiang::TouchAgainEvent() {
  uicommon::Hide(result_);
  TouchReadyEvent();
}

// Shows one button for each claim whose bit is set in the offer, always with a pass beside them.
// An offer of 0 hides the whole panel.
void CSceneMaJiang::ShowClaims(Offer offer) {
  // An open chooser belongs to the former offer, so it closes before the new one is shown.
  if (chooser_) chooser_->Close();
  if (offer == 0) {
    uicommon::Hide(claims_);
  } else {
    uicommon::Show(claims_);
    SetShown(claims_, "Button_Pass", true);
    for (const ClaimButton& button : kClaimButtons) {
      SetShown(claims_, button.name, (offer & OfferOf(button.claim)) != 0);
    }
  }
  // Comes last because it reads whether the claims panel is visible, which the lines above have
  // just decided.
  ShowCancelHost(hosted_);
}

void CSceneMaJiang::ShowCancelHost(bool hosted) {
  // The wish is remembered even while the claims cover it, so ShowClaims can bring the button back
  // once they are gone.
  hosted_ = hosted;
  SetShown(this, "Button_CancelHost", hosted && !(claims_ && claims_->isVisible()));
}

void CSceneMaJiang::TouchClaimEvent(Claim claim) {
  // Goes before the choice, since it also closes the chooser that Chi or Gang may then open. The
  // other claims need no choice of tiles and are sent at once.
  ShowClaims(0);
  if (claim == Claim::Chi) return TouchChiEvent();
  if (claim == Claim::Gang) return TouchGangEvent();
  UseSelfSkill(Skill::Claim, claim);
}

void CSceneMaJiang::TouchGuoEvent() {
  ShowClaims(0);
  UseSelfSkill(Skill::Pass);
}

void CSceneMaJiang::TouchChiEvent() {
  const std::optional<Holding> holding = OwnHolding();
  if (!holding) return;
  const Tile discard = LastDiscard();
  std::vector<TileChooser::Choice> choices;
  // Each way to take the discard becomes one choice, pairing its kind with the tiles to show for
  // it.
  for (const Action kind : holding->ChiKinds(discard)) {
    choices.push_back({kind, TilesOf(kind, discard)});
  }
  chooser_->Ask(Claim::Chi, std::move(choices));
}

void CSceneMaJiang::TouchGangEvent() {
  const auto self = Self();
  const auto room = FindRoom();
  if (!self) return;
  // Outside the own turn a gang can only take the discard, so there is nothing to choose and the
  // claim is sent directly. On the own turn the hand may hold several, and the chooser gets them
  // all.
  if (!room || room->GetCurPos() != self->GetPos()) return UseSelfSkill(Skill::Claim, Claim::Gang);

  const std::optional<Holding> holding = OwnHolding();
  if (!holding) return;
  std::vector<TileChooser::Choice> choices;
  for (const Tile tile : holding->OwnGangs()) choices.push_back({tile, TilesOf(kGang, tile)});
  chooser_->Ask(Claim::Gang, std::move(choices));
}
