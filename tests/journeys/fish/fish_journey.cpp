/*
 * Steers a journey at a fish table: it sets single fish into an emptied sea and fires shots whose
 * outcome is fixed through the rig. Seat and computer players are rigged before the table is
 * entered, and the sea is calmed after the start. While the object lives, an audio observer
 * collects the played files.
 */
#include "tests/journeys/fish/fish_journey.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"

FishJourney::FishJourney() {
  engine::audio().setObserver(
      [this](auto /*kind*/, std::string_view file, bool /*loop*/) { sounds.emplace_back(file); });
}

// The observer holds this object's address, so it must be gone before the object is.
FishJourney::~FishJourney() { engine::audio().setObserver({}); }

void FishJourney::EnterCalmSea(int seat, hall::Sign sign) {
  Rig().seat = seat;
  Rig().computersWait = true;
  EnterTable(sign);
  AwaitStart();
  Sea().Calm();
  Wait(1.5f);
}

void FishJourney::AwaitStart() {
  Await("the start", [this] {
    return Table().room().Get(hall::Property::GameState) ==
           static_cast<int>(hall::FishDealer::RoomState::Started);
  });
}

int32_t FishJourney::Release(int kind, hall::SeaPoint at, fish::Buffer flag) {
  const hall::SeaPoint step(20, 0);
  const int32_t id = Sea().Release(kind, flag, hall::Route::Through({at, at + step}, 1));
  Step(2);
  return id;
}

// The fish must be on show, because its node gives the aim. A roll of 0 makes the shot a catch.
void FishJourney::Catch(int32_t id) {
  Rig().rolls = {0};
  Hold(FishNode(id)->position(), 0.1f);
  Await(
      "the catch", [this, id] { return !FishNode(id); }, 3);
}

void FishJourney::Hold(engine::Vec2 point, float seconds) {
  engine::director().events().touchBegan(point);
  Wait(seconds);
  engine::director().events().touchEnded(point);
  Step(2);
}

void FishJourney::TapInMenu(const std::string& button) {
  // A hidden button means that the menu is closed; the wait lets it finish opening before the tap.
  if (!IsShown(button)) {
    Tap("Button_Set");
    Wait(0.4f);
  }
  Tap(button);
}
