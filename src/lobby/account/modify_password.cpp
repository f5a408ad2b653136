/*
 * Checks a change of password locally and then sends it as a skill of the player. The old password
 * must equal the one held in CConfig, and the new one must equal its repetition and be long
 * enough. The first check that fails shows its message and ends the attempt, so nothing is sent.
 */
#include "lobby/account/modify_password.h"

#include "core/config.h"
#include "elements/lookups.h"
#include "lobby/account/dialog_parts.h"
#include "ui/message_box.h"
#include "ui/screen_kit.h"

namespace {

// Compared with size(), which counts bytes: "abc12" is refused, "abc123" passes.
constexpr size_t kShortestPassword = 6;

void Refuse(const char* key) { CUIMessageBox::MessageBox(LanguageText(key)); }

uint32_t LengthOf(const std::string& text) { return static_cast<uint32_t>(text.size()); }

}  // namespace

void CSceneModifyPassword::Show(engine::Node& parent) {
  parent.addChild(create(), static_cast<int>(ZOrder::Panel));
}

bool CSceneModifyPassword::init() {
  BuildDialog(*this, "publish/Modify_Password.json");
  OnTap(this, "Button_OK", Click::Sound, [this] { OnOK(); });
  return true;
}

void CSceneModifyPassword::onEnter() {
  Layer::onEnter();
  if (const auto self = Self()) SetText(this, "TextField_Name", self->GetName());
}

void CSceneModifyPassword::OnOK() {
  const std::string old = GetText(this, "TextField_Old_Password");
  const std::string wanted = GetText(this, "TextField_New_Password");
  if (old != CConfig::GetValue("password").asString()) return Refuse("error_password");
  if (wanted != GetText(this, "TextField_Confirm_Password")) return Refuse("error_repassword");
  if (wanted.size() < kShortestPassword) return Refuse("error_password_length");

  const std::string account = CConfig::GetValue("account").asString();
  // The three lengths go first, in the same order as the texts they measure. An account "ann", an
  // old password "secret" and a new one "secret7" send 3, 6, 7 and then the texts.
  UseSelfSkill(Skill::ChangePassword, LengthOf(account), LengthOf(old), LengthOf(wanted), account,
               old, wanted);
}
