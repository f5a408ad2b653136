#include "lobby/carry_gold.h"

#include <algorithm>

#include "core/config.h"
#include "elements/lookups.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "net/game_connect.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kAutoCarryKey[] = "AutoCarryGold";
constexpr int kWhole = 100;

/// Holds the difference of any two amounts, times a percentage.
using WideGold = __int128_t;

int64_t Most(const CarryGoldRequest& request) { return std::min(request.gold, request.limit); }

WideGold Range(const CarryGoldRequest& request) { return WideGold{Most(request)} - request.least; }

int64_t AmountAt(const CarryGoldRequest& request, int percent) {
  return static_cast<int64_t>(request.least + Range(request) * percent / kWhole);
}

int64_t StartingAmount(const CarryGoldRequest& request) {
  return request.current > request.least ? request.current : AmountAt(request, kWhole / 2);
}

int PercentOf(const CarryGoldRequest& request, int64_t amount) {
  if (Range(request) <= 0) return 0;
  const WideGold percent = (WideGold{amount} - request.least) * kWhole / Range(request);
  return static_cast<int>(std::min<WideGold>(percent, kWhole));
}

}  // namespace

void CSceneCarryGold::Show(const CarryGoldRequest& request) {
  using Mode = CarryGoldRequest::Mode;
  if (!RunningScene()) return;
  if (request.mode == Mode::TopUp && CConfig::GetValue(kAutoCarryKey).asBool()) {
    UseSelfSkill(Skill::CarryGold, StartingAmount(request));
  } else if (request.mode == Mode::Ask || request.mode == Mode::TopUp) {
    // The question may answer the entering of a room.
    ShowAnswerable(create(request));
  }
}

void CSceneCarryGold::Show(IMemoryStream& data) {
  if (const auto request = Read<CarryGoldRequest>(data)) Show(*request);
}

CSceneCarryGold::CSceneCarryGold(const CarryGoldRequest& request) : request_(request) {}

bool CSceneCarryGold::init() {
  AddLayout(this, "publish/CarryGold.json");
  OnTap(this, "Button_OK", Click::Sound, [this] { OnOK(); });
  OnTap(this, "Button_Close", Click::Sound, [this] { OnClose(); });
  SetText(this, "Label_Min_Gold", request_.least);
  SetText(this, "Label_Max_Gold", Most(request_));
  Choose(StartingAmount(request_));

  if (auto* slider = Find<engine::Slider>(this, "Slider_Gold")) {
    slider->setPercent(PercentOf(request_, chosen_));
    slider->setChangeHandler(
        [this](const engine::Slider* moved) { OnChangeGold(moved->percent()); });
  }
  if (auto* box = Find<engine::CheckBox>(this, "CheckBox_AutoGold")) {
    box->setSelected(CConfig::GetValue(kAutoCarryKey).asBool());
    // Not bound to the tap rule: a slow press turns the box too.
    box->setTouchHandler([box](engine::Widget*, engine::TouchEventType) {
      CConfig::SetValue(kAutoCarryKey, box->isSelected());
    });
  }
  return true;
}

void CSceneCarryGold::Choose(int64_t amount) {
  chosen_ = amount;
  SetText(this, "Label_Carry_Gold", amount);
}

void CSceneCarryGold::OnChangeGold(int percent) { Choose(AmountAt(request_, percent)); }

void CSceneCarryGold::OnOK() {
  UseSelfSkill(Skill::CarryGold, chosen_);
  removeFromParent();
}

void CSceneCarryGold::OnClose() {
  CGameConnect::CreateInstance()->QuitGame();
  removeFromParent();
}
