/*
 * Plays a three-handed card game from the deal to the payment, with a wild point in one variant.
 * Timers carry it along: `Deal` leads to `Call`, then to `NameLandlord` or `DealAgain`, then to
 * `Play` and `LayDown` by turns until a hand is empty, and last to `Conclude`. The state, the
 * landlord and the highest call are kept in room properties, while `tally_` and `bottom_` stay in
 * the dealer. A score needs both the highest call and the tally, so it has to be read before
 * `ClearRoom` resets them.
 */
#include "hall/dealers/landlord/landlord_dealer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "games/cards/landlord/rules/room_state.h"
#include "hall/dealers/landlord/strategy.h"
#include "hall/services/game_service.h"
#include "hall/table.h"

namespace hall {
namespace {

using landlord::kSeats;
using landlord::RoomState;

// Three hands of 17 and the 3 bottom cards make up the 54 of the whole deck.
constexpr size_t kCardsDealt = 17;
constexpr size_t kBottomCards = 3;
constexpr int kHighestCall = 3;
constexpr int kWinnersExperience = 5;
constexpr int kLosersExperience = 1;

constexpr Duration kDealing = 4500ms;
constexpr Duration kTurnLimit = 30s;
/// The client reads the hand when it hears of a play, and takes it to hold those cards still.
constexpr Duration kLayingDown = 150ms;
constexpr Duration kBetweenTurns = 600ms;
constexpr Duration kBetweenStages = 1200ms;
constexpr Duration kDrawingWildCard = 3500ms;
constexpr Duration kShowingHands = 3s;

class LandLordDealer : public Dealer {
 public:
  LandLordDealer(Table& table, bool wild) : Dealer(table), wild_(wild) { ClearRoom(); }

  void StartHand(const std::vector<Player*>& players) override {
    for (Player* player : players) player->SetState(PlayerState::Waiting);
    // The hands' elements are made here and removed in `Conclude`; `DealAgain` reuses them, so
    // `SetHand` finds them in between.
    for (int seat = 0; seat < kSeats; ++seat) {
      hands_[seat] = &table().Create(ElementKind::Items, seat);
      table().Announce(*hands_[seat]);
    }
    Deal();
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    // Showing a hand comes before the check of the turn, because no turn has begun while the cards
    // are dealt.
    if (skill == Skill::Declare) return body.finished() && ShowHand(player);
    if (!table().HasTurn(player)) return false;
    if (state() == RoomState::Calling) {
      const int points = body.Int32();
      return skill == Skill::Call && body.finished() && Call(player, points);
    }
    if (skill == Skill::Pass) return body.finished() && Pass(player);
    const std::optional<CardPlay> play = ReadCardPlay(body);
    return skill == Skill::Play && play && Play(player, *play);
  }

  void PlayFor(Player& player) override {
    const int seat = player.seat();
    if (state() == RoomState::Calling) {
      // `Call` takes 0 or a number above the highest call, so a hand worth 2 after a call of 2
      // calls 0.
      const int worth = CallWorth(Hand(seat));
      table().Use(player, Skill::Call, Writer().Int32(worth > highestCall() ? worth : 0));
    } else if (const std::optional<CardPlay> play = ChoosePlay(logic_, TurnOf(seat))) {
      table().Use(player, Skill::Play, WriteCardPlay(*play));
    } else {
      // `Pass` is refused to whoever leads, so `ChoosePlay` has to find a play when there is
      // nothing to beat.
      table().Use(player, Skill::Pass);
    }
  }

  /// Whoever lets a turn run out is hosted, so that the others do not wait again.
  void OnTimeOut(Player& player) override {
    PlayFor(player);
    table().SetHosted(player, true);
  }

  /// Leaving costs what losing would.
  void OnLeave(Player& player) override {
    if (!player.inHand() || state() == RoomState::Over) return;
    // The landlord plays for two stakes, one for each farmer. Before a landlord is named, anyone
    // who leaves pays one.
    table().PayToHouse(player, Stake() * (player.seat() == landlordSeat() ? kSeats - 1 : 1));
  }

 private:
  /// The gold that each seat has won or lost.
  using Gains = std::array<int64_t, kSeats>;

  /// What counts towards the score of one deal.
  struct Tally {
    int calls = 0;
    int highestCaller = kNoSeat;
    int doublings = 0;
    int landlordsPlays = 0;
    int farmersPlays = 0;
    bool shown = false;
  };

  Element& room() const { return table().room(); }
  RoomState state() const { return static_cast<RoomState>(room().Get(Property::GameState)); }
  int landlordSeat() const { return static_cast<int>(room().Get(Property::Banker)); }
  int highestCall() const { return static_cast<int>(room().Get(Property::BaseScore)); }
  int lastPlayer() const { return static_cast<int>(room().Get(Property::LastOutCardPos)); }
  static int Next(int seat) { return (seat + 1) % kSeats; }

  // Hands.

  const Bytes& Hand(int seat) const { return hands_[seat]->GetBytes(Property::Items); }

  void SetHand(int seat, Bytes cards) {
    CCardLogic::SortCards(cards, CCardLogic::SortMode::ByValue);
    // The others get the same number of face-down cards unless the seat has shown its hand, so
    // they can still count them.
    const bool shown = table().At(seat)->Get(Property::ItemState) > 0;
    hands_[seat]->SetSecret(Property::Items, cards, shown ? cards : FaceDown(cards.size()));
  }

  void Reveal(Player& player) {
    // The mark has to be set first, since `SetHand` reads it to choose what the others see.
    player.Set(Property::ItemState, true);
    SetHand(player.seat(), Hand(player.seat()));
  }

  bool ShowHand(Player& player) {
    if (state() != RoomState::Dealing || player.Get(Property::ItemState) > 0) return false;
    // However many players show, this adds one doubling.
    tally_.shown = true;
    Reveal(player);
    return true;
  }

  void ClearRoom() {
    if (table().manners().roomCarriesPos) room().Set(Property::Pos, kNoSeat);
    room().Set(Property::CurPos, kNoSeat);
    room().Set(Property::LastOutCardPos, kNoSeat);
    room().Change(Property::Banker, kNoSeat);
    room().Change(Property::BaseScore, 0);
    room().Change(Property::LaiZi, CCardLogic::kNoWildPoint);
    room().SetBytes(Property::OutItems, {});
    room().SetBytes(Property::BackItems, {});
    for (Player* player : table().Players()) player->Change(Property::ItemState, false);
    logic_.SetLaizi(CCardLogic::kNoWildPoint);
    tally_ = {};
  }

  void Deal() {
    Bytes all(landlord::kWholeDeck);
    std::iota(all.begin(), all.end(), 0);
    Deck deck = table().Shuffle(all);
    room().Set(Property::GameState, RoomState::Dealing);
    for (int seat = 0; seat < kSeats; ++seat) SetHand(seat, deck.Draw(kCardsDealt));
    bottom_ = deck.Draw(kBottomCards);
    room().SetBytes(Property::BackItems, FaceDown(kBottomCards));

    // Half-way, at 2.25 s, because `ShowHand` refuses once the dealing state has ended.
    table().After(kDealing / 2, [this] {
      for (Player* player : table().Players()) {
        if (player->computer() && WorthShowing(Hand(player->seat()))) ShowHand(*player);
      }
    });
    table().After(kDealing, [this] {
      room().Set(Property::GameState, RoomState::Calling);
      BeginTurn(table().Roll(kSeats));
    });
  }

  // Turns.

  void BeginTurn(int seat) {
    Player& player = *table().At(seat);
    room().Set(Property::CurPos, seat);
    player.SetState(PlayerState::Acting);
    table().BeginTurn(player, kTurnLimit);
  }

  void BeginTurnAfter(Duration delay, int seat) {
    table().After(delay, [this, seat] { BeginTurn(seat); });
  }

  void EndTurn(Player& player) {
    table().EndTurn(player);
    player.SetState(PlayerState::Waiting);
  }

  // Calling.

  bool Call(Player& player, int points) {
    if (points != 0 && (points <= highestCall() || points > kHighestCall)) return false;
    EndTurn(player);
    // The client signs and speaks a new base score as the call of the seat whose turn it is.
    if (points > 0) {
      tally_.highestCaller = player.seat();
      if (table().manners().roomCarriesPos) room().Set(Property::Pos, player.seat());
      room().Set(Property::BaseScore, points);
    } else {
      player.Emit(Cast::Called, Writer().Int32(player.seat()).Int32(points));
    }

    // The calling ends after three calls, or at once on 3 points: calls of 1, 0 and 2 make the
    // third caller landlord with a base score of 2.
    if (++tally_.calls < kSeats && points < kHighestCall) {
      BeginTurnAfter(kBetweenTurns, Next(player.seat()));
    } else {
      table().After(kBetweenStages, [this] { highestCall() > 0 ? NameLandlord() : DealAgain(); });
    }
    return true;
  }

  void DealAgain() {
    for (int seat = 0; seat < kSeats; ++seat) SetHand(seat, {});
    // Also forgets who showed a hand, so the new deal starts with no doubling.
    ClearRoom();
    room().Set(Property::GameState, RoomState::Waiting);
    for (const Player* player : table().Players())
      ShowMessage(*player, BoxKind::Tip, "没有人叫分，重新发牌");
    table().After(kBetweenStages, [this] { Deal(); });
  }

  void NameLandlord() {
    const int seat = tally_.highestCaller;
    room().Set(Property::Banker, seat);
    room().Set(Property::CurPos, seat);
    room().SetBytes(Property::BackItems, bottom_);
    // The landlord goes on with 20 cards. The bottom cards are open to everybody from here on, but
    // the hand only if it was shown.
    SetHand(seat, Writer().Append(Hand(seat)).Append(bottom_));
    table().After(kBetweenTurns, [this, seat] {
      if (wild_) {
        // Rolls start at 0, so the wild point is 1 to `kPoints`.
        logic_.SetLaizi(table().Roll(cards::kPoints) + 1);
        room().Set(Property::LaiZi, logic_.GetLaizi());
      }
      // Comes before the turn begins, because `PlayFor` and `OnSkill` go by the state to tell a
      // call from a play.
      room().Set(Property::GameState, RoomState::Playing);
      BeginTurnAfter(wild_ ? kDrawingWildCard : 0ms, seat);
    });
  }

  // Playing.

  ByteView ToBeat(int seat) const {
    // There is nothing to beat once the turn comes back to the seat that played last, nor at the
    // start, when `OutItems` is empty.
    return lastPlayer() == seat ? ByteView() : room().GetBytes(Property::OutItems);
  }

  bool SameSide(int seat, int other) const {
    return (seat == landlordSeat()) == (other == landlordSeat());
  }

  LandLordTurn TurnOf(int seat) const {
    LandLordTurn turn{Hand(seat), ToBeat(seat), SameSide(seat, lastPlayer()), landlord::kMostCards};
    for (int other = 0; other < kSeats; ++other) {
      if (SameSide(seat, other)) continue;
      // Keeps the smallest of the other side's hands: with farmers at 9 and 4 cards, the
      // landlord's turn gets 4.
      turn.opponentCards = std::min(turn.opponentCards, Hand(other).size());
    }
    return turn;
  }

  bool Pass(Player& player) {
    if (ToBeat(player.seat()).empty()) {
      ShowMessage(player, BoxKind::Tip, "轮到您先出牌，不能不出");
      return false;
    }
    EndTurn(player);
    player.Emit(Cast::Passed, Writer().Int32(player.seat()));
    BeginTurnAfter(kBetweenTurns, Next(player.seat()));
    return true;
  }

  bool Play(Player& player, const CardPlay& play) {
    const int seat = player.seat();
    const Verdict verdict = Judge(logic_, play, Hand(seat), ToBeat(seat));
    if (verdict == Verdict::NoCombination)
      ShowMessage(player, BoxKind::Tip, "您选的牌不符合出牌规则");
    if (verdict == Verdict::TooLow) ShowMessage(player, BoxKind::Tip, "您选的牌压不过上家");
    if (verdict != Verdict::Allowed) return false;

    EndTurn(player);
    player.Emit(Cast::Played, WriteCardPlay(play, seat));
    ++(seat == landlordSeat() ? tally_.landlordsPlays : tally_.farmersPlays);
    const std::optional<int> type = logic_.GetCardType(play.reading);
    if (type && (*type == landlord::kBomb || *type == landlord::kRocket)) ++tally_.doublings;
    table().After(kLayingDown, [this, seat, play] { LayDown(seat, play); });
    return true;
  }

  void LayDown(int seat, CardPlay play) {
    Bytes rest = Hand(seat);
    // `taken` names the cards that leave the hand, and `reading` what they are played as. The type
    // and the cards on the table go by `reading`, so the two must not be swapped.
    CCardLogic::RemoveCards(rest, play.taken);
    SetHand(seat, rest);
    CCardLogic::SortCards(play.reading, CCardLogic::SortMode::ByGroups);
    room().Set(Property::LastOutCardPos, seat);
    room().SetBytes(Property::OutItems, play.reading);
    if (!rest.empty()) return BeginTurnAfter(kBetweenTurns, Next(seat));

    room().Set(Property::CurPos, kNoSeat);
    room().Set(Property::GameState, RoomState::Over);
    for (Player* player : table().Players()) Reveal(*player);
    // Doubles once when one side was shut out: the farmers played nothing, or the landlord nothing
    // after the opening play. It has to come before `Pay`, which goes by the score.
    if (tally_.farmersPlays == 0 || tally_.landlordsPlays == 1) ++tally_.doublings;
    const Gains gains = Pay(seat == landlordSeat());
    table().After(kShowingHands, [this, seat, gains] { Conclude(seat, gains); });
  }

  // The result.

  int Score() const { return std::max(highestCall(), 1) << (tally_.doublings + tally_.shown); }
  // A call of 2 with one bomb and a shown hand scores 2 << 2 = 8, which is 800 at a blind of 100.
  // With no call yet the score counts from 1, which `OnLeave` needs.
  int64_t Stake() const { return table().level().blind * Score(); }

  Gains Pay(bool landlordWins) {
    // The farmers' share is worked out before any transfer, as the landlord's gold falls with the
    // first. A stake of 800 against 1,000 gold leaves 500 for each farmer.
    Player& landlord = *table().At(landlordSeat());
    // A landlord who cannot pay in full pays both farmers alike.
    const int64_t owed = std::min(Stake(), landlord.gold() / (kSeats - 1));
    Gains gains{};
    for (Player* farmer : table().Players()) {
      if (farmer == &landlord) continue;
      // Goes by what `Transfer` returns rather than by the stake, and books the opposite on the
      // landlord, so the three gains add up to 0.
      const int64_t gain = landlordWins ? -table().Transfer(*farmer, landlord, Stake())
                                        : table().Transfer(landlord, *farmer, owed);
      gains[farmer->seat()] = gain;
      gains[landlord.seat()] -= gain;
    }
    return gains;
  }

  void Conclude(int winner, const Gains& gains) {
    Writer result;
    result.Int32(landlordSeat());
    for (Player* player : table().Players()) {
      const bool won = SameSide(player->seat(), winner);
      const int experience = won ? kWinnersExperience : kLosersExperience;
      // The booking of the hand counts it, and its first point of experience.
      player->Add(Property::Exp, experience - Player::kExperiencePerHand);
      result.Int32(player->id()).Int32(static_cast<int32_t>(gains[player->seat()]));
      result.Int32(experience);
    }
    // Has to be written before `ClearRoom`, since `Score` reads the base score and the tally that
    // it resets.
    result.Int32(static_cast<int32_t>(table().level().blind)).Int32(Score());

    for (Element* hand : hands_) table().Remove(*hand);
    ClearRoom();
    table().EndHand();
    table().Broadcast(Command::GameResult, result);
  }

  bool wild_;
  CCardLogic logic_{LandLordTypes()};
  /// By seat, while a hand is played.
  std::array<Element*, kSeats> hands_{};
  Bytes bottom_;
  Tally tally_;
};

// A game needs all three seats filled, because the dealer makes a hand for each seat and uses the
// player found there without a check.
Game GameOf(Sign sign, bool wild) {
  constexpr TableRules kRules{.seats = kSeats,
                              .leastPlayers = kSeats,
                              .computers = kSeats - 1,
                              .pause = 1s,
                              .ready = true,
                              .hosting = true};
  return {sign, kRules, StandardLevels(100), DealtBy<LandLordDealer>(wild)};
}

}  // namespace

Game LandLordGame() { return GameOf(Sign::LandLord, false); }

Game WildLandLordGame() { return GameOf(Sign::WildLandLord, true); }

}  // namespace hall
