#pragma once

#include <string>
#include <string_view>

#include "hall/codec.h"

namespace hall {

/// Pairs of hexadecimal digits and 'quoted' texts, with blanks anywhere between them.
inline Bytes Literal(std::string_view text) {
  Bytes bytes;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      quoted = !quoted;
    } else if (quoted) {
      bytes.push_back(static_cast<uint8_t>(text[i]));
    } else if (text[i] != ' ') {
      bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i++, 2)), {}, 16)));
    }
  }
  return bytes;
}

}  // namespace hall
