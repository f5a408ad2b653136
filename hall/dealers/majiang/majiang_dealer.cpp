#include "hall/dealers/majiang/majiang_dealer.h"

#include <algorithm>
#include <bit>

#include "hall/dealers/majiang/seat_tiles.h"
#include "hall/dealers/majiang/tactics.h"
#include "hall/table.h"

namespace hall {
namespace {

using majiang::Action;
using majiang::Claim;
using majiang::Offer;
using majiang::OfferOf;
using majiang::Tile;
using majiang::TilesOf;

enum class RoomState : int32_t { Dealing = 1, Playing = 2 };
enum class Outcome : int32_t { Drawn = 0, SelfDrawn = 1, Discard = 2 };

constexpr int kMostSeats = 4;
constexpr int kBlindsForWin = 2;
constexpr Duration kDiceAndDeal = 4700ms;
constexpr Duration kDiscardLies = 600ms;
constexpr Duration kWinSinksIn = 1500ms;
/// The clients count every turn and claim down from ten, and the hall ends it as their clock
/// reaches 0: the second of grace is for the way, so that a player never waits at a clock of 0.
constexpr Duration kTurnLimit = 11s;
constexpr Duration kClaimLimit = kTurnLimit;

struct Wall {
  /// The suits below this one take part, and the honours.
  int suits;
  /// The tiles that only gangs may draw. They keep a player's discards within two lines.
  size_t reserve;

  Bytes AllTiles() const {
    majiang::Counts counts{};
    std::fill_n(counts.begin(), suits * majiang::kSuitLength, 4);
    std::fill(counts.begin() + majiang::kFirstHonourIndex, counts.end(), 4);
    return CMahjongAlgorithm::SwitchToCardData(counts);
  }
};

int Multiple(const CChiHuRight& right) {
  if (right.Has(CChiHuRight::kShiSanYao) || right.Has(CChiHuRight::kLuYiSe)) return 8;
  if (right.Has(CChiHuRight::kLongQiDui)) return 4;
  return right.Has(CChiHuRight::kQiXiaoDui) ? 2 : 1;
}

Writer Declaring(Claim claim) { return Writer().Byte(static_cast<uint8_t>(claim)); }

class MaJiangDealer : public Dealer {
 public:
  MaJiangDealer(Table& table, Wall wall) : Dealer(table), wall_(wall) {
    for (int seat = 0; seat < seats(); ++seat) {
      Element& element = table.Create(ElementKind::Items, seat);
      table.Announce(element);
      tiles_.emplace_back(element);
    }
  }

  void StartHand(const std::vector<Player*>& players) override {
    if (banker_ == kNoSeat) banker_ = table().Roll(seats());
    deck_ = table().Shuffle(wall_.AllTiles());
    for (Player* player : players) {
      tiles_[player->seat()].Deal(deck_.Draw(majiang::kFullHand - 1));
      player->SetState(PlayerState::Waiting);
    }
    room().Set(Property::Banker, banker_);
    // The clients deal the hands that they hold when the room's state leaves 0, and stand the tiles
    // up at the next state of their player.
    room().Set(Property::GameState, RoomState::Dealing);
    for (Player* player : players) player->SetState(PlayerState::Waiting);

    Bytes dice(4);
    std::ranges::generate(dice, [this] { return 1 + table().Roll(6); });
    room().Emit(Cast::Dice, dice);
    table().After(kDiceAndDeal, [this] {
      room().Set(Property::GameState, RoomState::Playing);
      Draw(banker_, wall_.reserve);
    });
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    if (!table().HasTurn(player)) return false;
    const bool ownTurn = player.state() == PlayerState::Acting;
    if (skill == Skill::Pass && body.finished()) {
      if (!ownTurn) Answer(player, std::nullopt);
      return true;
    }
    if (skill == Skill::Play && ownTurn) {
      const Tile tile = body.Byte();
      return body.finished() && Discard(player, tile);
    }
    if (skill != Skill::Declare) return false;
    const Claim claim{body.Byte()};
    const bool detailed = claim == (ownTurn ? Claim::Gang : Claim::Chi);
    const uint8_t detail = detailed ? body.Byte() : 0;
    if (!body.finished()) return false;
    return ownTurn ? Declare(player, claim, detail) : Bid(player, claim, Action{detail});
  }

  void PlayFor(Player& player) override {
    if (player.state() == PlayerState::Acting) {
      PlayTurn(player);
    } else if (const std::optional<Bytes> claim = WantedClaim(player.seat())) {
      table().Use(player, Skill::Declare, *claim);
    } else {
      table().Use(player, Skill::Pass);
    }
  }

  /// Whoever sleeps through a turn is hosted from then on; a missed claim only lapses, but for a
  /// win.
  void OnTimeOut(Player& player) override {
    if (player.state() == PlayerState::Acting) {
      if (!player.computer()) table().SetHosted(player, true);
      PlayTurn(player);
    } else if (!Bid(player, Claim::Hu, {})) {
      Answer(player, std::nullopt);
    }
  }

 private:
  /// A claim on the discard.
  struct Call {
    int seat;
    Claim claim;
    Action chiKind;
  };

  int seats() const { return table().rules().seats; }
  Element& room() const { return table().room(); }
  /// Whose turn it is, or was until the discard.
  int current() const { return static_cast<int>(room().Get(Property::CurPos)); }
  Tile discard() const { return room().GetBytes(Property::OutItems).front(); }
  int StepsFromCurrent(int seat) const { return (seat - current() + seats()) % seats(); }

  // A player's own turn.

  /// The hand is drawn when no more than `keep` tiles are left.
  void Draw(int seat, size_t keep) {
    if (deck_.size() <= keep) return Settle(kNoSeat);
    provider_ = kNoSeat;
    tiles_[seat].Take(deck_.Draw());
    GiveTurn(seat);
  }

  void GiveTurn(int seat) {
    room().Set(Property::CurPos, seat);
    table().At(seat)->SetState(PlayerState::Acting);
    table().BeginTurn(*table().At(seat), kTurnLimit);
  }

  void TakeTurnFrom(Player& player) {
    table().EndTurn(player);
    player.SetState(PlayerState::Waiting);
  }

  bool Declare(Player& player, Claim claim, Tile tile) {
    const int seat = player.seat();
    const majiang::Holding holding = tiles_[seat].holding();
    if (claim == Claim::Hu && (holding.OnOwnTurn() & OfferOf(claim))) {
      TakeTurnFrom(player);
      Win(seat);
      return true;
    }
    if (claim != Claim::Gang || std::ranges::count(holding.OwnGangs(), tile) == 0) return false;
    Expose(seat, {claim, static_cast<uint8_t>(seat), TilesOf(majiang::kGang, tile)});
    return true;
  }

  void Expose(int seat, const majiang::MeldRecord& meld) {
    tiles_[seat].Expose(meld);
    table().At(seat)->Emit(Cast::Called, Declaring(meld.type));
    if (meld.type == Claim::Gang) {
      Draw(seat, 0);
    } else {
      GiveTurn(seat);
    }
  }

  bool Discard(Player& player, Tile tile) {
    if (!tiles_[player.seat()].Holds(tile)) return false;
    tiles_[player.seat()].Discard(tile);
    room().SetBytes(Property::OutItems, {tile});
    TakeTurnFrom(player);

    best_.reset();
    for (Player* other : table().Players()) {
      if (other == &player || OfferTo(other->seat()) == 0) continue;
      other->Set(Property::GameState1, PlayerState::Acting);
      table().BeginTurn(*other, kClaimLimit);
    }
    if (!table().AnyTurn()) table().After(kDiscardLies, [this] { ResolveClaims(); });
    return true;
  }

  // The claims on a discard.

  Offer OfferTo(int seat) const {
    return tiles_[seat].holding().OnDiscard(discard(), StepsFromCurrent(seat) == 1);
  }

  /// Hu goes before gang and peng, and those before chi; of two wins, the next in turn.
  int Priority(int seat, Offer claim) const { return claim * kMostSeats - StepsFromCurrent(seat); }
  int Priority(const Call& call) const { return Priority(call.seat, OfferOf(call.claim)); }

  bool Bid(Player& player, Claim claim, Action chiKind) {
    const int seat = player.seat();
    if (claim > Claim::Hu || !(OfferTo(seat) & OfferOf(claim))) return false;
    const std::vector<Action> kinds = tiles_[seat].holding().ChiKinds(discard());
    if (claim == Claim::Chi && std::ranges::count(kinds, chiKind) == 0) return false;
    Answer(player, Call{seat, claim, chiKind});
    return true;
  }

  /// The claims are decided as soon as nobody who is still thinking could beat the best.
  void Answer(Player& player, const std::optional<Call>& call) {
    table().EndTurn(player);
    player.Set(Property::GameState1, PlayerState::Idle);
    if (call && (!best_ || Priority(*call) > Priority(*best_))) best_ = call;

    for (const Player* other : table().Players()) {
      if (!table().HasTurn(*other)) continue;
      const auto highest = std::bit_floor(static_cast<unsigned>(OfferTo(other->seat())));
      if (!best_ || Priority(other->seat(), static_cast<Offer>(highest)) > Priority(*best_)) return;
    }
    ResolveClaims();
  }

  void ResolveClaims() {
    table().EndAllTurns();
    for (Player* player : table().Players()) {
      player->Change(Property::GameState1, PlayerState::Idle);
    }
    if (!best_) return Draw((current() + 1) % seats(), wall_.reserve);

    const Call call = *best_;
    provider_ = current();
    tiles_[provider_].YieldDiscard();
    tiles_[call.seat].Take(discard());
    if (call.claim == Claim::Hu) return Win(call.seat);
    const Action kind = call.claim == Claim::Chi    ? call.chiKind
                        : call.claim == Claim::Peng ? majiang::kPeng
                                                    : majiang::kGang;
    Expose(call.seat, {call.claim, static_cast<uint8_t>(provider_), TilesOf(kind, discard())});
  }

  // The end of a hand.

  void Win(int seat) {
    table().At(seat)->Emit(Cast::Called, Declaring(Claim::Hu));
    table().After(kWinSinksIn, [this, seat] { Settle(seat); });
  }

  /// The provider of the winning tile pays, or everybody when it was drawn. The winner, if there is
  /// one, begins the next hand.
  void Settle(int winner) {
    std::array<int64_t, kMostSeats> scores{};
    Outcome outcome = Outcome::Drawn;
    if (CChiHuRight right; winner != kNoSeat && tiles_[winner].holding().IsComplete(right)) {
      outcome = provider_ == kNoSeat ? Outcome::SelfDrawn : Outcome::Discard;
      banker_ = winner;
      const int64_t price = table().level().blind * kBlindsForWin * Multiple(right);
      for (int seat = 0; seat < seats(); ++seat) {
        if (seat == winner || (outcome == Outcome::Discard && seat != provider_)) continue;
        scores[seat] = -table().Transfer(*table().At(seat), *table().At(winner), price);
        scores[winner] -= scores[seat];
      }
    }

    // The clients lay the hands down only once the room waits again.
    table().EndHand();
    for (const SeatTiles& tiles : tiles_) tiles.Reveal();
    Writer result;
    result.Int32(static_cast<int32_t>(outcome)).Int32(winner);
    for (const int64_t score : scores) result.Int64(score);
    room().Emit(Cast::Won, result);
  }

  // Computer and hosted players.

  void PlayTurn(Player& player) {
    const SeatTiles& tiles = tiles_[player.seat()];
    if (Declare(player, Claim::Hu, {})) return;
    for (const Tile tile : tiles.holding().OwnGangs()) {
      const Bytes rest = Without(tiles.hand(), TilesOf(majiang::kGang, tile));
      if (tactics::TilesLacking(rest) <= tactics::TilesLacking(tiles.hand())) {
        Declare(player, Claim::Gang, tile);
        return;
      }
    }
    Discard(player, tactics::WorstTile(tiles.hand()));
  }

  /// A win, a gang that does no harm, or a meld that brings the hand nearer to a win.
  std::optional<Bytes> WantedClaim(int seat) const {
    const Offer offer = OfferTo(seat);
    if (offer & OfferOf(Claim::Hu)) return Declaring(Claim::Hu);

    const Bytes& hand = tiles_[seat].hand();
    const auto gain = [&](Action kind) {
      const Bytes rest = Without(Writer().Append(hand).Byte(discard()), TilesOf(kind, discard()));
      return tactics::TilesLacking(hand) - tactics::TilesLacking(rest);
    };
    if ((offer & OfferOf(Claim::Gang)) && gain(majiang::kGang) >= 0) return Declaring(Claim::Gang);
    if ((offer & OfferOf(Claim::Peng)) && gain(majiang::kPeng) > 0) return Declaring(Claim::Peng);
    if (!(offer & OfferOf(Claim::Chi))) return std::nullopt;
    for (const Action kind : tiles_[seat].holding().ChiKinds(discard())) {
      if (gain(kind) > 0) return Declaring(Claim::Chi).Byte(kind);
    }
    return std::nullopt;
  }

  Wall wall_;
  Deck deck_;
  std::vector<SeatTiles> tiles_;
  int banker_ = kNoSeat;
  /// Whose discard the latest tile of the acting hand was; `kNoSeat` for one from the wall.
  int provider_ = kNoSeat;
  std::optional<Call> best_;
};

Game GameFor(Sign sign, int seats, Wall wall) {
  return {sign,
          {.seats = seats,
           .leastPlayers = seats,
           .computers = seats - 1,
           .pause = 1s,
           .ready = true,
           .hosting = true},
          StandardLevels(100),
          DealtBy<MaJiangDealer>(wall)};
}

}  // namespace

Game MaJiangGame() { return GameFor(Sign::MaJiang, kMostSeats, {.suits = 3, .reserve = 14}); }

Game MaJiangForTwoGame() { return GameFor(Sign::MaJiangForTwo, 2, {.suits = 1, .reserve = 2}); }

}  // namespace hall
