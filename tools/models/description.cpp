/*
 * Turns a <model> element into a Description that later steps can use without going back to the
 * XML. ReadDescription reads the spine first, then fixes one canvas that all the parts share, then
 * goes through the children in source order. Each part gets a drawing of its own from DrawOn,
 * while its art is also gathered for a single shadow, drawn last on a coarser canvas. The small
 * readers at the top throw SourceError with the place of the element at fault, so bad input stops
 * the whole model.
 */
#include "tools/models/description.h"

#include <algorithm>
#include <cmath>

#include "tools/templates/text.h"

namespace tools::models {
namespace {

/// Texture pixels for a unit of the drawing, unless that is more than a small model can show.
constexpr float kPixelsPerUnit = 1.5f;
// Takes over from kPixelsPerUnit when the scale is below about 0.43. At a scale of 0.2 the limit
// is 0.7 pixels for a unit of the drawing.
constexpr float kMostPixelsPerDesignUnit = 3.5f;

/// A shadow is soft, so it needs few cells and few pixels.
constexpr float kShadowCellFactor = 1.5f;
constexpr int kShadowCellPixels = 8;
// In design units, so that models of different scales get equally soft shadows.
constexpr float kShadowBlurInDesignUnits = 2.5f;
// Four rows of five numbers, for red, green, blue and alpha. The colour of the art is dropped for
// a constant dark blue, and its alpha is multiplied by .36, so opaque paint becomes a shadow of
// alpha .36.
constexpr const char* kShadowColour = "0 0 0 0 0  0 0 0 0 .04  0 0 0 0 .14  0 0 0 .36 0";

// Commas count as spaces, so "1,2" and "1 2" read alike. The result is never empty, which is why
// callers may take front() and back() without a check.
std::vector<float> Numbers(const Element& element, const std::string& attribute) {
  std::string text = element.Get(attribute);
  std::replace(text.begin(), text.end(), ',', ' ');
  std::vector<float> numbers;
  for (const std::string& word : Words(text)) {
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw SourceError(element.place, "\"" + word + "\" is no number");
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.empty()) throw SourceError(element.place, attribute + " is empty");
  return numbers;
}

// Only the first number counts; further ones are read, and must be numbers, but are then dropped.
float Number(const Element& element, const std::string& attribute, float otherwise) {
  return element.Find(attribute) ? Numbers(element, attribute).front() : otherwise;
}

float Positive(const Element& element, const std::string& attribute, float otherwise) {
  const float number = Number(element, attribute, otherwise);
  if (number <= 0) throw SourceError(element.place, attribute + " must be above 0");
  return number;
}

/// The chain of an element's <bones>, if it has any.
Chain ReadChain(const Element& parent) {
  const auto isBones = [](const Element& child) { return child.name == "bones"; };
  const auto bones = std::find_if(parent.children.begin(), parent.children.end(), isBones);
  if (bones == parent.children.end()) return {};

  // Attributes that are left out give one wave per cycle, with each bone 50 degrees behind the one
  // before.
  Chain chain{.lag = Number(*bones, "lag", 50),
              .phase = Number(*bones, "phase", 0),
              .beats = Number(*bones, "beats", 1)};
  const std::vector<float> at = Numbers(*bones, "at");
  for (size_t i = 0; i + 1 < at.size(); i += 2) chain.points.emplace_back(at[i], at[i + 1]);
  // An odd count leaves a coordinate without its partner. Two equal neighbours would make a bone
  // of length 0, and the rig divides by the length of a bone.
  if (chain.points.size() < 2 || at.size() % 2 != 0 ||
      std::adjacent_find(chain.points.begin(), chain.points.end()) != chain.points.end()) {
    throw SourceError(bones->place, "bones run through two or more different points");
  }
  const auto forEachBone = [&](const std::string& attribute) {
    std::vector<float> values =
        bones->Find(attribute) ? Numbers(*bones, attribute) : std::vector{0.f};
    // The last value serves all the bones that remain, and surplus values are cut off. With four
    // bones, "5 10" becomes 5, 10, 10, 10.
    values.resize(chain.points.size() - 1, float{values.back()});
    return values;
  };
  chain.swing = forEachBone("swing");
  chain.flap = forEachBone("flap");
  chain.pulse = forEachBone("pulse");
  return chain;
}

/// With an even number of cells each way, so that the centre lies on a corner.
Canvas CanvasOf(const std::vector<float>& size, float cellUnits, int cellPixels) {
  // Rounds half the side up to whole cells and doubles that. A side of 100 with cells of 12 gives
  // 4.17, so 5, so 10 cells: the canvas is 120 wide and may exceed the size asked for, but never
  // falls short of it.
  const auto cells = [cellUnits](float side) {
    return 2 * static_cast<int>(std::ceil(side / cellUnits / 2));
  };
  // A size of one number makes a square, since front() and back() are then the same.
  return {cells(size.front()), cells(size.back()), cellUnits, cellPixels};
}

Element Group(const std::string& attribute, const std::string& value,
              std::vector<Element> content) {
  return {.name = "g", .attributes = {{attribute, value}}, .children = std::move(content)};
}

// Wraps the content in a picture as large as the canvas in pixels. The group moves the origin to
// the middle and scales units to pixels, so the art keeps its own coordinates and Canvas::Corner
// gives places in the same ones.
Drawing DrawOn(const Canvas& canvas, std::vector<Element> content, const Element& model) {
  const int width = canvas.columns * canvas.cellPixels;
  const int height = canvas.rows * canvas.cellPixels;
  const std::string centred = "translate(" + FormatNumber(width / 2.0) + " " +
                              FormatNumber(height / 2.0) + ") scale(" +
                              FormatNumber(canvas.cellPixels / canvas.cellUnits) + ")";
  const std::string size = std::to_string(width) + " " + std::to_string(height);
  return ReadDrawing({.name = "picture",
                      .attributes = {{"name", model.Get("name")}, {"size", size}},
                      .children = {Group("transform", centred, std::move(content))},
                      .place = model.place},
                     {});
}

std::vector<Element> ShadowOf(std::vector<Element> art, float scale) {
  // The wider filter region keeps the blur from being cut off above and below. The blur is
  // measured in units of the drawing, hence the division: at a scale of 0.5 it is 5 units.
  const Element filter{
      .name = "filter",
      .attributes = {{"id", "model-shadow"}, {"y", "-50%"}, {"height", "200%"}},
      .children = {
          {.name = "feColorMatrix", .attributes = {{"values", kShadowColour}}},
          {.name = "feGaussianBlur",
           .attributes = {{"stdDeviation", FormatNumber(kShadowBlurInDesignUnits / scale)}}}}};
  return {filter, Group("filter", "url(#model-shadow)", std::move(art))};
}

}  // namespace

// Flap and pulse stay as they are: the rig takes the hinge of a flap from the direction of the
// bone, so a positive flap lifts on either side. A swing turns about the vertical axis and must
// change its sign.
Chain Chain::Mirrored() const {
  Chain mirrored = *this;
  for (glm::vec2& point : mirrored.points) point.y = -point.y;
  for (float& degrees : mirrored.swing) degrees = -degrees;
  return mirrored;
}

Description ReadDescription(const Element& model) {
  // Rounding up a number above 0 leaves at least one frame, and the rig divides by that count.
  Description description{.name = model.Get("name"),
                          .place = model.place,
                          .scale = Positive(model, "scale", 1),
                          .frames = static_cast<int>(std::ceil(Positive(model, "frames", 30))),
                          .spine = ReadChain(model)};
  if (description.spine.points.empty()) throw SourceError(model.place, "a model needs <bones>");
  const std::vector<float> size = Numbers(model, "size");
  const float grid = Positive(model, "grid", 12);
  const float density = std::min(kPixelsPerUnit, kMostPixelsPerDesignUnit * description.scale);
  // Whole pixels for each cell, so that cell borders fall on pixel borders. A grid of 12 at a
  // density of 0.7 gives 8.4, so 9.
  const Canvas canvas = CanvasOf(size, grid, static_cast<int>(std::ceil(grid * density)));

  std::vector<Element> allArt;
  for (const Element& child : model.children) {
    if (child.name == "bones") continue;
    if (child.name != "part") {
      throw SourceError(child.place, "expected <bones> or <part>, not <" + child.name + ">");
    }
    std::vector<Element> art = child.children;
    // Bones are no drawing, so they must go before the art reaches DrawOn or the shadow.
    std::erase_if(art, [](const Element& element) { return element.name == "bones"; });
    const Part& part = description.parts.emplace_back(Part{.canvas = canvas,
                                                           .drawing = DrawOn(canvas, art, model),
                                                           .height = Number(child, "height", 2),
                                                           .pair = Number(child, "pair", 0) != 0,
                                                           .solid = Number(child, "solid", 1) != 0,
                                                           .bones = ReadChain(child)});
    allArt.insert(allArt.end(), art.begin(), art.end());
    // The part itself keeps one side only, but the shadow lies under both, so it gets a copy
    // flipped across the line y = 0.
    if (part.pair) allArt.push_back(Group("transform", "scale(1 -1)", art));
  }
  if (description.parts.empty()) throw SourceError(model.place, "a model needs a <part>");
  Part& shadow = description.shadow;
  // The shadow's other fields keep their defaults: height 0 leaves it flat, it is not solid, and
  // it has no bones.
  shadow.canvas = CanvasOf(size, grid * kShadowCellFactor, kShadowCellPixels);
  shadow.drawing = DrawOn(shadow.canvas, ShadowOf(std::move(allArt), description.scale), model);
  return description;
}

}  // namespace tools::models
