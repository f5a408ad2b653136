/*
 * Writes one seat's state into the widgets of its panel, which it finds by name at each call. The
 * view keeps nothing but the panel pointer, so views made at different times for one panel act on
 * the same widgets. `Occupy` and `Vacate` switch the whole seat, while the other methods change a
 * single label or mark.
 */
#include "games/card_table/seat_view.h"

#include "elements/element_kinds.h"
#include "engine/actions/actions.h"
#include "ui/screen_kit.h"

namespace card_table {
namespace {

constexpr float kBubbleSeconds = 3;

}  // namespace

engine::Widget* SeatView::Head() const { return Find<engine::Widget>(panel_, "Image_Head"); }

void SeatView::Occupy(const CPlayerElement& player) const {
  SetPlayerName(player.GetName());
  SetPlayerGold(uicommon::GetGold(player));
  if (engine::Widget* head = Head()) {
    head->setTag(player.GetID());
    head->setUserValue(player.GetID());
  }
  // The head gets a stock picture with the portrait over it. The portrait must be made visible
  // again, since `UncoverHead` may have hidden it for an earlier player.
  SetPicture(panel_, "Image_Head", "user.png");
  uicommon::SetCharacterIcon(panel_, "Image_Icon", player.GetIcon());
  SetVisible(panel_, "Image_Icon", true);
  uicommon::Show(panel_);
}

// Leaves the dealer's mark as it is; `ClearMarks` is what hides that one too.
void SeatView::Vacate() const {
  uicommon::Hide(panel_);
  SetPlayerName("");
  SetPlayerGold(0);
  ClearHandMark();
  setWinImg(false);
}

void SeatView::SetPlayerName(std::string_view name) const { SetText(panel_, "Label_Name", name); }

void SeatView::SetPlayerGold(int64_t gold) const {
  SetText(panel_, "Label_Gold", uicommon::ConvGoldStr(gold));
}

void SeatView::UncoverHead() const { SetVisible(panel_, "Image_Icon", false); }

void SeatView::SetMark(std::string_view frame) const {
  SetPicture(panel_, "Image_Fold", frame);
  SetVisible(panel_, "Image_Fold", true);
}

void SeatView::setWinImg(bool shown) const { SetVisible(panel_, "Image_Win", shown); }

void SeatView::setDealerImg(bool shown) const { SetVisible(panel_, "Image_Dealer", shown); }

void SeatView::ClearHandMark() const { SetVisible(panel_, "Image_Fold", false); }

void SeatView::ClearMarks() const {
  ClearHandMark();
  setWinImg(false);
  setDealerImg(false);
}

void SeatView::playPiPaoAni(std::string_view key) const {
  namespace act = engine::act;
  engine::Node* bubble = Find(panel_, "Panel_qipao");
  if (!bubble) return;
  SetText(bubble, "Label_qipao", LanguageText(key));
  bubble->setVisible(true);
  // Drops the hiding still pending from an earlier phrase. Without this, a phrase that follows one
  // second after another would vanish after two seconds instead of three.
  bubble->stopAllActions();
  bubble->runAction(act::sequence({act::delay(kBubbleSeconds), act::hide()}));
}

}  // namespace card_table
