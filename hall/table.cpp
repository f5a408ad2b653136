/*
 * Sets up a table, keeps the elements its viewers see, and supplies its chance. A player's request
 * enters through `Use`, which handles the skills common to the games and hands the rest to the
 * dealer. Elements go from `Create` through `Announce` to `Remove`, under ids drawn from the
 * venue's shared counter. `Shuffle` and `Roll` draw on one generator unless the venue's rig has an
 * entry queued, which they use up.
 */
#include "hall/table.h"

#include <algorithm>
#include <utility>

#include "hall/carry.h"
#include "hall/rig.h"

namespace hall {
namespace {

enum class ChatKind : int32_t { Text = 0, Expression = 1, Item = 2 };

constexpr size_t kLongestChat = 512;

}  // namespace

// `whims_` is seeded by the first draw from `deals_`, so one seed fixes both sequences. This
// relies on `deals_` being declared before `whims_` in the class.
Table::Table(const Game& game, const Level& level, int32_t roomId, uint64_t seed, Venue venue)
    : game_(game),
      level_(level),
      venue_(venue),
      manners_(venue.rig.MannersFor(seed)),
      deals_(seed),
      whims_(deals_.Next()),
      seats_(static_cast<size_t>(game.rules.seats)),
      scene_(++venue_.lastElementId, ElementKind::Scene),
      room_(++venue_.lastElementId, ElementKind::Room) {
  scene_.SetAudience(&viewers_);
  room_.SetAudience(&viewers_);
  room_.Set(Property::RoomId, roomId);
  room_.Set(Property::GameState, 0);
  room_.Set(Property::Blind, level.blind);
  if (manners_.announceEveryTurn) room_.TellByPushOnly(Property::CurPos);
  if (level.match) match_.emplace(*this, *level.match);
  // Made last, because the dealer is handed this table and may find its room, seats and match
  // already set up.
  dealer_ = game.makeDealer(*this);
}

Table::~Table() = default;

bool Dealer::OnMove(int /*from*/, int /*to*/) { return !table().playing(); }

Element& Table::Create(ElementKind kind, int seat) {
  const int32_t id = ++venue_.lastElementId;
  // A map never moves its nodes, so the reference stays good while other elements come and go,
  // until `Remove` erases this one.
  Element& element = elements_.try_emplace(id, id, kind).first->second;
  element.Set(Property::RoomId, roomId());
  if (seat != kNoSeat) element.Set(Property::Pos, seat);
  return element;
}

Element* Table::Find(ElementKind kind, int seat) {
  for (auto& [id, element] : elements_) {
    if (element.kind() == kind && element.seat() == seat) return &element;
  }
  return nullptr;
}

void Table::Announce(Element& element) {
  element.SetAudience(&viewers_);
  for (const Player* viewer : viewers_) element.PushTo(*viewer);
}

void Table::Remove(Element& element) {
  const int32_t id = element.id();
  // Viewers were never told of an unannounced element, so there is nothing to clear. The reference
  // is dead after the erase below.
  if (element.announced()) Broadcast(Command::ClearElement, Writer().Int32(id));
  elements_.erase(id);
}

void Table::Broadcast(Command command, const Bytes& body) const {
  for (const Player* viewer : viewers_) viewer->Send(command, body);
}

bool Table::Use(Player& player, Skill skill, const Bytes& body) {
  Reader reader(body);
  switch (skill) {
    case Skill::Ready:
    case Skill::CancelReady:
      return SetReady(player, skill == Skill::Ready);
    case Skill::Chat:
      return Chat(player, body);
    case Skill::Host:
    case Skill::CancelHost:
      if (!rules().hosting || !playing_) return false;
      SetHosted(player, skill == Skill::Host);
      return true;
    case Skill::AskToCarry:
      if (!rules().carry || match_ || player.wealth() < level_.leastGold) return false;
      AskToCarry(player, level_, CarryMode::Ask);
      return true;
    case Skill::Carry: {
      const int64_t amount = reader.Int64();
      // The amount must be read first: `finished` then refuses a body with bytes left over.
      return reader.finished() && Carry(player, amount);
    }
    default:
      return dealer_->OnSkill(player, skill, reader);
  }
}

bool Table::Chat(const Player& player, const Bytes& body) const {
  Reader reader(body);
  const auto kind = static_cast<ChatKind>(reader.Int32());
  const size_t size = reader.remaining();
  const bool wellFormed = (kind == ChatKind::Text && size > 0 && size <= kLongestChat) ||
                          (kind == ChatKind::Expression && size == sizeof(int32_t)) ||
                          (kind == ChatKind::Item && size == 2 * sizeof(int32_t));
  if (wellFormed) player.Emit(Cast::Chat, body);
  return wellFormed;
}

TimerId Table::After(Duration delay, std::function<void()> task) {
  return timers_.After(delay, std::move(task));
}

Deck Table::Shuffle(Bytes cards) {
  deals_.Shuffle(cards);
  std::deque<Bytes>& rigged = venue_.rig.decks;
  if (rigged.empty()) return Deck(std::move(cards));

  auto top = cards.begin();
  for (const uint8_t card : rigged.front()) {
    // Searching from `top` leaves placed cards alone, so a repeated card finds its next copy; one
    // not in the deck is skipped. With 5, 9 rigged, a shuffled 9, 2, 5 becomes 5, 2, 9, then 5, 9,
    // 2.
    const auto found = std::find(top, cards.end(), card);
    if (found != cards.end()) std::iter_swap(top++, found);
  }
  rigged.pop_front();
  return Deck(std::move(cards));
}

int Table::Roll(int count) {
  std::deque<int>& rigged = venue_.rig.rolls;
  if (rigged.empty()) return deals_.Below(count);
  // The remainder brings a large rigged number into range: 7 with a count of 6 gives 1.
  const int roll = rigged.front() % count;
  rigged.pop_front();
  return roll;
}

}  // namespace hall
