// The window's close button ends the client from any screen, whatever is over it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/director.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores. The function brings a newly made client to the screen in question.
struct Place {
  std::string name;
  std::function<void(Wanderer&)> reach;
};

void ToTable(Wanderer& w, hall::Sign sign) {
  w.EnterTable(sign);
  w.Wait(3);
}

class QuitFrom : public testing::TestWithParam<Place> {};

// RequestClose alone does not finish the client: the end comes with the tap on the question's OK
// button. Anything that lay over that button and took the tap would make the test fail.
TEST_P(QuitFrom, TheQuestionIsOnTopAndYesEndsTheClient) {
  Wanderer w;
  GetParam().reach(w);
  w.RequestClose();
  w.TapWhenReady("Button_OK");
  EXPECT_TRUE(engine::director().hasEnded());
}

// The four-seat fish table is quit while the cannon fires.
void ShootingAtFish(Wanderer& w) {
  ToTable(w, hall::Sign::Fish);
  w.Await("the start", [&] { return w.IsShown("Words"); });
  // The touch stays down at this point for five seconds, until touchEnded.
  engine::director().events().touchBegan({560, 380});
  w.Wait(5);
  engine::director().events().touchEnded({560, 380});
}

// Each place runs as a test with its own Wanderer, so none depends on the screen another has left.
INSTANTIATE_TEST_SUITE_P(
    AnyScreen, QuitFrom,
    testing::Values(Place{"Login", [](Wanderer& w) { w.Launch(); }},
                    Place{"Lobby", [](Wanderer& w) { w.SignIn(); }},
                    Place{"CarryGold", [](Wanderer& w) { w.ChooseRoom(hall::Sign::Texas); }},
                    Place{"Reconnecting",
                          [](Wanderer& w) {
                            w.SignIn();
                            w.CutConnection();
                            // The close is asked for one second after the cut, without waiting for
                            // a new connection.
                            w.Wait(1);
                          }},
                    Place{"Texas", [](Wanderer& w) { ToTable(w, hall::Sign::Texas); }},
                    Place{"LandLord", [](Wanderer& w) { ToTable(w, hall::Sign::LandLord); }},
                    Place{"MaJiang", [](Wanderer& w) { ToTable(w, hall::Sign::MaJiang); }},
                    Place{"NiuNiu", [](Wanderer& w) { ToTable(w, hall::Sign::NiuNiu); }},
                    Place{"Baccarat", [](Wanderer& w) { ToTable(w, hall::Sign::Baccarat); }},
                    Place{"PaiJiuHundred",
                          [](Wanderer& w) { ToTable(w, hall::Sign::PaiJiuHundred); }},
                    Place{"FishForTwo", [](Wanderer& w) { ToTable(w, hall::Sign::FishForTwo); }},
                    Place{"Fish", ShootingAtFish}),
    [](const testing::TestParamInfo<Place>& place) { return place.param.name; });

}  // namespace
