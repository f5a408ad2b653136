/*
 * Parses the rules' XML with TinyXML into plain records. Attributes turns the text of one element
 * into numbers, ranges and frames, ReadPrey and ReadWeapon map a row to its fields, and ReadTable
 * applies them row by row. The document lives only during ParseRuleFile, so the records hold
 * copies of its text. The two packaged rule files are each parsed once, on first use.
 */
#include "games/fish/rules/rule_file.h"

#include <tinyxml.h>

#include <cstdlib>

#include "fish_rule_files.h"

namespace fish {
namespace {

constexpr int kDecimal = 10;

/// Reads the attributes of one element.
class Attributes {
 public:
  explicit Attributes(const TiXmlElement& element) : element_(element) {}

  std::string Text(const std::string& name) const {
    // Attribute gives null for a missing name, and no std::string may be built from that.
    const char* value = element_.Attribute(name.c_str());
    return value ? value : "";
  }

  int Integer(const std::string& name) const {
    // strtol stops at the first character that is no digit and yields 0 for empty text, so "12x"
    // reads as 12 and a missing attribute as 0.
    return static_cast<int>(std::strtol(Text(name).c_str(), nullptr, kDecimal));
  }

  float Decimal(const std::string& name) const {
    return static_cast<float>(std::strtod(Text(name).c_str(), nullptr));
  }

  Range MinAndMax(const std::string& name) const {
    return {Integer(name + "_min"), Integer(name + "_max")};
  }

  Frames FrameRange(const std::string& name) const {
    const std::string text = Text(name);
    char* rest = nullptr;
    // For "10-45" this reads 10 and leaves rest at "-45"; the next line steps over the dash and
    // reads 45. A plain "10" leaves rest at the terminator and the end frame at 0. The text is
    // kept in a local because rest points into it.
    Frames frames{.start = static_cast<int>(std::strtol(text.c_str(), &rest, kDecimal))};
    if (*rest == '-') frames.end = static_cast<int>(std::strtol(rest + 1, nullptr, kDecimal));
    return frames;
  }

 private:
  // Not owned: the element's document has to outlive this object.
  const TiXmlElement& element_;
};

_PREY ReadPrey(const Attributes& prey) {
  return {.id = prey.Integer("id"),
          .name = prey.Text("name"),
          .box = prey.Text("box"),
          .nick = prey.Text("nick"),
          .move1 = prey.FrameRange("move1"),
          .wait1 = prey.FrameRange("wait1"),
          .move2 = prey.FrameRange("move2"),
          .die = prey.FrameRange("die"),
          .size = prey.Decimal("size"),
          .speed = prey.Decimal("speed"),
          .conditions = prey.Integer("conditions"),
          .hp = prey.MinAndMax("hp"),
          .probability = prey.MinAndMax("probability"),
          .gold = prey.MinAndMax("gold"),
          .single_number = prey.Integer("single_number"),
          .team_number = prey.Integer("team_number"),
          .queue_chances = prey.Integer("queue_chances"),
          .array_chances = prey.Integer("array_chances"),
          .group_buffer = prey.Integer("group_buffer"),
          .group_buffer_hp = prey.MinAndMax("group_buffer_hp"),
          .speed_buffer = prey.Integer("speed_buffer"),
          .speed_buffer_hp = prey.MinAndMax("speed_buffer_hp"),
          .lightning_buffer = prey.Integer("lightning_buffer"),
          .lock_buffer = prey.Integer("lock_buffer"),
          .bomb_small_buffer = prey.Integer("bomb_small_buffer"),
          .bomb_small_buffer_hp = prey.MinAndMax("bomb_small_buffer_hp"),
          .bomb_buffer = prey.Integer("bomb_buffer"),
          .active = prey.Integer("active")};
}

_WEAPON ReadWeapon(const Attributes& weapon) {
  return {.id = weapon.Integer("id"),
          .file = weapon.Text("file"),
          .bullet = weapon.Text("bullet"),
          .blow = weapon.Text("blow"),
          .score = weapon.Integer("score"),
          .speed = weapon.Decimal("speed"),
          .probability = weapon.MinAndMax("probability"),
          .damage = weapon.MinAndMax("damage")};
}

template <typename Record>
std::vector<Record> ReadTable(const TiXmlElement* table, const char* rowName,
                              Record (*read)(const Attributes&)) {
  std::vector<Record> records;
  if (!table) return records;
  // Rows are appended in file order, so a record's index is its place among the rows of that name,
  // which is how the rest of the game refers to it.
  for (auto* row = table->FirstChildElement(rowName); row; row = row->NextSiblingElement(rowName)) {
    records.push_back(read(Attributes(*row)));
  }
  return records;
}

}  // namespace

RuleFile ParseRuleFile(const std::string& text) {
  TiXmlDocument document;
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  const TiXmlElement* root = document.FirstChildElement("config");
  // A parse can fail after "config" has been built, so the error is checked as well as the root.
  if (document.Error() || !root) return {};
  return {.captureCount = Attributes(*root).Integer("capture_counts"),
          .preys = ReadTable(root->FirstChildElement("preys"), "prey", ReadPrey),
          .weapons = ReadTable(root->FirstChildElement("weapons"), "weapon", ReadWeapon)};
}

const RuleFile& FourSeatRules() {
  static const RuleFile rules = ParseRuleFile(kFourSeatRuleFile);
  return rules;
}

const RuleFile& TwoSeatRules() {
  static const RuleFile rules = ParseRuleFile(kTwoSeatRuleFile);
  return rules;
}

}  // namespace fish
