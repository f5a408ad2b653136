#include "lobby/login/character_create.h"

#include "core/language.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text_field.h"
#include "lobby/login/input_rules.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "ui/message_box.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

bool CSceneCharacterCreate::init() {
  AddLayout(this, "publish/SceneCharacterCreate.json");
  OnTap(this, "Button_OK", Click::Silent, [this] { CharacterCreate(); });
  for (const char* box : {"CheckBox_Female", "CheckBox_Male"}) {
    OnTap(this, box, Click::Silent, [this](engine::Widget& tapped) { SelectSex(&tapped); });
  }
  for (const char* name : {"Panel_Female", "Panel_Male"}) {
    const auto portraits = uicommon::ChildrenOf<engine::Widget>(Find(this, name));
    for (engine::Widget* portrait : portraits) {
      OnTap(portrait, Click::Silent, [portrait] { uicommon::SelectInGroup(portrait); });
    }
    if (!portraits.empty()) uicommon::SelectInGroup(portraits.front());
  }
  return true;
}

void CSceneCharacterCreate::onEnter() {
  Layer::onEnter();
  SelectSex(Find<engine::CheckBox>(this, "CheckBox_Female"));
}

void CSceneCharacterCreate::SelectSex(engine::Node* box) {
  auto* pages = Find<engine::PageView>(this, "PageView_Head");
  if (box && pages) pages->scrollToPage(box->tag());
  uicommon::SelectInGroup(box);
}

void CSceneCharacterCreate::CharacterCreate() {
  const auto* field = Find<engine::TextField>(this, "TextField_Name");
  if (!field) return;
  const std::string typed = field->text();
  const std::string_view name = NicknameOf(typed);
  if (const char* objection = ObjectionToNickname(name)) {
    CUIMessageBox::MessageBox(LanguageText(objection));
    return;
  }
  const bool male = IsChecked(this, "CheckBox_Male");
  const engine::CheckBox* portrait =
      uicommon::GetCheckBoxGroup(Find<engine::Widget>(this, male ? "Panel_Male" : "Panel_Female"));
  CUIMessageWait::Show(LanguageText("create_character"), "create_character", kRequestWaitSeconds);
  CGameConnect::CreateInstance()->CreateCharacter(name, male ? 1 : 0,
                                                  portrait ? portrait->tag() : 0);
}
