/*
 * Turns the bytes of a binary glTF file into a Model, or into null and a console line. The entry
 * point at the end parses the bytes, picks the first node that shows mesh 0, and has the helpers
 * above it build the mesh, the transform and, where the node names one, the skin. Numbers of
 * vertices, indices, keys and bind matrices all come through one bounds-checked reader. Helpers
 * report a fault by throwing, so none returns a half-read result, and the one catch makes the
 * refusal.
 */
#include "engine/three_d/gltf_reader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/io/console.h"
#include "engine/render/pictures.h"
#include "engine/three_d/model.h"
#include "engine/three_d/skin.h"

namespace engine {
namespace {

struct NamedAttribute {
  const char* name;
  VertexAttribute attribute;
};

// The order here is the order of the floats in each vertex that `readMesh` builds. The position
// must stay first, because `Mesh` takes the first three floats of a vertex for it.
constexpr NamedAttribute kAttributes[] = {
    {"POSITION", {VertexUsage::Position, 3}}, {"NORMAL", {VertexUsage::Normal, 3}},
    {"TEXCOORD_0", {VertexUsage::Uv, 2}},     {"JOINTS_0", {VertexUsage::Joints, 4}},
    {"WEIGHTS_0", {VertexUsage::Weights, 4}},
};
constexpr int kMatrixComponents = 16;

/// Like the `at` of the document's lists, this throws what `readGltf` turns into its refusal.
void require(bool condition, const char* fault) {
  if (!condition) throw std::runtime_error(fault);
}

// Copies the bytes instead of casting the pointer, since an element may lie at an address that is
// not aligned for its type.
template <class T>
float numberAt(const unsigned char* bytes) {
  T number;
  std::memcpy(&number, bytes, sizeof number);
  return static_cast<float>(number);
}

// Bytes and shorts, as used for joint numbers and indices, are exact as floats. Any other
// component type, such as 32-bit integers, throws and so refuses the whole model.
float numberAt(const unsigned char* bytes, int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return numberAt<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return numberAt<uint16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return numberAt<uint8_t>(bytes);
    default:
      throw std::runtime_error("numbers of an unknown type");
  }
}

/// All the numbers of an accessor whose elements have that many components.
std::vector<float> readNumbers(const tinygltf::Model& document, int index, size_t components) {
  const tinygltf::Accessor& accessor = document.accessors.at(index);
  // An accessor without a buffer view has the index -1, which `at` turns into an exception.
  const tinygltf::BufferView& view = document.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = document.buffers.at(view.buffer).data;
  const size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // A stride of 0 means that elements are packed: three floats then lie 12 bytes apart. In a view
  // that interleaves attributes the stride is larger than the element.
  const size_t stride = view.byteStride > 0 ? view.byteStride : width * components;
  const size_t start = view.byteOffset + accessor.byteOffset;
  require(tinygltf::GetNumComponentsInType(accessor.type) == static_cast<int>(components),
          "elements of the wrong size");
  // Holding the count and the start to the buffer's size first keeps absurd values out of the sum.
  // The last element needs room for its own components, not for a full stride: 3 positions from
  // byte 12 with a stride of 32 need 12 + 2 * 32 + 12 = 88 bytes.
  require(accessor.count > 0 && std::max(accessor.count, start) <= bytes.size() &&
              start + (accessor.count - 1) * stride + width * components <= bytes.size(),
          "data beyond its buffer");

  std::vector<float> numbers(accessor.count * components);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The number's element picks the stride and its component the width. With 3 floats to an
    // element and a stride of 32, number 4 is component 1 of element 1, at start + 32 + 4.
    const size_t offset = start + i / components * stride + i % components * width;
    numbers[i] = numberAt(&bytes[offset], accessor.componentType);
  }
  return numbers;
}

// Null stands for a mesh without a material or without a base colour texture, for which `Mesh`
// puts in white. An index that points outside its list throws instead.
Texture* readTexture(const tinygltf::Model& document, int material, const std::string& file) {
  if (material < 0) return nullptr;
  const int texture = document.materials.at(material).pbrMetallicRoughness.baseColorTexture.index;
  if (texture < 0) return nullptr;
  // Keeps the slash: "a/b.glb" gives "a/". Without a slash, `rfind` gives npos, and adding 1 wraps
  // it to 0, so the folder is empty.
  const std::string folder = file.substr(0, file.rfind('/') + 1);
  return pictures().texture(folder + document.images.at(document.textures.at(texture).source).uri);
}

// Reads each attribute into a column of its own, then weaves the columns into one list, vertex by
// vertex. A missing position throws; the other attributes may be absent. With position, normal and
// uv a vertex has 8 floats, so vertex 2 starts at float 16.
Mesh* readMesh(const tinygltf::Model& document, const std::string& file) {
  const tinygltf::Primitive& primitive = document.meshes.at(0).primitives.at(0);
  require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh that is not of triangles");
  const size_t count = document.accessors.at(primitive.attributes.at("POSITION")).count;

  std::vector<VertexAttribute> attributes;
  std::vector<std::vector<float>> columns;
  for (const auto& [name, attribute] : kAttributes) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) continue;
    attributes.push_back(attribute);
    columns.push_back(readNumbers(document, found->second, attribute.components));
    // The weaving below indexes each column by the position's count, so a shorter column would be
    // read past its end.
    require(columns.back().size() == count * attribute.components, "attributes of unequal length");
  }
  std::vector<float> vertices;
  for (size_t vertex = 0; vertex < count; ++vertex) {
    for (size_t i = 0; i < attributes.size(); ++i) {
      const float* first = &columns[i][vertex * attributes[i].components];
      vertices.insert(vertices.end(), first, first + attributes[i].components);
    }
  }

  std::vector<uint16_t> indices;
  // A primitive without indices has -1 here, and is refused by `at`. The check in the loop matters
  // because `Mesh::triangles` looks up vertices by these indices without one.
  for (const float index : readNumbers(document, primitive.indices, 1)) {
    require(index >= 0 && index < count, "an index beyond the vertices");
    indices.push_back(static_cast<uint16_t>(index));
  }
  return create<Mesh>(std::move(attributes), std::move(vertices), std::move(indices),
                      readTexture(document, primitive.material, file));
}

/// A joint that rests where the node does.
Skin::Joint readJoint(const tinygltf::Node& node) {
  // The file's list overwrites as many components as it has. An omitted property is an empty list,
  // so the default stands: no shift, no turn (w last) or a scale of 1.
  const auto constant = [](const std::vector<double>& given, glm::vec4 value) {
    std::copy_n(given.begin(), std::min<size_t>(given.size(), 4), glm::value_ptr(value));
    return Skin::Track{.values = {value}};
  };
  return {.translation = constant(node.translation, glm::vec4(0)),
          .rotation = constant(node.rotation, {0, 0, 0, 1}),
          .scale = constant(node.scale, glm::vec4(1))};
}

// Keys and values must match one to one, as `sample` in skin.cpp uses one index for both. Cubic
// spline samplers store three values for each key and are refused by this check.
Skin::Track readTrack(const tinygltf::Model& document, const tinygltf::AnimationSampler& sampler,
                      size_t components) {
  Skin::Track track{.times = readNumbers(document, sampler.input, 1)};
  const std::vector<float> numbers = readNumbers(document, sampler.output, components);
  require(numbers.size() == track.times.size() * components, "keys without values");
  track.values.assign(track.times.size(), glm::vec4(0));
  for (size_t key = 0; key < track.times.size(); ++key) {
    std::copy_n(&numbers[key * components], components, glm::value_ptr(track.values[key]));
  }
  return track;
}

// Replaces the resting constant of just those properties that have a channel. `joints` must run
// parallel to `nodes`: with nodes 5, 7 and 9, a channel for node 7 goes to joint 1. Channels for
// nodes outside the skin are passed over.
void readAnimation(const tinygltf::Model& document, const std::vector<int>& nodes,
                   std::vector<Skin::Joint>& joints) {
  const tinygltf::Animation& animation = document.animations.front();
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const auto node = std::find(nodes.begin(), nodes.end(), channel.target_node);
    if (node == nodes.end()) continue;
    Skin::Joint& joint = joints[node - nodes.begin()];
    const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
    if (channel.target_path == "translation") joint.translation = readTrack(document, sampler, 3);
    if (channel.target_path == "rotation") joint.rotation = readTrack(document, sampler, 4);
    if (channel.target_path == "scale") joint.scale = readTrack(document, sampler, 3);
  }
}

std::unique_ptr<Skin> readSkin(const tinygltf::Model& document, const tinygltf::Skin& skin) {
  const std::vector<int>& nodes = skin.joints;
  const std::vector<float> binds =
      readNumbers(document, skin.inverseBindMatrices, kMatrixComponents);
  // `Skin::pose` works in an array of this fixed size, so more joints would overrun it.
  require(nodes.size() <= Skin::kMostJoints, "too many joints");
  require(binds.size() == nodes.size() * kMatrixComponents, "joints without bind matrices");

  std::vector<Skin::Joint> joints;
  for (size_t i = 0; i < nodes.size(); ++i) {
    Skin::Joint& joint = joints.emplace_back(readJoint(document.nodes.at(nodes[i])));
    joint.inverseBind = glm::make_mat4(&binds[i * kMatrixComponents]);
    // Only earlier joints are searched, so a parent's index is always lower than its child's, as
    // `Skin::pose` needs. A joint that finds none keeps -1. The plain indexing is in range because
    // `at` has already checked these nodes.
    for (size_t earlier = 0; earlier < i; ++earlier) {
      const std::vector<int>& children = document.nodes[nodes[earlier]].children;
      if (std::count(children.begin(), children.end(), nodes[i]) > 0) joint.parent = earlier;
    }
  }
  if (!document.animations.empty()) readAnimation(document, nodes, joints);
  return std::make_unique<Skin>(std::move(joints));
}

// A node gives either a whole matrix or its separate parts. The parts become constant tracks
// without keys, so the time passed to `matrixAt` makes no difference.
Mat4 readTransform(const tinygltf::Node& node) {
  Mat4 transform;
  if (node.matrix.size() == kMatrixComponents) {
    std::copy(node.matrix.begin(), node.matrix.end(), transform.m);
  } else {
    std::copy_n(glm::value_ptr(readJoint(node).matrixAt(0)), kMatrixComponents, transform.m);
  }
  return transform;
}

tinygltf::Model parse(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  // Textures come through the picture cache, so the parser is shown no files.
  parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                         .ExpandFilePath = tinygltf::ExpandFilePath,
                         .ReadWholeFile = tinygltf::ReadWholeFile});
  tinygltf::Model document;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool parsed = parser.LoadBinaryFromMemory(&document, &error, &warning, data, bytes.size());
  // The exception copies the text, so `error` may go out of scope as it is thrown.
  require(parsed, error.c_str());
  return document;
}

}  // namespace

// The catch takes in the faults of `require`, the range errors of `at` and the parser's refusals
// alike, so a caller need only test for null.
Model* readGltf(const std::string& bytes, const std::string& file) {
  try {
    const tinygltf::Model document = parse(bytes);
    const auto node = std::find_if(document.nodes.begin(), document.nodes.end(),
                                   [](const tinygltf::Node& each) { return each.mesh == 0; });
    require(node != document.nodes.end(), "no mesh");
    return create<Model>(
        readMesh(document, file), readTransform(*node),
        node->skin < 0 ? nullptr : readSkin(document, document.skins.at(node->skin)));
  } catch (const std::exception& fault) {
    log("%s is no model: %s", file.c_str(), fault.what());
    return nullptr;
  }
}

}  // namespace engine
