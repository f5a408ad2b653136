/*
 * Maps a NiuType to the file names of its pictures and its sound, without any state.
 */
#include "games/banker/niuniu_rules/type_names.h"

std::string NiuTypePicture(NiuType type) {
  switch (type) {
    case NiuType::NoNiu:
      return "meiniu.png";
    case NiuType::NiuNiu:
      return "douniu.png";
    case NiuType::FourOfAKind:
      return "zhadan.png";
    case NiuType::FiveFaces:
      return "jinniu.png";
    case NiuType::FiveSmall:
      return "wuxiao.png";
    default:
      return "niu.png";
  }
}

std::string NiuFigurePicture(NiuType type) {
  // Both ends are shut out, so 1 to 9 remain: niu 7 gives "point_7.png".
  if (type <= NiuType::NoNiu || type >= NiuType::NiuNiu) return "null.png";
  return "point_" + std::to_string(static_cast<int>(type)) + ".png";
}

std::string NiuTypeSound(NiuType type) {
  if (type == NiuType::FourOfAKind) return "sound/niu/zhadan.mp3";
  // The enum's number becomes part of the file name: FiveSmall asks for "niu13.mp3".
  return "sound/niu/niu" + std::to_string(static_cast<int>(type)) + ".mp3";
}
