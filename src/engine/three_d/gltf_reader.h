#pragma once

#include <string>

namespace engine {

class Model;

/// The model in the bytes of a binary glTF file, held by the release pool. Its texture is a file
/// beside `file`, and its skin lists each joint after its parent. Null, with a line on the console,
/// when the bytes are anything else.
Model* readGltf(const std::string& bytes, const std::string& file);

}  // namespace engine
