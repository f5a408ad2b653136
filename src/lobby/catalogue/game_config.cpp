#include "lobby/catalogue/game_config.h"

#include "core/language.h"

std::string CGameConfigData::GetLimitText() const { return LanguageText("zuidixiedai"); }

std::string CGameConfigData::GetBlindText(int64_t blind) const {
  if (stake_ == Stake::BaseScore) return Format("%s%lld", LanguageText("difen"), blind);
  return Format("%s%lld/%lld", LanguageText("mangzhu"), blind / 2, blind);
}

std::string CGameConfigData::GetNextBlindText(int64_t blind) const {
  if (stake_ == Stake::BaseScore) return LanguageText("next_blind", blind);
  return LanguageText("next_mangzhu", blind / 2, blind);
}

CGameConfig::CGameConfig() {
  using Stake = CGameConfigData::Stake;
  configs_[GameSign::Texas] = MakeRef<CGameConfigData>(Stake::SmallAndBigBlind);
  for (const GameSign sign :
       {GameSign::ZhaJinHua, GameSign::Baccarat, GameSign::LandLord, GameSign::LandLordVariant,
        GameSign::PaiJiuHundred, GameSign::NiuNiuHundred, GameSign::NiuNiu,
        GameSign::MaJiangTwoPerson, GameSign::MaJiang, GameSign::FishTwoSeats, GameSign::NiuNiu2,
        GameSign::FiveCard, GameSign::FishFourSeats}) {
    configs_[sign] = MakeRef<CGameConfigData>(Stake::BaseScore);
  }
}

void CGameConfig::SetSceneMaker(GameSign sign, SceneMaker maker) {
  if (const auto config = Singleton<CGameConfig>()->Get(sign))
    config->SetSceneMaker(std::move(maker));
}

Ref<CGameConfigData> CGameConfig::Get(GameSign sign) const {
  const auto found = configs_.find(sign);
  return found == configs_.end() ? nullptr : found->second;
}
