/// The rule file of the fish games: the capture limit, the kinds of prey and the weapons. Preys and
/// weapons are named everywhere by their place in the file, never by their "id".
#pragma once

#include <string>
#include <vector>

namespace fish {

/// What catching a prey may set off, as a fish's flag carries it.
enum class Buffer {
  None = 0,
  Group = 1,
  Speed = 2,
  Lightning = 3,
  Lock = 4,
  SmallBomb = 5,
  Bomb = 6
};

/// The attributes "NAME_min" and "NAME_max".
struct Range {
  int min = 0;
  int max = 0;
};

/// Frames of a model's animation, written "first-last".
struct Frames {
  int start = 0;
  int end = 0;
};

}  // namespace fish

struct _PREY {
  int id = 0;
  /// The model file, and the model file of its collision mesh.
  std::string name;
  std::string box;
  std::string nick;
  fish::Frames move1;
  fish::Frames wait1;
  fish::Frames move2;
  fish::Frames die;
  float size = 0;
  float speed = 0;
  int conditions = 0;
  fish::Range hp;
  fish::Range probability;
  fish::Range gold;
  int single_number = 0;
  int team_number = 0;
  int queue_chances = 0;
  int array_chances = 0;
  /// The buffers' chances in percent; one below 0 is never drawn.
  int group_buffer = 0;
  fish::Range group_buffer_hp;
  int speed_buffer = 0;
  fish::Range speed_buffer_hp;
  int lightning_buffer = 0;
  int lock_buffer = 0;
  int bomb_small_buffer = 0;
  fish::Range bomb_small_buffer_hp;
  int bomb_buffer = 0;
  /// Above 0, the help panel shows the prey.
  int active = 0;
};

struct _WEAPON {
  int id = 0;
  /// The layouts of the cannon, its bullet and its net.
  std::string file;
  std::string bullet;
  std::string blow;
  /// The cost of a shot.
  int score = 0;
  /// Of the bullet, in design units a second.
  float speed = 0;
  fish::Range probability;
  fish::Range damage;
};

namespace fish {

struct RuleFile {
  /// The most preys that one net may report.
  int captureCount = 0;
  std::vector<_PREY> preys;
  std::vector<_WEAPON> weapons;
};

/// Empty when the text is no rule file. A missing attribute reads as 0 or empty.
RuleFile ParseRuleFile(const std::string& text);

/// "Fire.xml" and "Fire.plist" as they were packaged, for a dealer, which has no resources.
const RuleFile& FourSeatRules();
const RuleFile& TwoSeatRules();

}  // namespace fish
