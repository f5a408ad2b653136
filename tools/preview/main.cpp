/// Draws a compiled layout or skeletal animation into a picture, for those who write layouts.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "engine/render/color_rect.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/scene/director.h"
#include "engine/scene/window.h"
#include "engine/widgets/widgets.h"

namespace {

using engine::create;
using engine::director;
using engine::Node;
using Names = std::vector<std::string>;

// Every frame advances the scene by this fixed time, so the picture does not depend on how fast
// the machine draws.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr engine::Color4B kGround{52, 72, 84, 255};
constexpr engine::Color4B kOutline{255, 0, 255, 200};

// What the command line asks for. Additions and texts keep their "NAME=VALUE" form here; Stage
// splits them when it applies them.
struct Request {
  std::string layout;
  std::string picture;
  Names sheets;
  Names additions;
  Names shown;
  Names hidden;
  Names texts;
  Names animations;
  float seconds = 1;
  bool outlines = false;
};

// Visits a node before its children. The list of children is copied after the node's own turn, so
// children that the action adds to it are visited too, while changes made deeper down cannot
// disturb the loop.
void ForEach(Node& node, const std::function<void(Node&)>& act) {
  act(node);
  for (Node* child : std::vector(node.children())) ForEach(*child, act);
}

// Looks for the name first, so that a misspelt one is an error and not a picture that silently
// lacks the change. After that, every node of the name is acted on, not just the first.
void ForEachNamed(Node& scene, const std::string& name, const std::function<void(Node&)>& act) {
  if (!scene.findDescendant(name)) throw std::runtime_error("there is no node " + name);
  ForEach(scene, [&](Node& node) {
    if (node.name() == name) act(node);
  });
}

/// The two sides of "NAME=VALUE".
std::pair<std::string, std::string> Sides(const std::string& assignment) {
  // Only the first sign divides, so a text may itself contain one: "title=1+1=2" gives "title" and
  // "1+1=2".
  const size_t sign = assignment.find('=');
  if (sign == std::string::npos) throw std::runtime_error(assignment + " lacks its =");
  return {assignment.substr(0, sign), assignment.substr(sign + 1)};
}

Node& Load(const std::string& file) {
  Node* root = engine::loadNodeFile(file);
  if (!root) throw std::runtime_error("cannot load " + file);
  return *root;
}

// Each type is tried in turn, and a node that is none of them stays as it is without an error. For
// an image the text is the name of a picture.
void SetText(Node& node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Text*>(&node)) label->setText(text);
  if (auto* atlas = dynamic_cast<engine::TextAtlas*>(&node)) atlas->setText(text);
  if (auto* field = dynamic_cast<engine::TextField*>(&node)) field->setText(text);
  if (auto* titled = dynamic_cast<engine::TitledWidget*>(&node)) titled->setTitle(text);
  if (auto* image = dynamic_cast<engine::ImageView*>(&node)) image->setPicture(text);
}

// Nodes whose names end in "Event" keep the visibility that they have, whether "all" or their own
// name was asked for.
void ShowUnlessScript(Node& node) {
  if (!node.name().ends_with("Event")) node.setVisible(true);
}

// Lays four strips, one unit thick, just inside the node's edges. For a node of 100 by 40 the far
// ones start at (0, 39) and (99, 0).
void Outline(Node& node) {
  if (node.name().empty()) return;
  const auto [width, height] = node.contentSize();
  for (const engine::Rect& edge :
       {engine::Rect(0, 0, width, 1), engine::Rect(0, height - 1, width, 1),
        engine::Rect(0, 0, 1, height), engine::Rect(width - 1, 0, 1, height)}) {
    auto* line = create<engine::ColorRect>(kOutline, edge.size);
    line->setPosition(edge.origin);
    node.addDecoration(line, 1);
  }
}

/// Plays the action of that name wherever there is one, or else the file's timeline.
void Play(Node& root, const std::string& file, const std::string& name) {
  // Stays false when no node has the action, which is what sends the name on to the timeline.
  bool played = false;
  ForEach(root, [&](Node& node) {
    if (engine::hasLayoutAction(node, name)) played = engine::playLayoutAction(node, name);
  });
  if (!played) engine::playTimeline(root, file, name, false);
}

// Builds the scene in an order that the options rely on. Sheets load before the layout, and
// additions join before anything is searched by name, so the later options reach the added nodes
// as well. Hiding follows showing, so "all" can be shown with a few exceptions.
void Stage(const Request& request) {
  for (const std::string& sheet : request.sheets) engine::pictures().loadSheet(sheet);
  auto& scene = *create<engine::Scene>();
  scene.addChild(create<engine::ColorRect>(kGround, scene.contentSize()));
  Node& root = Load(request.layout);
  scene.addChild(&root);
  // Centres the root unless it has a position of its own and a zero anchor. It moves by the
  // distance between the two centres: from (0, 0), with a box centred on (50, 20) in a scene
  // centred on (480, 320), it goes to (430, 300).
  if (root.position() == engine::Vec2() || root.anchor() != engine::Vec2()) {
    root.setPosition(root.position() + scene.contentSize().centre() - root.boundingBox().centre());
  }

  // The scene is searched anew for each addition, so a later one can go into a node that an
  // earlier one brought.
  for (const std::string& addition : request.additions) {
    const auto sides = Sides(addition);
    ForEachNamed(scene, sides.first, [&](Node& node) { node.addChild(&Load(sides.second)); });
  }
  for (const std::string& name : request.shown) {
    if (name == "all") {
      ForEach(scene, ShowUnlessScript);
    } else {
      ForEachNamed(scene, name, ShowUnlessScript);
    }
  }
  for (const std::string& name : request.hidden) {
    ForEachNamed(scene, name, [](Node& node) { node.setVisible(false); });
  }
  for (const std::string& text : request.texts) {
    const auto sides = Sides(text);
    ForEachNamed(scene, sides.first, [&](Node& node) { SetText(node, sides.second); });
  }
  for (const std::string& name : request.animations) Play(root, request.layout, name);
  if (request.outlines) ForEach(scene, Outline);
  director().replaceScene(&scene);
}

// The search paths and the observer are set before Stage loads anything, so that files are found
// and misses are reported from the first one on. The window is held until the screenshot has been
// saved.
void Draw(const Request& request) {
  engine::files::setSearchPaths({"res/1136", "res"});
  engine::setMissObserver([](engine::Miss kind, std::string_view name) {
    std::fprintf(stderr, "missing %s %s\n", engine::toString(kind), std::string(name).c_str());
  });
  std::string error;
  const auto window = engine::Window::open({.offscreen = true}, error);
  if (!window) throw std::runtime_error(error);

  Stage(request);
  const auto frames = static_cast<int>(request.seconds / kFrameSeconds);
  // Two frames are added to those that the time asks for, so even zero seconds draws the scene
  // twice before the screenshot.
  for (int frame = 0; frame < frames + 2; ++frame) director().runFrame(kFrameSeconds);
  if (!director().screenshot().save(request.picture)) {
    throw std::runtime_error("cannot write " + request.picture);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Request request;
  CLI::App options("Draws a compiled layout into a picture. Scripts are not run.");
  options.add_option("layout", request.layout, "Its name under res/")->required();
  options.add_option("picture", request.picture, "The PNG file to write")->required();
  options.add_option("--sheet", request.sheets, "Load a sheet first, as the screen's code does");
  options.add_option("--add", request.additions, "PARENT=LAYOUT: add a row, a card or a panel");
  options.add_option("--show", request.shown, "Show the nodes of that name, or \"all\"");
  options.add_option("--hide", request.hidden, "Hide the nodes of that name");
  options.add_option("--text", request.texts, "NAME=TEXT: set a text, or an image's picture");
  options.add_option("--play", request.animations, "Play an action, a timeline or a movement");
  options.add_option("--seconds", request.seconds, "How long things run before the picture");
  options.add_flag("--outlines", request.outlines, "Frame every node that has a name");
  // On wrong options or a request for help this returns from main with CLI11's own exit code.
  // Errors thrown later end in the handler below, with code 1.
  CLI11_PARSE(options, argc, argv);
  Draw(request);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tivra-preview: %s\n", error.what());
  return 1;
}
