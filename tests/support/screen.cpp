/*
 * Plays a client for a test without a display: paths are resolved to nodes below the running
 * scene, the nodes are checked for being within a player's reach, and touches, wheel turns and
 * keys go through the director's events. Frames then run, so that the effects have set in when a
 * call returns. `Step` is the one place where time passes, moving the frozen clock and the
 * director by the same amount. The director, the clock, the file paths and the miss observer are
 * shared by the whole process, so only one `Screen` may live at a time.
 */
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/scene/director.h"
#include "engine/scene/window.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/sight.h"

using engine::director;
using engine::Node;
using engine::Vec2;

namespace {

/// Enough for a new scene to enter and for its panels to run their first actions.
constexpr int kFramesToReact = 3;
constexpr int kMovesPerDrag = 8;
constexpr float kRestSeconds = 0.15f;
constexpr float kScrollSeconds = 0.7f;

/// Test programs lie one folder below it, and the benchmarks in it.
std::string BuildFolder() {
  // The folder has to end in a slash for the test to match; ".../test-programs/" becomes
  // ".../test-programs/../", which ends in one too, as `Save` needs.
  const std::string folder = engine::files::programFolder();
  return folder.ends_with("/test-programs/") ? folder + "../" : folder;
}

// The search goes on below a match, so nested nodes of the same name are all found, the outer one
// first.
void CollectNamed(const Node& node, std::string_view name, std::vector<Node*>& matches) {
  for (Node* child : node.children()) {
    if (child->name() == name) matches.push_back(child);
    CollectNamed(*child, name, matches);
  }
}

// The index counts from 0: for "[2]" `stoul` reads "2]", stops at the bracket and gives the third
// item. An index past the end adds nothing, while one without digits throws.
void CollectStep(const Node& node, std::string_view step, std::vector<Node*>& matches) {
  if (!step.starts_with('[')) return CollectNamed(node, step, matches);
  const auto* view = dynamic_cast<const engine::ScrollView*>(&node);
  const std::vector<Node*>& items = view ? view->items() : node.children();
  const size_t index = std::stoul(std::string(step.substr(1)));
  if (index < items.size()) matches.push_back(items[index]);
}

void CollectTexts(const Node& node, std::vector<std::string>& texts) {
  // A hidden node ends the walk for all below it; one that is merely out of sight does not, since
  // its children may still be in view.
  if (!node.isVisible()) return;
  const std::optional<std::string> text = TextOfNode(node);
  if (text && !text->empty() && IsInSight(node)) texts.push_back(*text);
  for (const Node* child : node.children()) CollectTexts(*child, texts);
}

/// Adds the time of its life to a sum of seconds.
class Stopwatch {
 public:
  explicit Stopwatch(double& sum) : sum_(sum), start_(std::chrono::steady_clock::now()) {}
  ~Stopwatch() {
    // Measured on the real clock, because the engine's own stands still within a frame.
    sum_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  // A copy would add its time to the sum as well.
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

 private:
  double& sum_;
  std::chrono::steady_clock::time_point start_;
};

// "Bank*" allows "Bank.json", and "*" alone allows everything; without a star the whole name must
// match.
bool Allows(std::string_view pattern, std::string_view name) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                : name == pattern;
}

}  // namespace

Screen::Screen() {
  engine::Clock::freeze();
  engine::files::setResourceRoot(BuildFolder());
  engine::files::setSearchPaths({data_.Path(), "res"});
  engine::files::setWritablePath(data_.Path());
  engine::setMissObserver([this](engine::Miss kind, std::string_view name) {
    // The lock lets a miss be reported from another thread than the test's. The set keeps a
    // repeated miss once.
    const std::lock_guard lock(missesMutex_);
    misses_.emplace(engine::toString(kind), name);
  });
}

Screen::~Screen() {
  // The scene goes while the observer is still in place, so misses during its teardown count too.
  // The observer holds `this` and must be removed before the object is gone.
  director().reset();
  engine::pictures().clear();
  window_.reset();
  engine::setMissObserver(nullptr);
  for (const std::string& miss : TakeMisses()) ADD_FAILURE() << "missing " << miss;
  engine::Clock::resume();
}

void Screen::Show(Node* node) {
  if (!node) throw std::runtime_error("there is nothing to show");
  auto* scene = dynamic_cast<engine::Scene*>(node);
  if (!scene) {
    scene = engine::create<engine::Scene>();
    scene->addChild(node);
  }
  director().replaceScene(scene);
  Step(kFramesToReact);
}

void Screen::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    engine::Clock::step(kFrameSeconds);
    // The clock has moved already, so an override sees the time of the coming frame.
    BeforeFrame();
    const Stopwatch stopwatch(clientSeconds_);
    director().runFrame(kFrameSeconds);
  }
}

// Rounded to whole frames: 0.15 s makes 9, and less than half a frame makes none.
void Screen::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Screen::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and once more after the last, so 0 seconds
  // still gives it one check.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

std::vector<Node*> Screen::FindAll(std::string_view path) const {
  if (!director().runningScene()) return {};
  std::vector<Node*> matches = {director().runningScene()};
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, hence the limit. An empty path leaves the loop
    // unentered and gives the scene itself.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    std::vector<Node*> below;
    for (const Node* node : matches) CollectStep(*node, step, below);
    matches = std::move(below);
  }
  return matches;
}

Node* Screen::FindNode(std::string_view path) const {
  const std::vector<Node*> matches = FindAll(path);
  for (Node* node : matches) {
    if (IsInSight(*node)) return node;
  }
  // A match out of sight is still returned, so that hidden nodes can be read. `Find` casts only
  // the node chosen here and does not go on to a match of the wanted class.
  return matches.empty() ? nullptr : matches.front();
}

void Screen::Lack(std::string_view path) {
  throw std::runtime_error("the screen has no \"" + std::string(path) + "\" of the wanted kind");
}

bool Screen::IsShown(std::string_view path) const {
  const Node* node = FindNode(path);
  return node && IsInSight(*node);
}

bool Screen::CanTap(std::string_view path) const {
  const std::vector<Node*> matches = FindAll(path);
  // The same question that `Reach` asks, but without failing the test.
  return std::any_of(matches.begin(), matches.end(), [](Node* node) { return !ObstacleTo(*node); });
}

std::string Screen::TextOf(std::string_view path) const {
  const std::optional<std::string> text = TextOfNode(Get(path));
  // No text means a node of a kind that carries none; an empty text is a valid answer.
  if (!text) Lack(path);
  return *text;
}

std::string Screen::PictureOf(std::string_view path) const {
  return Get<engine::PictureWidget>(path).pictureName();
}

std::vector<std::string> Screen::ShownTexts() const {
  std::vector<std::string> texts;
  if (const Node* scene = director().runningScene()) CollectTexts(*scene, texts);
  return texts;
}

bool Screen::ShowsText(std::string_view text) const {
  const std::vector<std::string> texts = ShownTexts();
  // The words must stand in one node's text; a sentence split over two labels is not found.
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

engine::Color4B Screen::PixelAt(Vec2 point) {
  const engine::Image image = Capture();
  const int x = std::clamp(static_cast<int>(point.x), 0, image.width() - 1);
  const int y = std::clamp(static_cast<int>(point.y), 0, image.height() - 1);
  // The image's rows run downwards: in one 720 high, y = 0 reads row 719. Points outside were
  // moved to the nearest edge.
  return image.at(x, image.height() - 1 - y);
}

engine::Image Screen::Capture() {
  std::string error;
  // Opened at the first need and kept until the destructor, so tests that read no pixels do
  // without a window.
  if (!window_) window_ = engine::Window::open({.offscreen = true}, error);
  if (!window_) throw std::runtime_error(error);
  return director().screenshot();
}

void Screen::Save(std::string_view name) {
  const char* label = std::getenv("TIVRA_LABEL");
  const std::string folder = BuildFolder() + "screens/";
  const std::string path = folder + (label ? label : "test") + "-" + std::string(name) + ".png";
  // A failure is noted and the test goes on; without the folder no picture is taken.
  EXPECT_TRUE(engine::files::makeFolder(folder) && Capture().save(path)) << "cannot write " << path;
}

// The first match without an obstacle wins. Otherwise a single failure names what stands in the
// way of every match.
std::optional<Vec2> Screen::Reach(std::string_view path, const std::vector<Node*>& matches) const {
  std::string obstacles;
  for (Node* node : matches) {
    const std::optional<std::string> obstacle = ObstacleTo(*node);
    if (!obstacle) return TouchPointOf(*node);
    obstacles += (obstacles.empty() ? "" : "; another ") + *obstacle;
  }
  ADD_FAILURE() << '"' << path << "\" " << (matches.empty() ? "is not there" : obstacles);
  return std::nullopt;
}

bool Screen::Tap(std::string_view path) {
  const std::optional<Vec2> point = Reach(path, FindAll(path));
  if (point) TapAt(*point);
  return point.has_value();
}

bool Screen::Tap(Node& node) {
  const std::optional<Vec2> point = Reach(node.name(), {&node});
  if (point) TapAt(*point);
  return point.has_value();
}

void Screen::TapAt(Vec2 point) {
  {
    // The inner block ends this stopwatch before `Step`, whose frames are timed by their own;
    // otherwise they would count twice.
    const Stopwatch stopwatch(clientSeconds_);
    director().events().touchBegan(point);
    director().events().touchEnded(point);
  }
  Step(kFramesToReact);
}

bool Screen::Drag(std::string_view path, Vec2 by) {
  // Only the start has to be within reach; the end may lie anywhere.
  const std::optional<Vec2> point = Reach(path, FindAll(path));
  if (point) DragAt(*point, *point + by);
  return point.has_value();
}

void Screen::DragAt(Vec2 from, Vec2 to) {
  director().events().touchBegan(from);
  for (int move = 1; move <= kMovesPerDrag; ++move) {
    Step();
    // A frame passes before each move, so the finger travels evenly: a drag by 80 moves by 10 in
    // each of 8 frames.
    director().events().touchMoved(engine::mix(from, to, static_cast<float>(move) / kMovesPerDrag));
  }
  // Nine frames without a move let the finger's speed die away before the lift.
  Wait(kRestSeconds);
  director().events().touchEnded(to);
  Step(kFramesToReact);
}

bool Screen::Wheel(std::string_view path, float notches) {
  const std::optional<Vec2> point = Reach(path, FindAll(path));
  if (!point) return false;
  director().events().mouse(
      {.kind = engine::MouseEvent::Kind::Wheel, .location = *point, .wheel = {0, -notches}});
  Wait(kScrollSeconds);
  return true;
}

bool Screen::Type(std::string_view path, std::string_view text) {
  if (!Tap(path)) return false;
  // The tap decides who has the focus, and the text goes to that field.
  engine::TextInputTarget* field = director().events().textFocus();
  const auto* node = dynamic_cast<const Node*>(field);
  if (!node) {
    ADD_FAILURE() << '"' << path << "\" does not take the keyboard";
    return false;
  }
  field->pressKey(engine::EditKey::End);
  // The size counts bytes, so there are at least as many presses as characters: two Chinese
  // characters in UTF-8 make six. The cursor must be at the end first, as Backspace erases
  // backwards.
  for (size_t left = TextOfNode(*node).value_or("").size(); left > 0; --left) {
    field->pressKey(engine::EditKey::Backspace);
  }
  field->insertText(text);
  Step();
  return true;
}

void Screen::Press(engine::EditKey key) {
  // Without a focused field the key is dropped and the test does not fail, but the frame still
  // runs.
  if (engine::TextInputTarget* field = director().events().textFocus()) field->pressKey(key);
  Step();
}

// Patterns are applied when misses are taken, so this also covers misses noted before the call.
void Screen::AllowMiss(std::string_view name) { allowedMisses_.emplace_back(name); }

std::vector<std::string> Screen::TakeMisses() {
  const std::lock_guard lock(missesMutex_);
  std::vector<std::string> misses;
  for (const auto& miss : misses_) {
    const auto allows = [&](const std::string& pattern) { return Allows(pattern, miss.second); };
    if (std::none_of(allowedMisses_.begin(), allowedMisses_.end(), allows)) {
      misses.push_back(miss.first + " " + miss.second);
    }
  }
  // The allowed ones are forgotten too, and the destructor reports only what came after the last
  // call.
  misses_.clear();
  return misses;
}
