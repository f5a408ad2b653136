#include "engine/scene/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/io/clock.h"
#include "engine/io/heap.h"
#include "engine/io/ui_thread.h"
#include "engine/render/gl_context.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/// The GL driver keeps memory for the life of the process. If it were unloaded with the window, the
/// leak checker would no longer see what holds that memory.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
#endif

namespace engine {
namespace {

/// A window that is being dragged to a new size is left alone until it has rested this long.
constexpr Uint64 kReshapeRestMilliseconds = 400;
constexpr int kIdleWaitMilliseconds = 100;
/// A rest is cut into pieces no longer than this, for a clock that was stepped or a lost wake.
constexpr float kLongestRestSeconds = 1;
constexpr int kSmallestShare = 2;

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// False when SDL has had to settle for a driver that shows nothing.
bool reachesScreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

bool startVideo(bool offscreen) {
  const bool chosen = offscreen || isSet("SDL_VIDEODRIVER");
  if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!chosen && !isSet("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // An interrupt ends the program at once; it is no close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && (chosen || reachesScreen());
}

void requestContext(const GlAttributes& gl) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, gl.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, gl.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, gl.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, gl.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// GL drivers hold memory in their own variables, which would leak each time SDL unloads them.
void keepLibrariesLoaded() {
  using Paths = std::vector<std::string>;
  Paths paths;
  const auto collect = [](dl_phdr_info* library, size_t, void* into) {
    static_cast<Paths*>(into)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &paths);
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::Backspace;
    case SDLK_DELETE:
      return EditKey::Delete;
    case SDLK_LEFT:
      return EditKey::Left;
    case SDLK_RIGHT:
      return EditKey::Right;
    case SDLK_HOME:
      return EditKey::Home;
    case SDLK_END:
      return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::Enter;
    case SDLK_TAB:
      return EditKey::Tab;
    default:
      return std::nullopt;
  }
}

void pressKey(const SDL_Keysym& key, TextInputTarget& target) {
  const bool pastes = (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
                      (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
  if (pastes) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) target.insertText(text.get());
  } else if (const std::optional<EditKey> edit = editKeyOf(key.sym)) {
    target.pressKey(*edit);
  }
}

/// GLX's copy of a part of the back buffer to the window, which leaves the back buffer as it was:
/// empty where the window's context is not GLX's or has no such copy. It waits for no refresh of
/// the display, as a swap may; what it copies is mostly small.
std::function<void(const Rect&)> findPartialShow() {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
  using Current = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
  using QueryExtensions = const char* (*)(void* display, int screen);
  using CopyPart =
      void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  const auto find = [](auto& function, const char* name) {
    function =
        reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  };
  Current currentContext = nullptr;
  Current currentDisplay = nullptr;
  CurrentDrawable currentDrawable = nullptr;
  QueryContext queryContext = nullptr;
  QueryExtensions queryExtensions = nullptr;
  CopyPart copyPart = nullptr;
  if (!find(currentContext, "glXGetCurrentContext") ||
      !find(currentDisplay, "glXGetCurrentDisplay") ||
      !find(currentDrawable, "glXGetCurrentDrawable") || !find(queryContext, "glXQueryContext") ||
      !find(queryExtensions, "glXQueryExtensionsString") ||
      !find(copyPart, "glXCopySubBufferMESA")) {
    return {};
  }
  void* context = currentContext();
  void* display = currentDisplay();
  const unsigned long drawable = currentDrawable();
  // GLX's name for the screen that a context was made for.
  constexpr int kScreenOfContext = 0x800C;
  int screen = 0;
  if (!context || !display || !drawable ||
      queryContext(display, context, kScreenOfContext, &screen) != 0) {
    return {};
  }
  const char* extensions = queryExtensions(display, screen);
  const std::string names = " " + std::string(extensions ? extensions : "") + " ";
  if (names.find(" GLX_MESA_copy_sub_buffer ") == std::string::npos) return {};
  return [=](const Rect& part) {
    copyPart(display, drawable, static_cast<int>(part.left()), static_cast<int>(part.bottom()),
             static_cast<int>(part.size.width), static_cast<int>(part.size.height));
  };
}

void requestClose(Application& application) {
  if (!application.onCloseRequest()) director().end();
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  heap::mapLargeBlocks();
  if (!startVideo(options.offscreen)) {
    error = "no display is available (set DISPLAY or WAYLAND_DISPLAY)";
    SDL_Quit();
    return nullptr;
  }
  requestContext(options.gl);
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    error = std::string("cannot open an OpenGL ES 2.0 window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, options.width / kSmallestShare, options.height / kSmallestShare);
  // Waiting for the next refresh after a late frame would halve the frame rate.
  constexpr int kSynchroniseUnlessLate = -1;
  if (SDL_GL_SetSwapInterval(kSynchroniseUnlessLate) != 0) SDL_GL_SetSwapInterval(0);
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {
  SDL_StopTextInput();
  measure();
  gl::contextOpened();
  showPart_ = findPartialShow();
  director().setWindowKeepsFrame(bool(showPart_));
  if (gl::context() > 1) director().events().emit(kRendererRecreatedEvent);
}

Window::~Window() {
  director().reset();
  director().setWindowKeepsFrame(false);
  director().setFrameSize({});
  audio().close();
  gl::contextClosed();
  keepLibrariesLoaded();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Window::run(Application& application) {
  using Pace = std::chrono::steady_clock;
  audio().open();
  // A call queued for the UI thread by another wakes the loop from its rest.
  const Uint32 wakeEvent = SDL_RegisterEvents(1);
  setUiCallWaker([wakeEvent] {
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
  });
  const bool launched = application.onLaunch();
  // The first frame is shown before the smaller copies of its pictures are made, and then drawn
  // again with them.
  bool firstShown = false;
  Texture::deferMipmaps(true);
  double lastFrame = Clock::seconds();
  Pace::time_point due = Pace::now();
  while (launched && !director().hasEnded()) {
    pumpEvents(application);
    if (!director().isAnimating()) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
      lastFrame = Clock::seconds();
      continue;
    }
    const double now = Clock::seconds();
    const float seconds = static_cast<float>(now - std::exchange(lastFrame, now));
    if (director().runFrame(seconds, Raster::Draw)) {
      show();
      if (!std::exchange(firstShown, true)) {
        Texture::deferMipmaps(false);
        if (Texture::owesMipmaps()) director().requestRedraw();
      }
    }

    const std::chrono::duration<float> interval(director().animationInterval());
    due = std::max(due + std::chrono::duration_cast<Pace::duration>(interval), Pace::now());
    if (director().isAwaitingPictures()) {
      // The decoder wakes the loop as soon as they are read.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Pace::now());
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    } else {
      std::this_thread::sleep_until(due);
    }
    rest();
  }
  Texture::deferMipmaps(false);
  setUiCallWaker(nullptr);
  return launched;
}

void Window::show() {
  if (showPart_) {
    for (const Rect& part : director().changedPixels()) showPart_(part);
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

/// Waits for an event while nothing on the screen moves, until the next timer is due.
void Window::rest() {
  float seconds = director().secondsUntilNextFrame();
  if (seconds <= 0 || director().hasEnded()) return;
  if (reshapeAt_ != 0) {
    const Uint64 ticks = SDL_GetTicks64();
    seconds = std::min(seconds, ticks >= reshapeAt_ ? 0 : (reshapeAt_ - ticks) / 1e3f);
  }
  // Waking a little late lets the timer be due, where a little early would cost another frame.
  const double milliseconds = std::ceil(std::min(seconds, kLongestRestSeconds) * 1e3);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

void Window::pumpEvents(Application& application) {
  followTextFocus();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    handle(event, application);
    followTextFocus();
  }
  if (reshapeAt_ != 0 && SDL_GetTicks64() >= reshapeAt_) keepShape();
}

void Window::handle(const SDL_Event& event, Application& application) {
  EventDispatcher& events = director().events();
  TextInputTarget* typist = events.textFocus();
  switch (event.type) {
    case SDL_QUIT:
      // The application may have a question to ask, which nobody sees in a minimised window.
      if (inBackground_) SDL_RestoreWindow(window_);
      requestClose(application);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event, application);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(event);
      break;
    case SDL_MOUSEMOTION:
      pointer_ = toDesign(event.motion.x, event.motion.y);
      events.touchMoved(pointer_);
      break;
    case SDL_MOUSEWHEEL:
      events.mouse({.kind = MouseEvent::Kind::Wheel,
                    .location = pointer_,
                    .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) {
        if (!event.key.repeat) requestClose(application);
      } else if (typist) {
        pressKey(event.key.keysym, *typist);
      }
      break;
    case SDL_TEXTINPUT:
      if (typist) typist->insertText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      if (typist) typist->setComposition(event.edit.text);
      break;
    default:
      break;
  }
}

void Window::handleWindowEvent(const SDL_Event& event, Application& application) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      measure();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      director().requestRedraw();
      break;
    case SDL_WINDOWEVENT_RESIZED:
      reshapeAt_ = SDL_GetTicks64() + kReshapeRestMilliseconds;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      director().events().touchCancelled();
      if (!std::exchange(inBackground_, true)) application.onEnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (std::exchange(inBackground_, false)) application.onEnterForeground();
      break;
    default:
      break;
  }
}

void Window::handleMouseButton(const SDL_Event& event) {
  if (event.button.button > SDL_BUTTON_RIGHT) return;
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  const MouseButton button = kButtons[event.button.button - SDL_BUTTON_LEFT];
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  pointer_ = toDesign(event.button.x, event.button.y);

  EventDispatcher& events = director().events();
  if (button == MouseButton::Left && down) events.touchBegan(pointer_);
  if (button == MouseButton::Left && !down) events.touchEnded(pointer_);
  events.mouse({.kind = down ? MouseEvent::Kind::Down : MouseEvent::Kind::Up,
                .location = pointer_,
                .button = button});
}

void Window::measure() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  director().setFrameSize(Size(width, height));
}

/// Gives the window the design's shape at the area that it has. One that cannot change shows bars.
void Window::keepShape() {
  reshapeAt_ = 0;
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  const Size frame = director().frameSize();
  if (director().viewport().size == frame) return;
  const Size design = director().designSize();
  const float scale = std::sqrt(frame.width * frame.height / (design.width * design.height));
  const Size size = design * (scale / pixelsPerPoint());
  SDL_SetWindowSize(window_, std::lround(size.width), std::lround(size.height));
}

/// The input method is on only while something takes text, so that it never swallows other keys.
void Window::followTextFocus() {
  const TextInputTarget* typist = director().events().textFocus();
  if (!typist) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const Rect area = typist->textInputArea();
  if (std::exchange(textArea_, area) == area) return;
  const float scale = director().viewScale() / pixelsPerPoint();
  const Vec2 topLeft = Vec2{area.left(), director().designSize().height - area.top()} * scale +
                       director().viewport().origin / pixelsPerPoint();
  const SDL_Rect onWindow{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                          static_cast<int>(area.size.width * scale),
                          static_cast<int>(area.size.height * scale)};
  SDL_SetTextInputRect(&onWindow);
}

float Window::pixelsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  return director().frameSize().width / std::max(width, 1);
}

Vec2 Window::toDesign(int x, int y) const {
  const Vec2 pixel{x * pixelsPerPoint(), director().frameSize().height - y * pixelsPerPoint()};
  return (pixel - director().viewport().origin) / director().viewScale();
}

}  // namespace engine
