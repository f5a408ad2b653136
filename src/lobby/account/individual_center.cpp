/*
 * Shows the local player's profile and turns taps into requests for a new sex, photo, password or
 * log. `onEnter` opens the sink and fills the panels from the player element; later changes of
 * name and head arrive as events. A head takes two steps: a download is requested, and the picture
 * is set once `HeadReady` reports its path.
 */
#include "lobby/account/individual_center.h"

#include "app/main_event.h"
#include "elements/lookups.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/account/modify_password.h"
#include "net/upcalls.h"
#include "platform/photo.h"
#include "platform/web/picture_notice.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kSummary[] = "Panel_Individual_Summary";
constexpr char kChangeSexTag[] = "change_sex";
constexpr int kTransactionLogPage = 2;
constexpr int kPropertyLogPage = 3;

// The share of wins among decided games: 3 wins and 1 loss give 75 percent. Without losses the
// answer is "100%", even for a player who has not played, and that early return also keeps the
// division away from zero. The sum is made in floats, so two large counts cannot overflow an
// integer.
std::string WinRate(int32_t wins, int32_t losses) {
  const float decided = static_cast<float>(wins) + static_cast<float>(losses);
  if (losses <= 0 || decided <= 0) return "100%";
  return Format("%f%%", static_cast<float>(wins) * 100 / decided);
}

void ShowFigures(engine::Node* info, const CMyPlayerElement& self) {
  // Any sex other than 0 ticks the male box.
  SetChecked(info, self.GetSex() != 0 ? "CheckBox_Male" : "CheckBox_Female", true);
  SetText(info, "Label_Play_Count", self.GetPlayCount());
  SetText(info, "Label_Win",
          Format("%d%s/%d%s", self.GetWinCount(), LanguageText("win"), self.GetLostCount(),
                 LanguageText("lost")));
  SetText(info, "Label_Win_Rate", WinRate(self.GetWinCount(), self.GetLostCount()));
  SetText(info, "Label_Exp", Format("%d/1", self.GetExp()));
  if (auto* bar = Find<engine::Slider>(info, "ProgressBar_Exp")) bar->setPercent(self.GetExp());
}

void SelectSex(int32_t sex) {
  // The wait box appears only if the request could be made. It carries `kChangeSexTag` so that the
  // sink can take down this very box when the changed property arrives.
  if (TryUseSelfSkill(Skill::ChangeSex, sex)) {
    CUIMessageWait::Show(LanguageText("send_data"), kChangeSexTag, kRequestWaitSeconds);
  }
}

class CEventIndividualCenter : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
    if (id == MainEvent::HeadReady) OnHeadReady(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override {
    switch (change.property) {
      case Property::Sex:
        // Only the wait box goes; the tapped box was already marked by `BindTabs`.
        return CUIMessageWait::Hide(kChangeSexTag);
      case Property::Head:
        // The new head is only requested here, since its picture may have to be fetched first;
        // `OnHeadReady` shows it.
        return CMainEvent::DownHead(PictureKind::OwnHead, self.GetID(), self.GetPos(),
                                    self.GetHead());
      case Property::Name:
        return SetText(Find(GetScreen(), kSummary), "TextField_Nick", self.GetName());
      default:
        return;
    }
  }

  void OnHeadReady(IMemoryStream& data) {
    // Without a path for the player's own head the present picture stays.
    if (const auto path = ReadOwnHeadPath(data)) {
      SetPicture(Find(GetScreen(), kSummary), "Image_Head", *path);
    }
  }
};

}  // namespace

bool CSceneIndividualCenter::init() {
  BuildDialog(*this, "publish/Individual_Center.json");
  BindTabs(*this, "Panel_Buttons", [this](int page) { OnShowPage(page); });
  // The tags of the two boxes are the values sent as the new sex.
  BindTabs(*this, "Panel_Sex", SelectSex);
  Node* summary = Find(this, kSummary);
  OnTap(summary, "Image_Head", Click::Sound, [] { CPhoto::SelectPhoto(""); });
  // The nickname has a dialog of its own, which only a script opens.
  OnTap(summary, "Button_Modify_Nick", Click::Sound, [] {});
  OnTap(summary, "Button_Modify_pwd", Click::Sound, [this] { CSceneModifyPassword::Show(*this); });
  return true;
}

void CSceneIndividualCenter::onEnter() {
  Layer::onEnter();
  // The sink must be open before the head is requested below, or the event that brings its path
  // could be missed.
  sink_.Open<CEventIndividualCenter>(*this);
  SetChecked(this, "CheckBox_Info", true);
  const auto self = Self();
  // Without a local player the dialog keeps the texts of its layout and requests no head.
  if (!self) return;
  Node* summary = Find(this, kSummary);
  uicommon::SetCharacterIcon(summary, "Image_Icon", self->GetIcon());
  SetText(summary, "TextField_Nick", self->GetName());
  SetText(summary, "Label_Gold", uicommon::ConvGoldStr(uicommon::GetGold(*self)));
  ShowFigures(Find(this, "Panel_Individual_Info"), *self);
  CMainEvent::DownHead(PictureKind::OwnHead, self->GetID(), 0, self->GetHead());
}

void CSceneIndividualCenter::onExit() {
  sink_.Close();
  Layer::onExit();
}

// A tab's tag is the index of its page. The two log pages request their data anew at every tap on
// their tab, and the answer fills them later; the other pages just scroll into view.
void CSceneIndividualCenter::OnShowPage(int page) {
  if (auto* pages = Find<engine::PageView>(this, "PagetView_Dialog")) pages->scrollToPage(page);
  if (page == kTransactionLogPage) PostMainEvent(MainEvent::DownPayLog);
  if (page == kPropertyLogPage) PostMainEvent(MainEvent::DownDayGameLog);
}
