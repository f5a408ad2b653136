// Judging nets, paying for fish, and what the special ones set off.

#include <algorithm>

#include "hall/dealers/fish/fish_dealer.h"
#include "hall/table.h"

namespace hall {
namespace {

constexpr int kPerMille = 1000;
constexpr Duration kFrost = 5s;
constexpr Duration kLaserDelay = 800ms;
constexpr float kBlastReach = 220;
/// A blast spares the fish that are worth more than this many shots.
constexpr int kMostBlasted = 30;

}  // namespace

bool FishDealer::Capture(Player& player, Reader& body) {
  const int32_t netId = body.Int32();
  std::vector<int32_t> netted;
  while (body.remaining() >= sizeof(int32_t)) netted.push_back(body.Int32());
  const auto found = shots_.find(netId);
  if (!body.finished() || std::ssize(netted) > rules().captureCount || found == shots_.end() ||
      found->second.shooter.id != player.id()) {
    return false;
  }
  const Shot shot = shots_.extract(found).mapped();
  player.Emit(Cast::Captured, Writer().Int32(netId));

  std::sort(netted.begin(), netted.end());
  netted.erase(std::unique(netted.begin(), netted.end()), netted.end());
  std::erase_if(netted, [this](int32_t id) { return !sea_.Find(id); });
  Judge(shot, netted);
  return true;
}

/// The fish of one net share its luck, so that a shot is worth the same wherever it falls.
void FishDealer::Judge(const Shot& shot, const std::vector<int32_t>& netted) {
  if (!Present(shot.shooter) || !started()) return;
  std::vector<int32_t> plain;
  std::vector<int32_t> special;
  for (const int32_t id : netted) {
    const Sea::Fish& fish = *sea_.Find(id);
    const int lots = kPerMille * static_cast<int>(netted.size());
    if (table().Roll(lots) >= fish.prey().probability.min) continue;
    (fish.flag == fish::Buffer::None ? plain : special).push_back(id);
  }
  Land(shot, plain, false);
  for (const int32_t id : special) SetOff(shot, id);
}

/// Pays for those of the fish that are still there, and takes them out of the sea.
void FishDealer::Land(const Shot& shot, const std::vector<int32_t>& caught, bool special) {
  Player* player = Present(shot.shooter);
  if (!player) return;
  Writer notice;
  notice.Int32(special);
  int64_t total = 0;
  for (const int32_t id : caught) {
    const Sea::Fish* fish = sea_.Find(id);
    if (!fish) continue;
    const fish::Range multiple = fish->prey().gold;
    const int64_t gold = shot.cost * table().random().Between(multiple.min, multiple.max);
    notice.Int32(id).Int64(gold);
    total += gold;
  }
  if (total == 0) return;

  player->Emit(Cast::CaughtGold, notice);
  for (const int32_t id : caught) sea_.Remove(id);
  table().PayFromHouse(*player, total);
  // Clients crown the best match score, which outside a match counts the table's winnings.
  if (!InMatch()) player->Add(Property::MatchScore, total);
}

void FishDealer::SetOff(const Shot& shot, int32_t fishId) {
  if (!sea_.Find(fishId)) return;
  const Sea::Fish fish = *sea_.Find(fishId);
  const SeaPoint position = sea_.PositionOf(fish);
  Land(shot, {fishId}, true);

  if (fish.flag == fish::Buffer::Lock) {
    sea_.Freeze(kFrost);
  } else if (fish.flag == fish::Buffer::SmallBomb) {
    table().After(kLaserDelay, [this, shot, stunned = sea_.Stun(fish.kind)] {
      if (started()) Land(shot, stunned, false);
    });
  } else if (fish.flag == fish::Buffer::Bomb) {
    std::vector<int32_t> blasted = FishNear(position, kBlastReach);
    std::erase_if(blasted,
                  [this](int32_t id) { return sea_.Find(id)->prey().gold.min > kMostBlasted; });
    Land(shot, blasted, false);
  }
}

}  // namespace hall
