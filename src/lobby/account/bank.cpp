/*
 * Shows the local player's gold in purse and bank, and sends the typed amount as one signed skill
 * request. `onEnter` opens the sink and fills both labels once; after that a label changes when
 * its own property does. Sending a request alters neither of them.
 */
#include "lobby/account/bank.h"

#include "elements/lookups.h"
#include "lobby/account/dialog_parts.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kAmountField[] = "TextField_Gold";

class CEventBank : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
  }

  void UpdateGold(int64_t gold) { SetText(GetScreen(), "Label_Gold", gold); }
  void UpdateBank(int64_t gold) { SetText(GetScreen(), "Label_Bank_Gold", gold); }

 private:
  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override {
    if (change.property == Property::Gold) UpdateGold(self.GetGold());
    if (change.property == Property::Bank) UpdateBank(self.GetBank());
  }
};

}  // namespace

bool CSceneBank::init() {
  BuildDialog(*this, "publish/Bank.json");
  for (auto* quick : uicommon::ChildrenOf<engine::Widget>(Find(this, "Panel_QuickGold"))) {
    OnTap(quick, Click::Silent, [this](engine::Widget& button) { OnQuickGold(button.tag()); });
  }
  for (const char* name : {"Button_Draw", "Button_Deposit"}) {
    OnTap(this, name, Click::Silent,
          [this](engine::Widget& button) { BankOperation(button.tag()); });
  }
  return true;
}

void CSceneBank::onEnter() {
  Layer::onEnter();
  auto& sink = sink_.Open<CEventBank>(*this);
  if (const auto self = Self()) {
    sink.UpdateGold(self->GetGold());
    sink.UpdateBank(self->GetBank());
  }
}

void CSceneBank::onExit() {
  sink_.Close();
  Layer::onExit();
}

// The amount is a button's tag. With 500 gold, a tag of 100 writes 100, a tag of 1000 writes 0
// because the purse does not cover it, and a tag of 0 writes all 500.
void CSceneBank::OnQuickGold(int amount) {
  const auto self = Self();
  if (!self) return;
  const int64_t gold = self->GetGold();
  if (amount <= 0) return SetText(this, kAmountField, gold);
  SetText(this, kAmountField, gold > amount ? amount : 0);
}

void CSceneBank::BankOperation(int direction) {
  int64_t amount = 0;
  // The sign of the tag carries the direction: 200 typed under a tag of -1 sends -200. A product
  // beyond 64 bits sends nothing, while text without a leading number is sent as 0.
  if (__builtin_mul_overflow(LeadingNumber(GetText(this, kAmountField)), direction, &amount))
    return;
  UseSelfSkill(Skill::Bank, amount);
}
