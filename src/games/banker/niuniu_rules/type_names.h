/// The pictures and the voice that announce a NiuNiu hand's type.
#pragma once

#include <string>

#include "games/banker/niuniu_rules/card_algorithm.h"

/// The frame that names a type. For niu 1 to 9 it is "niu.png", which leaves room for the figure.
std::string NiuTypePicture(NiuType type);
/// The frame of the figure of niu 1 to 9; a clear one for the other types.
std::string NiuFigurePicture(NiuType type);
std::string NiuTypeSound(NiuType type);
