/*
 * Fills the rule store and answers what needs more than a plain lookup: random draws, the choice
 * of a buffer and the catch threshold. LoadPackaged copies a file and hands its path to Load,
 * which replaces the rules with the parsed result. The static draws fetch a whole range through
 * Read, which frees the lock before the number is drawn. The choice of a buffer holds the lock
 * throughout, because it checks the index and then uses the record in place.
 */
#include "games/fish/fire_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/maths.h"
#include "engine/io/files.h"
#include "platform/common_api.h"

using fish::Buffer;

namespace {

constexpr int kPercent = 100;
constexpr int kPerMille = 1000;

struct BufferChance {
  Buffer kind;
  int percent;
};

int Draw(fish::Range range) { return maths::getRandNum(range.min, range.max); }

// A group prey has a single candidate, so its percentage alone decides; any other prey starts with
// five.
std::vector<BufferChance> BufferChances(const _PREY& prey, bool group) {
  if (group) return {{Buffer::Group, prey.group_buffer}};
  return {{Buffer::Speed, prey.speed_buffer},
          {Buffer::Lightning, prey.lightning_buffer},
          {Buffer::Lock, prey.lock_buffer},
          {Buffer::SmallBomb, prey.bomb_small_buffer},
          {Buffer::Bomb, prey.bomb_buffer}};
}

}  // namespace

Ref<CFireConfig> CFireConfig::CreateInstance() { return Singleton<CFireConfig>(); }

void CFireConfig::LoadPackaged(std::string_view name) {
  CreateInstance()->Load(CCommonAPI::Copy(name));
}

void CFireConfig::Load(const std::string& path) {
  rules_ = fish::ParseRuleFile(engine::files::read(path).value_or(""));
}

int CFireConfig::get_capture_count() const {
  const ScopedLock lock(lock_);
  return rules_.captureCount;
}

int CFireConfig::get_weapon_count() const {
  const ScopedLock lock(lock_);
  return static_cast<int>(rules_.weapons.size());
}

int CFireConfig::get_prey_count() const {
  const ScopedLock lock(lock_);
  return static_cast<int>(rules_.preys.size());
}

int CFireConfig::get_prey_move1(int index, int& start, int& end) const {
  const fish::Frames frames = Read(index, &_PREY::move1);
  start = frames.start;
  end = frames.end;
  return 1;
}

fish::Range CFireConfig::BufferHP(int index, Buffer kind) const {
  switch (kind) {
    case Buffer::Group:
      return Read(index, &_PREY::group_buffer_hp);
    case Buffer::Speed:
      return Read(index, &_PREY::speed_buffer_hp);
    case Buffer::SmallBomb:
      return Read(index, &_PREY::bomb_small_buffer_hp);
    default:
      return {};
  }
}

Buffer CFireConfig::get_prey_buffer(int index, bool group) const {
  const ScopedLock lock(lock_);
  // get_prey_count takes the lock again while it is held here, so the lock must let the same
  // thread in twice.
  if (index < 0 || index >= get_prey_count()) return Buffer::None;
  std::vector<BufferChance> chances = BufferChances(rules_.preys[index], group);
  // A negative chance takes a buffer out of the draw, while 0 stays in, can be picked and is then
  // never granted. With speed 30, lock 0 and the rest at -1, speed and lock are each picked half
  // the time.
  std::erase_if(chances, [](const BufferChance& chance) { return chance.percent < 0; });
  if (chances.empty()) return Buffer::None;

  const BufferChance picked = chances[maths::getRandNum(static_cast<int>(chances.size()))];
  return maths::getRandNum(kPercent) > kPercent - picked.percent ? picked.kind : Buffer::None;
}

int CFireConfig::GetPreyMove1(int index, int& start, int& end) {
  return CreateInstance()->get_prey_move1(index, start, end);
}

Buffer CFireConfig::GetPreyBuffer(int index, bool group) {
  return CreateInstance()->get_prey_buffer(index, group);
}

// With a range of 20 to 30, Random gives 20 to 29, Minimum 20 and Maximum 30.
int CFireConfig::GetPreyGold(int index, GoldMode mode) {
  const fish::Range gold = CreateInstance()->Read(index, &_PREY::gold);
  switch (mode) {
    case GoldMode::Random:
      return Draw(gold);
    case GoldMode::Minimum:
      return gold.min;
    case GoldMode::Maximum:
      return gold.max;
  }
  return 0;
}

int CFireConfig::GetBulletProbability(int index) {
  return Draw(CreateInstance()->Read(index, &_WEAPON::probability));
}

int CFireConfig::GetBulletDamage(int index) {
  return Draw(CreateInstance()->Read(index, &_WEAPON::damage));
}

int CFireConfig::GetPreyHP(int index) { return Draw(CreateInstance()->Read(index, &_PREY::hp)); }

int CFireConfig::GetPreyBufferHP(int index, Buffer kind) {
  return Draw(CreateInstance()->BufferHP(index, kind));
}

// A chance far below zero, which only a broken file gives, makes the highest threshold.
int CFireConfig::GetPreyProbability(int index) {
  // A draw of 30 gives 970. The subtraction is in 64 bits because a draw near the lowest int would
  // push the result past the int range before it could be capped.
  const int64_t threshold =
      int64_t{kPerMille} - Draw(CreateInstance()->Read(index, &_PREY::probability));
  return static_cast<int>(std::min<int64_t>(threshold, std::numeric_limits<int>::max()));
}
