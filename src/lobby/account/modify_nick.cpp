/*
 * Lets the player edit the nickname and pick an icon, and sends both in one ChangeProfile request.
 * On entering, the dialog opens its sink and copies the player's present name and icon into the
 * controls. OK checks the name, sends the request and puts up a waiting overlay. The overlay comes
 * down when the sink hears of a change of the Name property, so the sink must stay open while a
 * request is under way.
 */
#include "lobby/account/modify_nick.h"

#include "elements/lookups.h"
#include "engine/render/pictures.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/login/input_rules.h"
#include "ui/message_box.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

namespace {

// Show and Hide must name the same tag, or the overlay would stay up.
constexpr char kOverlayTag[] = "modify_nick";
constexpr int32_t kIcons = 12;
// Icons 0 to 5 are sent with sex 0, icons 6 to 11 with sex 1.
constexpr int32_t kFirstMaleIcon = 6;

class CEventModifyNick : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& change) override {
    if (change.property == Property::Name) CUIMessageWait::Hide(kOverlayTag);
  }
};

}  // namespace

bool CSceneModifyNick::init() {
  engine::pictures().loadSheet("Image/userinfo.plist");
  BuildDialog(*this, "SceneUserInfo.csb");
  OnTap(this, "Button_OK", Click::Sound, [this] { OnOK(); });
  for (int32_t icon = 0; icon < kIcons; ++icon) {
    // The number is captured by value, because the loop variable is gone by the time of a tap.
    OnTap(this, Numbered("Icon_", icon), Click::Sound, [this, icon] { OnSelectIcon(icon); });
  }
  return true;
}

void CSceneModifyNick::onEnter() {
  CSceneScript::onEnter();
  sink_.Open<CEventModifyNick>(*this);
  const auto self = Self();
  if (!self) return;
  SetText(this, "TextField_Name", self->GetName());
  // Takes the same path as a tap, so that OK without a tap sends the present icon again.
  OnSelectIcon(self->GetIcon());
}

void CSceneModifyNick::onExit() {
  sink_.Close();
  CSceneScript::onExit();
}

void CSceneModifyNick::OnSelectIcon(int32_t icon) {
  icon_ = icon;
  Node* highlight = Find(this, "Icon_bg");
  const Node* chosen = Find(this, Numbered("Icon_", icon));
  if (highlight && chosen) highlight->setPosition(chosen->position());
}

void CSceneModifyNick::OnOK() {
  if (!Self()) return;
  // Kept in a string of its own, because the name below is just a view and may point into it.
  const std::string typed = GetText(this, "TextField_Name");
  const std::string_view name = NicknameOf(typed);
  if (const char* objection = ObjectionToNickname(name)) {
    return CUIMessageBox::MessageBox(LanguageText(objection));
  }
  const int32_t sex = icon_ >= kFirstMaleIcon ? 1 : 0;
  // The overlay waits for an answer, so only for a request that went out.
  if (TryUseSelfSkill(Skill::ChangeProfile, icon_, sex, SizedText{name})) {
    CUIMessageWait::Show(LanguageText("send_data"), kOverlayTag, CUIMessageWait::kNoTimeOut);
  }
}
