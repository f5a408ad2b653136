/*
 * Seats four players at a fish table and drives the table from the test's own thread. The
 * constructor registers the players with the process-wide element manager before the scene is
 * shown. After that the static helpers register fish in the same manager or post events, and the
 * scene picks these up by id in a later frame. The destructor empties the manager, which would
 * otherwise still list this table's elements.
 */
#include "tests/support/fish/pond.h"

#include <algorithm>

#include "app/main_event.h"
#include "core/config.h"
#include "core/main_event_post.h"
#include "elements/buffer_table.h"
#include "elements/lookups.h"
#include "ui/uicommon.h"

namespace {

constexpr int kSeats = 4;

void Register(CElement& element, int32_t id) {
  element.SetID(id);
  CElementManage::CreateInstance()->PushElement(&element);
}

}  // namespace

Pond::Pond(int ownSeat) : client_({}) {
  InitBufferTable();
  CMainEvent::CreateInstance();
  // An earlier client in the same process may have left the end of its connection queued, which
  // clears every object: it is delivered before this table makes its own.
  Step();
  CConfig::SetValue("character_id", PlayerAt(ownSeat));
  for (int seat = 0; seat < kSeats; ++seat) {
    Ref<CPlayerElement> player = CPlayerElement::CreateInstance();
    if (seat == ownSeat) player = CMyPlayerElement::CreateInstance();
    Register(*player, PlayerAt(seat));
    player->SetPos(seat);
  }
  Step();
  Show(CSceneFire4::CreateScene());
  table_ = uicommon::GetCurrentScene<CSceneFire4>();
}

Pond::~Pond() { CElementManage::CreateInstance()->Clear(); }

// Each point stores its travel time from the point before, in hundredths of a second and cut to a
// whole number: 0.5 s becomes 50. The first point has no predecessor and gets 0. The 16-bit field
// ends at 655.35 s.
ByteList Pond::Path(const std::vector<engine::Vec2>& points, float secondsApart, float elapsed) {
  const Ref<IMemoryStream> record = MakeBody(int32_t{0}, elapsed, int64_t{0});
  for (const engine::Vec2& point : points) {
    const float travel = &point == &points.front() ? 0 : secondsApart;
    Append(*record, static_cast<int16_t>(point.x), static_cast<int16_t>(point.y),
           static_cast<uint16_t>(travel * 100), uint16_t{0});
  }
  return {Unread(*record).begin(), Unread(*record).end()};
}

Ref<CItemsElement> Pond::AddFish(int32_t id, int kind, const ByteList& path) {
  Ref<CItemsElement> fish = CItemsElement::CreateInstance();
  Register(*fish, id);
  fish->SetItemState(kind);
  fish->SetItems(path);
  // Posted last, because the event carries only the id: the element must be registered, with its
  // path set, by the time the id is looked up.
  PostMainEvent(MainEvent::ElementCreated, id);
  return fish;
}

void Pond::Shoot(int seat, int32_t bulletId, engine::Vec2 aim) {
  PostMainEvent(MainEvent::Fire, PlayerAt(seat), bulletId, aim.x, aim.y);
}

int Pond::BulletCount() const {
  const std::vector<engine::Node*>& nodes = table_->GetBulletPanel()->children();
  return static_cast<int>(std::count_if(
      nodes.begin(), nodes.end(), [](const engine::Node* node) { return CBullet::Of(*node); }));
}
