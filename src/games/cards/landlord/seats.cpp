// The players of a LandLord table: who sits where, their roles and whose turn it is.

#include <array>
#include <utility>

#include "elements/lookups.h"
#include "engine/io/console.h"
#include "games/cards/landlord/card_faces.h"
#include "games/cards/landlord/event_landlord.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using _LANDLORD::ConvertPos;
using landlord::kSeats;
using landlord::PlayerState;
using landlord::RoomState;

namespace {

// FigureOf picks the woman's picture for this value alone; every other value, kUnknownSex
// included, gets the man's.
constexpr int kFemale = 0;
constexpr int kUnknownSex = -1;

// The own place and the left place share the "zuo" picture; the right place has the "you" one. A
// female landlord at place 2 gives "ddz-dizhupo-you.png", a male farmer at place 1
// "ddz-nongmin-zuo.png".
std::string FigureOf(int place, bool isLandlord, int sex) {
  const char* woman = isLandlord ? "dizhupo" : "zuomin-nv";
  const char* man = isLandlord ? "dizhu" : "nongmin";
  return Format("ddz-%s-%s.png", sex == kFemale ? woman : man,
                place == landlord::kRightPlace ? "you" : "zuo");
}

}  // namespace

// Draws the whole seat from the element, so it serves for a new player, for a repeated
// announcement and, through OnUpdateBuffer, for a player who has changed seats.
void CEventLandLord::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (seat < 0) return;
  // This has to run first: it hides the deal, ready, host and timer marks and writes 0 as the card
  // count, and the calls below put back whatever still holds.
  SetPlayerVisible(seat, true);
  // A seat drawn again keeps the count of the cards that its hand holds.
  const int place = ConvertPos(seat);
  if (const auto hand = FindAtSeat<CItemsElement>(seat); hand && place != landlord::kOwnPlace) {
    SetPlayerCardNum(place, static_cast<int>(hand->GetItems().size()));
  }
  SetPlayerHost(seat, player.GetHost() > 0);
  SetPlayerName(seat, player.GetName());
  SetPlayerGold(seat, uicommon::GetGold(player));
  SetPlayerId(seat, player.GetID());
  // SetPlayerHead draws the stock picture and the portrait again, so it goes before the request
  // for the head that UpdateHead will draw over them.
  SetPlayerHead(seat, &player);
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
  SetPlayerReady(seat, player.GetReady() > 0);
  // Announced again in mid-turn, the turn keeps its clock.
  const auto room = FindRoom();
  if (room && landlord::IsHandRunning()) SetPlayerPos(room->GetCurPos(), Clock::Keep);
  if (PlayerState{player.GetGameState()} == PlayerState::Acting) StartClock();
}

void CEventLandLord::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  const int seat = player.GetPos();
  switch (change.property) {
    case Property::Pos:
      // Whoever moves sits down again at the new seat; the old one is empty already.
      OnUpdateElement(player);
      break;
    case Property::Gold:
    case Property::MatchScore:
      SetPlayerGold(seat, uicommon::GetGold(player));
      break;
    case Property::Name:
      SetPlayerName(seat, player.GetName());
      break;
    case Property::GameState: {
      const auto state = change.value.As<PlayerState>();
      // The sign needs the idle state as well as the flag, so a player who goes on to wait or act
      // loses it even while the flag is still set.
      SetPlayerReady(seat, state == PlayerState::Idle && player.GetReady() > 0);
      if (state == PlayerState::Acting) {
        ShowAction();
        // Noting the turn lets a later StartClock in the same turn return early as long as the
        // screen is counting, instead of beginning the action again.
        clockTurn_ = turn_;
      }
      break;
    }
    case Property::Ready:
      SetPlayerReady(seat, player.GetReady() > 0);
      break;
    case Property::ItemState:
      // Besides a positive value this needs a room state ordered before Over, so the voice depends
      // on the order of the RoomState values.
      if (change.value.AsInt() > 0 && landlord::StateOfRoom() < RoomState::Over) {
        Speak(player.GetSex(), "mingpai");
      }
      break;
    case Property::Host:
      SetPlayerHost(seat, player.GetHost() > 0);
      break;
    default:
      break;
  }
}

void CEventLandLord::OnClearElement(CElement& element) {
  CTableEvent::OnClearElement(element);
  // Who is taken away has no request left to make.
  if (TryQuery<CMyPlayerElement>(&element)) HideControls();
}

void CEventLandLord::OnSeatLeft(int seat, int32_t playerId) {
  // For the local player the seat passed in is not used: the loop below clears whichever seat
  // ConvertPos puts at the own place.
  if (!IsSelf(playerId)) return ClearSeat(seat);
  for (int own = 0; own < kSeats; ++own) {
    if (ConvertPos(own) == landlord::kOwnPlace) ClearSeat(own);
  }
}

void CEventLandLord::ClearSeat(int seat) {
  if (seat < 0) return;
  SetPlayerVisible(seat, false);
  SetPlayerName(seat, "");
  SetPlayerGold(seat, 0);
  SetPlayerHead(seat, nullptr);
  SetPlayerReady(seat, false);
  SetItems(seat, {});
  SetShowItems(seat, {});
  // Signs are kept by screen place while the setters above take a server seat, hence the
  // conversion here.
  ClearSign(ConvertPos(seat));
}

void CEventLandLord::SetPlayerVisible(int seat, bool visible) {
  engine::Widget* panel = FindUserPanel(seat);
  visible ? uicommon::Show(panel) : uicommon::Hide(panel);
  // The marks go off when a panel is shown as well as when it is hidden, so a new player does not
  // inherit those of the one who sat here before.
  for (const char* mark : {"user_deal", "user_ready", "user_host", "user_timer"}) {
    SetVisible(panel, mark, false);
  }
  SetText(panel, "user_card", 0);
}

void CEventLandLord::SetPlayerName(int seat, std::string_view name) {
  SetText(FindUserPanel(seat), "user_name", name);
}

void CEventLandLord::SetPlayerGold(int seat, int64_t gold) {
  SetText(FindUserPanel(seat), "user_gold", uicommon::ConvGoldStr(gold));
}

void CEventLandLord::SetPlayerId(int seat, int id) {
  if (engine::Node* head = Find(FindUserPanel(seat), "Image_Head")) {
    head->setTag(id);
    head->setUserValue(id);
  }
}

void CEventLandLord::SetPlayerHead(int seat, const CPlayerElement* player) {
  engine::Widget* panel = FindUserPanel(seat);
  SetPicture(panel, "Image_Head", "user.png");
  SetVisible(panel, "Image_Portrait", player != nullptr);
  if (player) ShowPortrait(panel, "Image_Portrait", *player);
}

void CEventLandLord::ShowPortrait(engine::Node* root, std::string_view name,
                                  const CPlayerElement& player) {
  uicommon::SetCharacterIcon(root, name, player.GetIcon());
}

// The notice's index is a server seat. The overload called here takes a screen place, while
// FindUserPanel takes the seat itself. The portrait is hidden last, as the picture just set
// replaces it.
void CEventLandLord::UpdateHead(const HeadNotice& head) {
  if (head.index < 0) return;
  UpdateHead(head.playerId, ConvertPos(head.index), head.path);
  SetVisible(FindUserPanel(head.index), "Image_Portrait", false);
}

void CEventLandLord::SetPlayerReady(int seat, bool ready) {
  // The ready flag may outlast the start of a hand; the sign is held back from dealing through
  // playing whatever the flag says.
  SetShown(FindUserPanel(seat), "user_ready", ready && !landlord::IsHandRunning());
}

// Takes a screen place, unlike the seat setters around it, so callers that hold a seat must
// convert it first.
void CEventLandLord::SetPlayerCardNum(int place, int count) {
  SetText(GetUserPanel(place), "user_card", count);
}

void CEventLandLord::SetPlayerHost(int seat, bool hosted) {
  engine::Widget* panel = FindUserPanel(seat);
  if (!panel) return;
  // For the local player hosting also changes the controls: the cancel button appears, the hand
  // stops taking input, and if it is the own turn the change acts at once. Hosting then plays by
  // itself, and the end of hosting brings the choices back.
  if (const auto self = Self(); self && self->GetPos() == seat) {
    SetShown(&screen(), "Button_CancelHost", hosted);
    if (CItemControl* hand = screen().GetItemsPanel(landlord::kOwnPlace)) hand->setEnabled(!hosted);
    if (const auto room = FindRoom(); room && room->GetCurPos() == seat) {
      hosted ? AutoPlay(*self) : ShowControl(*self);
    }
  }
  SetShown(panel, "user_host", hosted);
}

void CEventLandLord::StartClock() {
  // Both tests are needed. The same turn with a running countdown is left alone, but a turn whose
  // countdown has stopped, or a turn_ that has moved on from clockTurn_, shows the action afresh.
  if (clockTurn_ == turn_ && screen().IsCounting()) return;
  ShowAction();
  clockTurn_ = turn_;
}

void CEventLandLord::SetBankerPos(int seat) {
  // No landlord is known yet: only the role pictures are blanked, and plays and signs stay as they
  // are.
  if (seat < 0) {
    for (int place = 0; place < kSeats; ++place) {
      SetPicture(GetUserPanel(place), "user_char", "null.png");
    }
    return;
  }

  constexpr std::array kTraceNames = {"left", "middle sex", "right"};
  const int landlordsPlace = ConvertPos(seat);
  // Indexed by screen place, not by seat, because the drawing loop below runs over places. An
  // empty seat keeps kUnknownSex and still gets a figure.
  std::array<int, kSeats> sexes = {kUnknownSex, kUnknownSex, kUnknownSex};
  for (int other = 0; other < kSeats; ++other) {
    const auto player = PlayerAt(other);
    if (!player) continue;
    const int place = ConvertPos(other);
    sexes[place] = player->GetSex();
    engine::log("%s sex is %d", place == landlordsPlace ? "banker" : kTraceNames[place],
                sexes[place]);
  }
  // Plays and signs left from the calling are removed from all places as the roles appear.
  for (int place = 0; place < kSeats; ++place) {
    landlord::ShowPlay(screen().GetShowPanel(place), {});
    ClearSign(place);
    SetPicture(GetUserPanel(place), "user_char",
               FigureOf(place, place == landlordsPlace, sexes[place]));
  }
}

// Moves the turn marks to the given seat. A negative seat means nobody's turn: all marks go off
// and all card counts return to 0. The own seat gets no mark here, since its turn is handled at
// the end.
void CEventLandLord::SetPlayerPos(int seat, Clock clock) {
  const bool neighbours = seat >= 0 && seat != landlord::OwnSeat();
  for (int place = 0; place < kSeats; ++place) {
    // The flag is tested first, so ConvertPos is not asked about a negative seat.
    const bool marked = neighbours && place == ConvertPos(seat);
    SetVisible(GetUserPanel(place), "user_deal", marked);
    SetVisible(GetUserPanel(place), "user_timer", marked);
    if (seat < 0) SetPlayerCardNum(place, 0);
  }
  if (seat < 0) return;

  // A new turn takes the last sign of its seat away; a turn drawn again keeps the sign of a call
  // or a pass made in it, until the next turn begins.
  if (clock == Clock::Restart) ClearSign(ConvertPos(seat));
  if (neighbours) {
    // A turn drawn again leaves a countdown that already runs for this place, but starts one if
    // the screen counts for nobody or for another place.
    if (clock == Clock::Restart || !screen().IsCountingFor(ConvertPos(seat))) {
      screen().setOtherTimer(ConvertPos(seat));
    }
    return;
  }
  // The own previous play leaves the table as the own turn begins. TakeTurn follows in the playing
  // state only, so a turn to call does not start from here.
  SetShowItems(seat, {});
  if (landlord::StateOfRoom() == RoomState::Playing) TakeTurn();
}
