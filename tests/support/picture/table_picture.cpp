#include "tests/support/picture/table_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/actions/action.h"
#include "engine/render/radial_progress.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/picture_widget.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/cards/majiang/rows/tile_row.h"
#include "games/cards/poker_table/card_slots.h"
#include "tests/support/card_notation.h"
#include "tests/support/sight.h"
#include "ui/message_wait.h"
#include "ui/table/chips_container.h"
#include "ui/table/item_control.h"
#include "ui/table/progress_timer.h"
#include "ui/table/scene_game.h"
#include "ui/uicommon.h"

namespace {

using engine::Node;

/// The panels that belong to one seat, by the prefix before the place's number.
constexpr std::string_view kSeatPanels[] = {"Panel_Player_", "Panel_Item_", "Panel_UserChips_",
                                            "gerenxinxi_",   "user_item_",  "open_item_",
                                            "show_item_",    "card_type_",  "user_info_"};

/// What the tables show only in passing.
constexpr std::string_view kPassing[] = {
    "Panel_Tip_Change_Gold",  // the gold won or lost, floating up
    "Panel_Tip_Gold",         // likewise for the local player's own panel
    "Panel_qipao",            // a seat's bubble
    "Panel_Chat",
    // The fish, shots, nets, coins and flashes of a fish table.
    "Panel_Target", "Panel_Bullet", "Panel_Other", "Panel_Effect", "Flash", "Gleam", "Head_Effect",
    "Panel_VS_ANI",   // the duel of two hands
    "Image_Bet",      // the scrolling notices of the crowd's bets
    "Image_Message",  // a word that shows and fades
    // What the player opens for himself over the table, and what the hall does not decide.
    "Panel_Help", "Panel_Player_look"};

/// Names of what passes by in numbers, such as the water's bubbles "Bubble_0" to "Bubble_9" and the
/// faces of the chat that play over a player's head.
constexpr std::string_view kPassingPrefixes[] = {"Bubble_", "Expression_"};

/// Labels that count seconds down.
constexpr std::string_view kClockLabels[] = {"Label_Timer", "Label_Time", "user_timer", "time"};

/// What a name stands for, where the tables name one thing differently.
constexpr std::pair<std::string_view, std::string_view> kRoles[] = {
    {"Label_Name", "name"},          {"user_name", "name"},
    {"Label_Gold", "gold"},          {"user_gold", "gold"},
    {"Text_Coin", "gold"},           {"AtlasLabel_Gold", "gold"},
    {"Image_Icon", "face"},          {"Image_Portrait", "face"},
    {"Label_Chips", "stake"},        {"player_total_chips", "stake"},
    {"user_chips_control", "stake"}, {"Image_Dealer", "dealer"},
    {"Image_Banker", "dealer"},      {"Image_Fold", "fold"},
    {"user_ready", "ready"},         {"Image_Win", "win"}};

template <size_t N>
bool IsAmong(std::string_view name, const std::string_view (&among)[N]) {
  return std::ranges::find(among, name) != std::end(among);
}

std::string RoleOf(std::string_view name) {
  for (const auto& [named, role] : kRoles) {
    if (named == name) return " (" + std::string(role) + ")";
  }
  return "";
}

/// "place N · " for a seat's panel; empty for any other.
std::string PlaceOf(std::string_view name) {
  for (const std::string_view prefix : kSeatPanels) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view number = name.substr(prefix.size());
    int place = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), place);
    if (error == std::errc() && end == number.data() + number.size()) {
      return "place " + std::to_string(place) + " · ";
    }
  }
  return "";
}

bool IsCardPicture(std::string_view name) {
  return name.starts_with("card_") || name.starts_with("mj_");
}

const engine::PictureWidget* CardPicture(const Node& node) {
  if (!node.isVisible()) return nullptr;
  const auto* picture = dynamic_cast<const engine::PictureWidget*>(&node);
  if (picture && IsCardPicture(picture->pictureName())) return picture;
  for (const Node* child : node.children()) {
    if (const auto* found = CardPicture(*child)) return found;
  }
  return nullptr;
}

constexpr std::string_view kTinted = " (tinted ";

/// The tint that a node is shown in, " (tinted R,G,B)"; empty when it is shown in its own colours.
std::string TintOf(const Node& node) {
  const engine::Color3B shown = node.displayedColor();
  if (shown == engine::kWhite) return "";
  return std::string(kTinted) + std::to_string(shown.r) + ',' + std::to_string(shown.g) + ',' +
         std::to_string(shown.b) + ')';
}

/// A fact without the tints of what it shows.
std::string Untinted(std::string fact) {
  for (size_t at = fact.find(kTinted); at != std::string::npos; at = fact.find(kTinted, at)) {
    fact.erase(at, fact.find(')', at) + 1 - at);
  }
  return fact;
}

/// The name of a card's face in the tests' notation, "??" for its back, or a tile's picture.
std::string NameOfFace(const std::string& name) {
  if (name.starts_with("card_back")) return cards::Name(cards::kFaceDown);
  if (name.starts_with("card_")) {
    int card = 0;
    const auto [end, error] = std::from_chars(name.data() + 5, name.data() + name.size(), card);
    if (error == std::errc() && std::string_view(end) == ".png") return cards::Name(card);
  }
  return name;
}

/// A card's face as `NameOfFace` gives it, with the tint that it is shown in.
std::string FaceOf(const Node& node) {
  const engine::PictureWidget* picture = CardPicture(node);
  if (!picture) return "";
  return NameOfFace(picture->pictureName()) + TintOf(*picture);
}

/// The widgets that show a row of cards or tiles: hands, public and played cards, melds.
bool IsRow(const Node& node) {
  return dynamic_cast<const CItemControl*>(&node) || dynamic_cast<const CCardSlots*>(&node) ||
         dynamic_cast<const CHandControl*>(&node) || dynamic_cast<const majiang::TileRow*>(&node);
}

/// The faces of a row of cards or tiles from left to right, and from the top down; empty when
/// the node is none.
std::string RowOf(const Node& node) {
  std::vector<std::pair<engine::Vec2, std::string>> faces;
  for (const Node* child : node.children()) {
    if (!IsInSight(*child)) continue;
    std::string face = FaceOf(*child);
    if (face.empty()) continue;
    faces.emplace_back(child->worldBoundingBox().centre(), std::move(face));
  }
  std::ranges::sort(faces, [](const auto& a, const auto& b) {
    return std::tie(a.first.x, b.first.y) < std::tie(b.first.x, a.first.y);
  });
  std::string row;
  for (const auto& [where, face] : faces) row += (row.empty() ? "" : " ") + face;
  return row;
}

/// The seconds that the ring around a head has left.
std::optional<float> RingSeconds(const Node& node) {
  if (!dynamic_cast<const engine::RadialProgress*>(&node) || node.tag() != CProgressTimer::kTag) {
    return std::nullopt;
  }
  const auto* countdown =
      dynamic_cast<const engine::TimedAction*>(node.actionByTag(CProgressTimer::kTag));
  if (!countdown) return 0.0f;
  return std::max(0.0f, countdown->duration() - countdown->elapsed());
}

class Painter {
 public:
  explicit Painter(TablePicture& picture) : picture_(picture) {}

  void Paint(const Node& node, const std::string& above, const std::string& place) {
    if (!node.isVisible() || IsAmong(node.name(), kPassing)) return;
    if (std::ranges::any_of(kPassingPrefixes, [&node](std::string_view prefix) {
          return node.name().starts_with(prefix);
        })) {
      return;
    }
    if (dynamic_cast<const CUIMessageWait*>(&node)) return;
    const std::string& name = node.name();
    const std::string path = name.empty() ? above : above.empty() ? name : above + "/" + name;
    const std::string seat = place.empty() ? PlaceOf(name) : place;
    const std::string where = seat + path;

    if (const std::optional<float> seconds = RingSeconds(node)) {
      picture_.clocks[where + " (ring)"] = *seconds;
      return;
    }
    if (const auto* chips = dynamic_cast<const CChipsContainer*>(&node)) {
      if (chips->getChipsCount() != 0 && IsInSight(node)) {
        Add(where + RoleOf(name), std::to_string(chips->getChipsCount()));
      }
      return;
    }
    if (IsRow(node)) {
      if (const std::string row = RowOf(node); !row.empty()) Add(where + " (cards)", row);
      return;
    }
    if (IsInSight(node)) Describe(node, where + (name.empty() ? "/~" : RoleOf(name)));
    for (const Node* child : node.children()) Paint(*child, path, seat);
  }

 private:
  void Describe(const Node& node, const std::string& where) {
    const std::optional<std::string> text = TextOfNode(node);
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
      Add(where, "button \"" + text.value_or("") + '"' +
                     (button->isEnabledInTree() && button->isTouchEnabled() ? "" : " (disabled)") +
                     TintOf(node));
      return;
    }
    if (const auto* box = dynamic_cast<const engine::CheckBox*>(&node)) {
      Add(where, "box \"" + text.value_or("") + '"' + (box->isSelected() ? " ticked" : "") +
                     (box->isEnabledInTree() && box->isTouchEnabled() ? "" : " (disabled)"));
      return;
    }
    if (text && IsAmong(node.name(), kClockLabels)) {
      float seconds = 0;
      const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
      if (error == std::errc() && end == text->data() + text->size()) {
        picture_.clocks[where] = seconds;
        return;
      }
    }
    if (text) {
      if (!text->empty()) Add(where, '"' + *text + '"');
      return;
    }
    const auto* picture = dynamic_cast<const engine::PictureWidget*>(&node);
    if (picture && !picture->pictureName().empty() && picture->pictureName() != "null.png") {
      Add(where, picture->pictureName() + TintOf(node));
    }
  }

  void Add(const std::string& where, const std::string& what) {
    picture_.facts.insert(where + " = " + what);
  }

  TablePicture& picture_;
};

std::string Seconds(float seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

bool IsAllowed(const std::string& fact, const std::vector<AllowedDifference>& allowed) {
  return std::ranges::any_of(allowed, [&fact](const AllowedDifference& allowance) {
    if (!fact.starts_with(allowance.where)) return false;
    const std::string_view where(fact.data(), fact.find(" = "));
    return allowance.what.empty() || where.find(allowance.what) != std::string_view::npos;
  });
}

}  // namespace

TablePicture PictureOfTable() {
  TablePicture picture;
  if (const auto* table = uicommon::GetCurrentScene<CSceneGame>()) {
    Painter(picture).Paint(*table, "", "");
  }
  return picture;
}

std::string DifferenceBetween(const TablePicture& expected, const TablePicture& shown,
                              float elapsed, const std::vector<AllowedDifference>& allowed) {
  std::vector<AllowedDifference> seconds;
  std::vector<AllowedDifference> tints;
  std::vector<AllowedDifference> facts;
  for (const AllowedDifference& allowance : allowed) {
    (allowance.secondsOnly ? seconds : allowance.tintsOnly ? tints : facts).push_back(allowance);
  }
  const auto compared = [&tints](const std::multiset<std::string>& shown) {
    std::multiset<std::string> kept;
    for (const std::string& fact : shown)
      kept.insert(IsAllowed(fact, tints) ? Untinted(fact) : fact);
    return kept;
  };
  std::string difference;
  const auto compare = [&](const std::multiset<std::string>& from,
                           const std::multiset<std::string>& to, const char* sign) {
    std::vector<std::string> only;
    std::ranges::set_difference(from, to, std::back_inserter(only));
    for (const std::string& fact : only) {
      if (!IsAllowed(fact, facts)) difference += sign + fact + '\n';
    }
  };
  const std::multiset<std::string> before = compared(expected.facts);
  const std::multiset<std::string> now = compared(shown.facts);
  compare(before, now, "- ");
  compare(now, before, "+ ");

  constexpr float kSecond = 1.0f;
  std::set<std::string> clocks;
  for (const auto& [where, seconds] : expected.clocks) clocks.insert(where);
  for (const auto& [where, seconds] : shown.clocks) clocks.insert(where);
  for (const std::string& where : clocks) {
    if (IsAllowed(where + " = ", facts)) continue;
    const auto before = expected.clocks.find(where);
    const auto now = shown.clocks.find(where);
    if (before == expected.clocks.end() || now == shown.clocks.end()) {
      // A ring that has run out is gone in the meantime.
      const bool ranOut = now == shown.clocks.end() && before->second - elapsed <= kSecond;
      if (!ranOut)
        difference += (now == shown.clocks.end() ? "- clock " : "+ clock ") + where + '\n';
      continue;
    }
    // A clock that the client runs on by itself, or one that it takes again from the hall,
    // whose own clock stood still meanwhile.
    const float least = std::max(0.0f, before->second - elapsed) - kSecond;
    const float most = before->second + kSecond;
    if ((now->second < least || now->second > most) && !IsAllowed(where + " = ", seconds)) {
      difference += "~ clock " + where + ": " + Seconds(least + kSecond) + " to " +
                    Seconds(before->second) + " s expected, " + Seconds(now->second) + " s shown\n";
    }
  }
  return difference;
}
