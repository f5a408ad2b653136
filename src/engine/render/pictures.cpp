/*
 * Finds textures and frames by name and fills its maps when a name is new. The lookups that hand
 * out a picture, `findFrame` aside, stamp its texture with the director's frame number, and
 * `letGoOfUnused` weighs that stamp and the last drawing to choose whose pixels go. Frames hold a
 * reference to their texture, so a picture in use outlasts `clear`.
 */
#include "engine/render/pictures.h"

#include <map>
#include <set>

#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/io/property_list.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// An absolute path enters neither `textures_` nor `files_`, which is what makes each lookup read
// it again.
bool mayChange(std::string_view file) { return file.starts_with('/'); }

template <class Map>
auto* lookUp(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture, const Rect& pixels, Size size)
    : texture_(texture), pixels_(pixels), size_(size) {}

// Fractions count upwards and pixels downwards, hence 1 - y. For pixels at (64, 32), 64 by 32
// large, in a texture of 256 by 128, the lower left {0, 0} gives (0.25, 0.5).
Vec2 SpriteFrame::textureCoordinates(Vec2 fraction) const {
  return {(pixels_.origin.x + fraction.x * pixels_.size.width) / texture_->width(),
          (pixels_.origin.y + (1 - fraction.y) * pixels_.size.height) / texture_->height()};
}

Pictures& Pictures::instance() {
  static auto* pictures = new Pictures;
  return *pictures;
}

// The textures are keys that are compared but not followed, so an entry may outlast its texture.
void Pictures::markAsked(const Texture* texture) {
  if (texture) asked_[texture] = director().frameNumber();
}

bool Pictures::loadSheet(std::string_view file) {
  if (const auto known = sheets_.find(file); known != sheets_.end()) {
    // Only stamped: its names are not registered again, so it does not win back one that a later
    // sheet took over.
    markAsked(lookUp(textures_, known->second.texture));
    return true;
  }
  const Value sheet = loadPropertyList(file);
  if (sheet["texture"].isNull()) return false;
  // Without a slash `rfind` gives npos, and adding one wraps to 0: the folder is empty.
  const std::string folder(file.substr(0, file.rfind('/') + 1));
  Texture* whole = texture(folder + sheet["texture"].asString());
  if (!whole) return false;

  Sheet loaded{.texture = folder + sheet["texture"].asString()};
  for (const auto& [name, place] : sheet["frames"].asMap()) {
    const Rect pixels{place["x"].asFloat(), place["y"].asFloat(), place["width"].asFloat(),
                      place["height"].asFloat()};
    // Both maps share the frame. When a later sheet replaces the name in `frames_`, this sheet's
    // own map still has its own.
    frames_[name] = loaded.frames[name] = create<SpriteFrame>(whole, pixels, pixels.size);
  }
  sheets_.emplace(file, std::move(loaded));
  return true;
}

SpriteFrame* Pictures::findFrame(std::string_view name) const { return lookUp(frames_, name); }

SpriteFrame* Pictures::frame(std::string_view name) {
  SpriteFrame* found = findFrame(name);
  if (!found) reportMiss(Miss::Frame, name);
  if (found) markAsked(found->texture());
  return found;
}

SpriteFrame* Pictures::frame(std::string_view sheet, std::string_view name) {
  if (!loadSheet(sheet)) return nullptr;
  SpriteFrame* found = lookUp(sheets_.find(sheet)->second.frames, name);
  if (!found) reportMiss(Miss::Frame, name);
  return found;
}

SpriteFrame* Pictures::picture(std::string_view name) {
  if (SpriteFrame* framed = findFrame(name)) {
    markAsked(framed->texture());
    return framed;
  }
  if (SpriteFrame* known = lookUp(files_, name)) {
    markAsked(known->texture());
    return known;
  }
  Texture* whole = texture(name);
  if (!whole) return nullptr;
  const Size size(whole->width(), whole->height());
  auto* picture = create<SpriteFrame>(whole, Rect{{}, size}, size);
  if (!mayChange(name)) files_.emplace(name, picture);
  return picture;
}

Texture* Pictures::texture(std::string_view file) {
  if (Texture* known = lookUp(textures_, file)) {
    markAsked(known);
    return known;
  }
  const std::string path = files::fullPath(file);
  if (path.empty()) return nullptr;
  Texture* texture = nullptr;
  if (mayChange(file)) {
    // Read now, for the file may be different by the time it is drawn.
    if (Image pixels = Image::load(path); !pixels.empty()) {
      texture = create<Texture>(std::move(pixels), path);
    }
  } else if (const std::optional<PixelSize> size = Image::measure(path)) {
    // The size is enough to make frames.
    texture = create<Texture>(*size, path);
  }
  if (!texture) {
    reportMiss(Miss::File, file);
    return nullptr;
  }
  if (!mayChange(file)) textures_.emplace(file, texture);
  markAsked(texture);
  return texture;
}

void Pictures::clear() { *this = {}; }

void Pictures::letGoOfUnused(unsigned long askedSince, unsigned long drawnSince) {
  for (const auto& [file, texture] : textures_) {
    const auto asked = asked_.find(texture.get());
    const bool isAsked = asked != asked_.end() && asked->second >= askedSince;
    // Either stamp keeps the pixels. With `askedSince` 100 and `drawnSince` 95, a texture asked
    // for in 99 and drawn in 94 loses them; one drawn in 95 does not.
    if (!isAsked && texture->drawnInFrame() < drawnSince) texture->releasePixels();
  }
  // A missing stamp counts as not asked, so dropping old ones changes nothing while `askedSince`
  // does not go backwards.
  std::erase_if(asked_, [&](const auto& entry) { return entry.second < askedSince; });
}

}  // namespace engine
