#pragma once

#include "tools/models/description.h"
#include "tools/models/figure.h"
#include "tools/pictures/bitmap.h"

namespace tools::models {

struct Assembly {
  /// Its triangles run from the shadow up to the highest part, as they must be blended.
  Figure figure;
  Bitmap texture{0, 0};
  /// A few flat triangles over the solid parts.
  Figure collisionMesh;
};

/// Throws SourceError when the model has too many bones or cells, or nothing solid.
Assembly Assemble(const Description& description);

}  // namespace tools::models
