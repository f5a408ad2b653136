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
/// is first drawn, and its pixels go by the engine's rule for what is kept (`letGoOfUnused`). A
/// file given by its absolute path may change: it is read anew at each lookup, and the texture
/// keeps what it read. Whatever cannot be had is null and is reported as a miss. One per process;
/// UI thread only.
class Pictures {
 public:
  static Pictures& instance();

  /// Makes the frames of a sheet (a property list) known by their names. Cheap when repeated.
  bool loadSheet(std::string_view file);
  /// A frame of a loaded sheet. A name that several sheets have is the frame of the last loaded.
  SpriteFrame* frame(std::string_view name);
  /// The frame of that name in that sheet, which it loads: the same picture from a sheet that is
  /// kept anyway, where another sheet that has it may go.
  SpriteFrame* frame(std::string_view sheet, std::string_view name);
  /// The same, for a frame that may well be absent: reports nothing.
  SpriteFrame* findFrame(std::string_view name) const;
  /// The frame of that name or else the whole picture file of that name.
  SpriteFrame* picture(std::string_view name);
  Texture* texture(std::string_view file);

  /// Forgets everything. Pictures that are in use live on.
  void clear();
  /// Lets go of the pixels of every picture file that nobody has asked for since the director's
  /// frame `askedSince` and that no frame drawn since `drawnSince` (see `Texture::framesCounted`)
  /// has drawn. It stays known, with its frames, and is read again when next drawn.
  void letGoOfUnused(unsigned long askedSince, unsigned long drawnSince);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<RefPtr<Texture>> textures_;
  ByName<RefPtr<SpriteFrame>> frames_;
  ByName<RefPtr<SpriteFrame>> files_;
  /// Each loaded sheet: the file of its texture, and its frames.
  struct Sheet {
    std::string texture;
    ByName<RefPtr<SpriteFrame>> frames;
  };
  ByName<Sheet> sheets_;
  /// The director's frame in which each texture was last asked for.
  std::map<const Texture*, unsigned long> asked_;

  void markAsked(const Texture* texture);
};

inline Pictures& pictures() { return Pictures::instance(); }

}  // namespace engine
