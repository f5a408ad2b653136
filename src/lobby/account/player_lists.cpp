/*
 * Drives the friend list and the ranking up to the request for their rows. A tapped tab is stored
 * as a mode or category, and an event asks for the matching list. Row buttons reach static
 * functions that take the player's id from the button's tag. Each dialog opens its own sink on
 * entering, while the shared base closes it on leaving.
 */
#include "lobby/account/player_lists.h"

#include "lobby/account/dialog_parts.h"
#include "lobby/account/player_look.h"
#include "net/game_connect.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

namespace {

/// The category whose lists are numbered after the other's.
constexpr int32_t kEverybody = 1;
constexpr int32_t kModesPerCategory = 4;

// The two dialogs handle heads alike and differ in the picture kind. It is passed to
// ReadHeadNotice, and an empty result leaves the rows untouched.
template <PictureKind Kind>
class CEventRowHeads : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::HeadReady) OnSetHead(data);
  }

 private:
  void OnSetHead(IMemoryStream& data) {
    if (const std::optional<HeadNotice> head = ReadHeadNotice(data, Kind)) {
      SetPicture(RowOf(*GetScreen(), "ListView_Items", head->index), "Image_Head", head->path);
    }
  }
};

using CEventFriend = CEventRowHeads<PictureKind::FriendHead>;
using CEventRanking = CEventRowHeads<PictureKind::RankingHead>;

}  // namespace

// A tag of 0 or less stands for no known player and opens nothing.
void CPlayerListDialog::CheckPlayer(engine::Widget& button) {
  if (button.tag() > 0) CScenePlayerLook::Show(button.tag());
}

void CPlayerListDialog::onExit() {
  sink_.Close();
  Layer::onExit();
}

void CSceneFriend::DeleteFriend(engine::Widget& button) {
  if (button.tag() <= 0) return;
  CGameConnect::CreateInstance()->DeleteFriend(button.tag());
  // Comes last, because the button belongs to the row and may be destroyed along with it.
  button.parent()->removeFromParent();
}

bool CSceneFriend::init() {
  BuildDialog(*this, "publish/Friend.json");
  BindTabs(*this, "Panel_Friend_Mode", [this](int mode) { OnMode(mode); });
  return true;
}

void CSceneFriend::onEnter() {
  Layer::onEnter();
  sink_.Open<CEventFriend>(*this);
  SetChecked(this, "CheckBox_Online_Friend", true);
}

void CSceneFriend::OnMode(int mode) {
  mode_ = mode;
  RefreshFriendList();
}

void CSceneFriend::RefreshFriendList() const { PostMainEvent(MainEvent::DownFriendlist, mode_); }

bool CSceneRanking::init() {
  BuildDialog(*this, "publish/Ranking.json");
  BindTabs(*this, "Panel_Ranking_Category", [this](int category) { OnCategory(category); });
  BindTabs(*this, "Panel_Ranking_Mode", [this](int mode) { OnMode(mode); });
  return true;
}

void CSceneRanking::onEnter() {
  Layer::onEnter();
  sink_.Open<CEventRanking>(*this);
  SetChecked(this, "CheckBox_Friend", true);
  SetChecked(this, "CheckBox_Week_Gold", true);
}

// Category and mode are stored apart, so a change of one asks again with the other as last chosen.
void CSceneRanking::OnCategory(int category) {
  category_ = category;
  RefreshRankList();
}

void CSceneRanking::OnMode(int mode) {
  mode_ = mode;
  RefreshRankList();
}

void CSceneRanking::RefreshRankList() const {
  // Folds both choices into one list number: mode 2 asks for list 6 under category 1 and for list
  // 2 under any other.
  PostMainEvent(MainEvent::DownRanklist,
                category_ == kEverybody ? mode_ + kModesPerCategory : mode_);
}
