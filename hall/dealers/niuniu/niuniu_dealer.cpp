/*
 * Plays a round as a chain of stages kept in the room's GameState: grab the bank, draw the banker,
 * deal, take the banker's multiple, then the others', open the hands and settle. Answers from
 * clients, computer players and timeouts all end in Grab or Double. These end the turn and, once
 * nobody has one left, schedule the next step on the table's timer. Choices live in the players'
 * properties and cards in one element for each seat, so the dealer itself remembers little more
 * than whether the round has been paid.
 */
#include "hall/dealers/niuniu/niuniu_dealer.h"

#include <algorithm>
#include <numeric>

#include "games/banker/niuniu_rules/card_algorithm.h"
#include "hall/table.h"

namespace hall {
namespace {

/// The room's GameState.
enum class Stage : int32_t {
  Waiting,
  GrabBanker,
  BankerChosen,
  Deal,
  BankerDoubles,
  PlayersDouble,
  OpenCards,
};

constexpr int kHighestMultiple = 5;
constexpr int64_t kLowestBlind = 100;
constexpr double kComputersGrabChance = 0.45;

constexpr Duration kTurnLimit = 20s;
/// For the last answer of a stage to be seen.
constexpr Duration kBreath = 700ms;

// How long the clients' animations take.
constexpr Duration kCountdown = 10s;
constexpr Duration kBankerDraw = 3500ms;
constexpr Duration kPerCard = 300ms;
constexpr Duration kAfterLastCard = 800ms;
constexpr Duration kPerOpenedHand = 2s;
/// Each payment empties the payer's pile, so the banker's must follow one another.
constexpr Duration kPerPayment = 800ms;
constexpr Duration kResultShown = 4s;

// 0 means that the player has not chosen yet; Close puts it back to 0 after the round.
int64_t ChosenMultiple(const Player& player) { return player.Get(Property::ItemState); }

class NiuNiuDealer : public Dealer {
 public:
  explicit NiuNiuDealer(Table& table) : Dealer(table) {
    table.room().Set(Property::BaseScore, table.level().blind);
    for (int seat = 0; seat < table.rules().seats; ++seat) {
      hands_.push_back(&table.Create(ElementKind::Items, seat));
      table.Announce(*hands_.back());
    }
  }

  void StartHand(const std::vector<Player*>& players) override {
    settled_ = false;
    for (Player* player : players) {
      player->SetState(PlayerState::Waiting);
      table().BeginTurn(*player, kTurnLimit);
    }
    Enter(Stage::GrabBanker);
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    // Grab and Double end the turn, so this check also stops a second answer in the same stage.
    if (!table().HasTurn(player)) return false;
    if (stage() == Stage::GrabBanker) {
      if (skill != Skill::Call && skill != Skill::Pass) return false;
      Grab(player, skill == Skill::Call);
      return true;
    }
    const int32_t area = body.Int32();
    const int32_t index = body.Int32();
    if (skill != Skill::Bet || !body.finished() || area != 0) return false;
    // The index counts from 0, the multiple from 1: indices 0 to 4 stand for multiples 1 to 5.
    if (index < 0 || index >= kHighestMultiple) return false;
    Double(player, index + 1);
    return true;
  }

  void PlayFor(Player& player) override {
    Random& random = table().random();
    if (stage() == Stage::GrabBanker) return Grab(player, random.Chance(kComputersGrabChance));
    _CARDS_RESULT hand;
    CNiuNiuCardAlgorithm::GetCardsResult(CardsOf(player), hand);
    // A better hand type allows a higher multiple, and the choice falls in the upper half of what
    // is allowed. Type 7 gives 7 / 2 = 3 and a range of 2 to 3; type 10 gives 5 and a range of 3
    // to 5.
    const int boldest = std::clamp(static_cast<int>(hand.type) / 2, 1, kHighestMultiple);
    Double(player, random.Between((boldest + 1) / 2, boldest));
  }

  // Silence declines the bank, or picks the lowest multiple.
  void OnTimeOut(Player& player) override {
    if (stage() == Stage::GrabBanker) return Grab(player, false);
    Double(player, 1);
  }

  /// Running from a round costs its stake as it stands. A stand-in plays the cards out.
  void OnLeave(Player& player) override {
    // Once Settle has run, the round's gold has moved, so leaving while the result is on show
    // costs nothing more.
    if (!player.inHand() || settled_) return;
    table().PayToHouse(player, StakeOf(player));
  }

 private:
  Stage stage() const { return static_cast<Stage>(table().room().Get(Property::GameState)); }
  void Enter(Stage stage) { table().room().Set(Property::GameState, stage); }
  /// Null until the banker is drawn.
  Player* banker() const {
    return table().At(static_cast<int>(table().room().Get(Property::Banker)));
  }

  std::vector<Player*> Challengers() const {
    std::vector<Player*> players = table().PlayersInHand();
    std::erase(players, banker());
    return players;
  }

  NiuHand CardsOf(const Player& player) const {
    NiuHand cards{};
    // Copies a full hand without looking at the element's length, so it may be called only between
    // Deal and Close. Turns after the grabbing stage begin only when the cards are out.
    std::copy_n(hands_[player.seat()]->GetBytes(Property::Items).begin(), cards.size(),
                cards.begin());
    return cards;
  }

  /// A multiple that is yet to be chosen counts as 1.
  int64_t StakeOf(const Player& player) const {
    // With a blind of 100, a challenger's 3 and the banker's 4 the stake is 100 * 3 * 4 = 1200.
    // The banker's own stake has only one multiple in it, here 400. Before the banker is drawn it
    // is the bare blind.
    int64_t stake = table().level().blind * std::max<int64_t>(ChosenMultiple(player), 1);
    if (banker() && banker() != &player) stake *= std::max<int64_t>(ChosenMultiple(*banker()), 1);
    return stake;
  }

  void Grab(Player& player, bool wanted) {
    table().EndTurn(player);
    // A refusal is sent too: it stops the seat's ring.
    player.Set(Property::Host, wanted);
    // Only the answer that leaves no turn open starts the draw, so it is scheduled once.
    if (!table().AnyTurn()) table().After(kBreath, [this] { DrawBanker(); });
  }

  void DrawBanker() {
    std::vector<Player*> candidates = table().PlayersInHand();
    const auto declined = [](const Player* player) { return player->Get(Property::Host) == 0; };
    // Somebody must hold the bank: if all decline, all stay in the draw. If two of five grab it,
    // only those two do.
    if (!std::all_of(candidates.begin(), candidates.end(), declined)) {
      std::erase_if(candidates, declined);
    }
    const int count = static_cast<int>(candidates.size());
    table().room().Set(Property::Banker, candidates[table().Roll(count)]->seat());
    Enter(Stage::BankerChosen);
    // A single candidate needs no draw to be shown, so the short pause is enough.
    table().After(count > 1 ? kBankerDraw : kBreath, [this] { Deal(); });
  }

  void Deal() {
    Bytes all(cards::kDeckSize);
    std::iota(all.begin(), all.end(), 0);
    Deck deck = table().Shuffle(all);
    const std::vector<Player*> players = table().PlayersInHand();
    for (Player* player : players) {
      // DrawBanker was the last to need the answers about the bank.
      player->Change(Property::Host, false);
      hands_[player->seat()]->SetSecret(Property::Items, deck.Draw(kNiuHandSize),
                                        FaceDown(kNiuHandSize));
    }
    Enter(Stage::Deal);
    // The wait grows with the number of cards on the table: 20 cards take 20 * 300 ms + 800 ms =
    // 6.8 s. The banker is looked up when the timer fires.
    table().After(kPerCard * kNiuHandSize * std::ssize(players) + kAfterLastCard,
                  [this] { AskForMultiples(Stage::BankerDoubles, {banker()}); });
  }

  // Gives all these players their turns at once; Double waits for the last of them.
  void AskForMultiples(Stage stage, const std::vector<Player*>& players) {
    Enter(stage);
    for (Player* player : players) {
      player->SetState(PlayerState::Acting);
      table().BeginTurn(*player, kTurnLimit);
    }
  }

  void Double(Player& player, int multiple) {
    table().EndTurn(player);
    player.Set(Property::ItemState, multiple);
    player.SetState(PlayerState::Waiting);
    if (table().AnyTurn()) return;
    table().After(kBreath, [this] {
      // Double serves both rounds of multiples, so the stage tells what comes next: after the
      // banker's choice the challengers are asked, after the last of theirs the hands are opened.
      if (stage() == Stage::PlayersDouble) return Open();
      AskForMultiples(Stage::PlayersDouble, Challengers());
    });
  }

  void Open() {
    // The stage comes first, or the clients would show the faces before they turn the cards.
    Enter(Stage::OpenCards);
    const std::vector<Player*> players = table().PlayersInHand();
    for (const Player* player : players) {
      Element& hand = *hands_[player->seat()];
      // The cards stay the same; storing them with SetBytes instead of SetSecret is what shows
      // them to everybody.
      hand.SetBytes(Property::Items, hand.GetBytes(Property::Items));
    }
    table().After(kPerOpenedHand * std::ssize(players) + kBreath, [this] { Settle(); });
  }

  /// The banker collects first, and shares out what there is if that does not cover the winners.
  void Settle() {
    // Set before any gold moves, so that OnLeave cannot charge a stake on top of the settlement.
    settled_ = true;
    Player& bank = *banker();
    _CARDS_RESULT bankersHand;
    CNiuNiuCardAlgorithm::GetCardsResult(CardsOf(bank), bankersHand);

    std::vector<std::pair<Player*, int64_t>> claims;
    int64_t claimed = 0;
    for (Player* player : Challengers()) {
      _GAME_RESULT duel;
      CNiuNiuCardAlgorithm::GetCardsResult(CardsOf(bank), CardsOf(*player), duel);
      // A multiple of 0 means that the challenger lost. The loser pays by the banker's hand, a
      // winner is paid by the duel's multiple. Losers pay inside this loop, so their gold is in
      // the bank before it is counted below.
      if (duel.multiple == 0) {
        Pay(*player, bank, StakeOf(*player) * bankersHand.multiple, 0ms);
      } else {
        claims.emplace_back(player, StakeOf(*player) * duel.multiple);
        claimed += claims.back().second;
      }
    }

    // If the bank falls short, winners share it in proportion to their claims. Claims of 600 and
    // 300 against 450 gold pay 600 * 450 / 900 = 300 and 150. Division rounds down, so the shares
    // never add up to more than `covered`.
    const int64_t covered = std::min(claimed, bank.gold());
    Duration delay = 0ms;
    // Without winners this loop is skipped, and with it the division by a `claimed` of 0.
    for (const auto& [winner, claim] : claims) {
      delay += kPerPayment;
      Pay(bank, *winner, claim * covered / claimed, delay);
    }
    table().After(delay + kResultShown, [this] { Close(); });
  }

  /// The gold moves at once, the chips after `delay`.
  void Pay(Player& from, Player& to, int64_t amount, Duration delay) {
    // The notice reports what Transfer returned, not the amount asked for. It is built now and
    // captured by value, because the references to the players are not kept until the timer fires.
    const int64_t paid = table().Transfer(from, to, amount);
    const Bytes notice = Writer().Int32(to.seat()).Int32(from.seat()).Int64(paid);
    table().After(delay, [this, notice] { table().room().Emit(Cast::Won, notice); });
  }

  void Close() {
    for (Element* hand : hands_) hand->SetBytes(Property::Items, {});
    for (Player* player : table().Players()) player->Change(Property::ItemState, 0);
    // Makes banker() null again, so that stakes in the next grabbing stage are not multiplied by
    // the old banker's choice.
    table().room().Set(Property::Banker, kNoSeat);
    table().EndHand();
  }

  /// One for each seat, empty between rounds.
  std::vector<Element*> hands_;
  bool settled_ = false;
};

}  // namespace

// Both games use the same dealer, which takes its number of seats from the table's rules.
Game NiuNiuGame() {
  return {Sign::NiuNiu,
          {.seats = 5, .computers = 4, .pause = kCountdown},
          StandardLevels(kLowestBlind),
          DealtBy<NiuNiuDealer>()};
}

Game NiuNiuForTwoGame() {
  return {Sign::NiuNiuForTwo,
          {.seats = 2, .computers = 1, .ready = true},
          StandardLevels(kLowestBlind),
          DealtBy<NiuNiuDealer>()};
}

}  // namespace hall
