/*
 * Feeds made-up SDL events to an offscreen window and checks what reaches the scene, the
 * application and the focused text target. The fixture plays the last two itself: send() queues an
 * event, pumpEvents() hands it on to the overrides, and these write words that send() returns. A
 * test has to call open() before it sends anything.
 */
#include "engine/scene/window.h"

#include <SDL.h>

#include <cstdlib>

#include "tests/engine/stage.h"

namespace engine {
namespace {

/// Plays the application and a text field, and logs what the window tells them.
class WindowTest : public Stage, protected Application, protected TextInputTarget {
 protected:
  void open(int width, int height) {
    std::string error;
    window_ = Window::open({.width = width, .height = height, .offscreen = true}, error);
    ASSERT_TRUE(window_) << error;
  }

  std::string send(SDL_Event event) {
    SDL_PushEvent(&event);
    window_->pumpEvents(*this);
    return takeLog();
  }
  std::string sendWindow(Uint8 what) {
    return send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  }
  std::string sendKey(SDL_Keycode key, Uint16 modifiers = 0) {
    return send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
  }

  bool onLaunch() override { return true; }
  bool onCloseRequest() override {
    // True keeps the application running after a close request; false lets run() come to its end.
    note("close")();
    return asksFirst_;
  }
  void onEnterBackground() override { note("background")(); }
  void onEnterForeground() override { note("foreground")(); }

  void insertText(std::string_view text) override { note(std::string(text))(); }
  void setComposition(std::string_view text) override { note("~" + std::string(text))(); }
  void pressKey(EditKey key) override { note(key == EditKey::Backspace ? "erase" : "key")(); }
  void onFocusLost() override {}
  Rect textInputArea() const override { return {}; }

  std::unique_ptr<Window> window_;
  bool asksFirst_ = true;
};

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
  // The change lasts for the whole process. The other tests open their windows offscreen.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  std::string error;
  EXPECT_FALSE(Window::open({}, error));
  EXPECT_THAT(error, testing::HasSubstr("no display"));
}

TEST_F(WindowTest, TheMouseArrivesInDesignUnitsWhateverTheWindowsShape) {
  open(568, 520);
  // The 1136 x 640 design is shown at half size, 568 x 320, which leaves bands of 100 above and
  // below in a window 520 high.
  EXPECT_EQ(director().viewport(), Rect(0, 100, 568, 320));
  Vec2 touched;
  MouseEvent last;
  scene().addTouchListener({.onBegan = [&](const Touch& touch) {
    touched = touch.location;
    return true;
  }});
  scene().addMouseListener([&](const MouseEvent& event) {
    last = event;
    return true;
  });

  // SDL counts y downwards from the window's top. The point (100, 120) lies 20 below the top of
  // the view, so it becomes x = 200 and y = 640 - 40 = 600.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 120}});
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 410}});
  EXPECT_THAT(touched, IsAt(200, 600));
  EXPECT_EQ(last.button, MouseButton::Right);
  send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
  EXPECT_THAT(last.wheel, IsAt(0, -2));
  // A wheel event here carries no position, so the location is still that of the right click.
  EXPECT_THAT(last.location, IsAt(20, 20));
}

TEST_F(WindowTest, TheKeyboardGoesToTheFocusedTarget) {
  open(568, 320);
  EXPECT_EQ(sendKey(SDLK_BACKSPACE), "");
  director().events().focusText(*this);
  // Lets the window notice the new focus before the first text event arrives.
  window_->pumpEvents(*this);
  EXPECT_EQ(send({.edit = {.type = SDL_TEXTEDITING, .text = "ni"}}), "~ni");
  EXPECT_EQ(send({.text = {.type = SDL_TEXTINPUT, .text = "你"}}), "你");
  EXPECT_EQ(sendKey(SDLK_BACKSPACE), "erase");
  SDL_SetClipboardText("好");
  // A plain letter key inserts nothing, because typed text comes as SDL_TEXTINPUT; only with Ctrl
  // does the key paste.
  EXPECT_EQ(sendKey(SDLK_v), "");
  EXPECT_EQ(sendKey(SDLK_v, KMOD_LCTRL), "好");
}

TEST_F(WindowTest, TellsTheApplicationOfItsLifeCycleAndRunsUntilTheEnd) {
  open(568, 320);
  // A restore that follows no minimize is not reported.
  EXPECT_EQ(sendWindow(SDL_WINDOWEVENT_RESTORED), "");
  EXPECT_EQ(sendWindow(SDL_WINDOWEVENT_MINIMIZED), "background");
  EXPECT_EQ(sendWindow(SDL_WINDOWEVENT_RESTORED), "foreground");
  EXPECT_EQ(sendKey(SDLK_ESCAPE), "close");
  EXPECT_FALSE(director().hasEnded());

  asksFirst_ = false;
  // SDL reads this variable when it starts audio, so it is set before run().
  setenv("SDL_AUDIODRIVER", "none", 1);
  // run() blocks until the application ends, so the quit event must come from a timer inside its
  // own loop.
  scene().scheduleOnce("", 0.05f, [] {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  EXPECT_TRUE(window_->run(*this));
  EXPECT_EQ(takeLog(), "close");
}

}  // namespace
}  // namespace engine
