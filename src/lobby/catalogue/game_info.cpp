#include "lobby/catalogue/game_info.h"

#include <sstream>

#include "core/wire.h"

namespace {

Award ParseAward(const std::string& line) {
  std::string place;
  std::string prize;
  std::istringstream(line) >> place >> prize;
  return {CutText(std::move(place), kTextLimit), CutText(std::move(prize), kTextLimit)};
}

}  // namespace

void CGameInfo::SetAward(IMemoryStream& entries) {
  std::vector<Award> awards = GetAward();
  while (const auto line = ReadSizedText(entries)) awards.push_back(ParseAward(*line));
  awards_.Set(std::move(awards));
}

std::optional<std::string> CGameInfo::Prize(size_t index) const {
  const std::vector<Award> awards = GetAward();
  if (index >= awards.size()) return std::nullopt;
  return awards[index].prize;
}

void CGameInfo::OnFreeMem() {
  record_.Set({});
  awards_.Set({});
}
