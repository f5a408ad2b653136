#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

/// A picture: a rectangle of a texture, and how large it is drawn.
class SpriteFrame : public Ref {
 public:
  /// `pixels` counts from the texture's top left corner.
  SpriteFrame(Texture* texture, const Rect& pixels, Size size);

  Texture* texture() const { return texture_; }
  /// In design units.
  Size size() const { return size_; }
  /// The texture coordinates of a point given in fractions of the picture from its lower left.
  Vec2 textureCoordinates(Vec2 fraction) const;

 private:
  RefPtr<Texture> texture_;
  Rect pixels_;
  Size size_;
};

/// The cache of textures, sheets and frames. Resources stay known; a picture file is read when it
/// is first drawn, and its pixels go when a new scene does not draw it in its first frame (see
/// `Texture::releaseUndrawnSince`). A file given by its absolute path may change, and is read anew
/// each time. Whatever cannot be had is null and is reported as a miss. One per process; UI thread
/// only.
class Pictures {
 public:
  static Pictures& instance();

  /// Makes the frames of a sheet (a property list) known by their names. Cheap when repeated.
  bool loadSheet(std::string_view file);
  /// A frame of a loaded sheet.
  SpriteFrame* frame(std::string_view name);
  /// The same, for a frame that may well be absent: reports nothing.
  SpriteFrame* findFrame(std::string_view name) const;
  /// The frame of that name or else the whole picture file of that name.
  SpriteFrame* picture(std::string_view name);
  Texture* texture(std::string_view file);

  /// Forgets everything. Pictures that are in use live on.
  void clear();
  /// Forgets what nothing outside the cache holds. A sheet goes whole, and only when no frame of
  /// it is in use, so that a later `loadSheet` brings it back.
  void removeUnused();

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<RefPtr<Texture>> textures_;
  ByName<RefPtr<SpriteFrame>> frames_;
  ByName<RefPtr<SpriteFrame>> files_;
  /// Each loaded sheet, with the file of its texture.
  ByName<std::string> sheets_;
};

inline Pictures& pictures() { return Pictures::instance(); }

}  // namespace engine
