/// Reads the descriptions of sounds (see "Sounds" in assets/README.md) into notes.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/instruments.h"
#include "tools/templates/source_error.h"

namespace tools {

struct Score {
  Place place;
  std::vector<std::string> names;
  /// The lines that it was read from.
  std::string text;
  bool loops = false;
  /// Until the last step of the longest layer is over.
  double seconds = 0;
  double reverb = 0;
  double volume = 1;
  std::vector<Note> notes;
};

/// Throws SourceError at the first line that it cannot read.
std::vector<Score> ReadScores(const std::string& file);

}  // namespace tools
