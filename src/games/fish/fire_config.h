#pragma once

#include <string>
#include <string_view>

#include "core/lock.h"
#include "core/unknown.h"
#include "games/fish/rules/rule_file.h"

/// The process-wide store of the fish games' rule file. Loaded on the UI thread; every `get_`
/// holds the lock while it copies its value out. An index outside a table gives 0 or the empty
/// text.
class CFireConfig : public CUnknownEx {
 public:
  enum class GoldMode { Random = 0, Minimum = 1, Maximum = 2 };

  static Ref<CFireConfig> CreateInstance();
  /// Copies a packaged rule file to the writable folder and loads the copy into the instance.
  static void LoadPackaged(std::string_view name);

  /// Replaces the whole content; a file that cannot be read or parsed leaves the store empty.
  void Load(const std::string& path);
  void SetCaptureCounts(int count) { rules_.captureCount = count; }
  int GetCaptureCounts() const { return rules_.captureCount; }
  /// For reading several values as one.
  void Lock() { lock_.Lock(); }
  void Unlock() { lock_.Unlock(); }

  int get_capture_count() const;
  int get_weapon_count() const;
  int get_prey_count() const;

  std::string get_weapon_image(int index) const { return Read(index, &_WEAPON::file); }
  std::string get_bullet_name(int index) const { return Read(index, &_WEAPON::bullet); }
  std::string get_net_name(int index) const { return Read(index, &_WEAPON::blow); }
  float get_bullet_score(int index) const { return Read(index, &_WEAPON::score); }
  float get_bullet_speed(int index) const { return Read(index, &_WEAPON::speed); }
  float get_bullet_probability_min(int i) const { return Read(i, &_WEAPON::probability).min; }
  float get_bullet_probability_max(int i) const { return Read(i, &_WEAPON::probability).max; }
  float get_bullet_damage_min(int index) const { return Read(index, &_WEAPON::damage).min; }
  float get_bullet_damage_max(int index) const { return Read(index, &_WEAPON::damage).max; }

  std::string get_prey_name(int index) const { return Read(index, &_PREY::name); }
  std::string get_prey_box(int index) const { return Read(index, &_PREY::box); }
  std::string get_nick_name(int index) const { return Read(index, &_PREY::nick); }
  /// Always gives 1.
  int get_prey_move1(int index, int& start, int& end) const;
  float get_prey_size(int index) const { return Read(index, &_PREY::size); }
  float get_prey_speed(int index) const { return Read(index, &_PREY::speed); }
  int get_prey_conditions(int index) const { return Read(index, &_PREY::conditions); }
  float get_prey_hp_min(int index) const { return Read(index, &_PREY::hp).min; }
  float get_prey_hp_max(int index) const { return Read(index, &_PREY::hp).max; }
  float get_prey_probability_min(int index) const { return Read(index, &_PREY::probability).min; }
  float get_prey_probability_max(int index) const { return Read(index, &_PREY::probability).max; }
  int get_prey_gold_min(int index) const { return Read(index, &_PREY::gold).min; }
  int get_prey_gold_max(int index) const { return Read(index, &_PREY::gold).max; }
  int get_prey_single_number(int index) const { return Read(index, &_PREY::single_number); }
  int get_prey_team_number(int index) const { return Read(index, &_PREY::team_number); }
  int get_prey_queue_chances(int index) const { return Read(index, &_PREY::queue_chances); }
  int get_prey_array_chances(int index) const { return Read(index, &_PREY::array_chances); }
  int get_prey_active(int index) const { return Read(index, &_PREY::active); }
  /// Only the group, speed and small bomb buffers have hit points; the others give 0.
  float get_prey_buffer_hp_min(int i, fish::Buffer kind) const { return BufferHP(i, kind).min; }
  float get_prey_buffer_hp_max(int i, fish::Buffer kind) const { return BufferHP(i, kind).max; }
  /// Picks one of the buffers that the prey may get, and grants it by its chance. A prey of a
  /// `group` may get the group buffer alone, any other every buffer but that.
  fish::Buffer get_prey_buffer(int index, bool group) const;

  // The same of the process-wide instance.

  static int GetCaptureCount() { return CreateInstance()->get_capture_count(); }
  static int GetWeaponCount() { return CreateInstance()->get_weapon_count(); }
  static int GetPreyCount() { return CreateInstance()->get_prey_count(); }
  static std::string GetWeaponImage(int index) { return CreateInstance()->get_weapon_image(index); }
  static std::string GetBulletName(int index) { return CreateInstance()->get_bullet_name(index); }
  static std::string GetNetName(int index) { return CreateInstance()->get_net_name(index); }
  static float GetBulletScore(int index) { return CreateInstance()->get_bullet_score(index); }
  static float GetBulletSpeed(int index) { return CreateInstance()->get_bullet_speed(index); }
  static std::string GetPreyName(int index) { return CreateInstance()->get_prey_name(index); }
  static std::string GetPreyBox(int index) { return CreateInstance()->get_prey_box(index); }
  static std::string GetNickName(int index) { return CreateInstance()->get_nick_name(index); }
  static float GetPreySize(int index) { return CreateInstance()->get_prey_size(index); }
  static float GetPreySpeed(int index) { return CreateInstance()->get_prey_speed(index); }
  static int GetPreyConditions(int index) { return CreateInstance()->get_prey_conditions(index); }
  static int GetPreySingleNumber(int i) { return CreateInstance()->get_prey_single_number(i); }
  static int GetPreyTeamNumber(int i) { return CreateInstance()->get_prey_team_number(i); }
  static int GetPreyQueueChances(int i) { return CreateInstance()->get_prey_queue_chances(i); }
  static int GetPreyArrayChances(int i) { return CreateInstance()->get_prey_array_chances(i); }
  static int GetPreyActive(int index) { return CreateInstance()->get_prey_active(index); }
  static int GetPreyMove1(int index, int& start, int& end);
  static fish::Buffer GetPreyBuffer(int index, bool group);
  static int GetPreyGold(int index, GoldMode mode);

  // Random values, from the stored minimum to just below the maximum.

  static int GetBulletProbability(int index);
  static int GetBulletDamage(int index);
  static int GetPreyHP(int index);
  static int GetPreyBufferHP(int index, fish::Buffer kind);
  /// The catch threshold: 1000 less a random catch chance.
  static int GetPreyProbability(int index);

 private:
  template <typename Value>
  Value Read(int index, Value _PREY::*field) const {
    return Read(rules_.preys, index, field);
  }

  template <typename Value>
  Value Read(int index, Value _WEAPON::*field) const {
    return Read(rules_.weapons, index, field);
  }

  template <typename Record, typename Value>
  Value Read(const std::vector<Record>& table, int index, Value Record::*field) const {
    const ScopedLock lock(lock_);
    return index >= 0 && index < std::ssize(table) ? table[index].*field : Value{};
  }

  fish::Range BufferHP(int index, fish::Buffer kind) const;

  fish::RuleFile rules_;
  mutable CLock lock_;
};
