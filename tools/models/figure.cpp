/*
 * Writes a Figure as binary glTF by filling one tinygltf document and serialising it. All the
 * numbers go into a single buffer, and AddAccessor is the one way in: it appends the values and
 * returns the index by which the rest of the document refers to them. Joints are added before the
 * mesh, because the skin and the animation take a joint's number for its node's number. A figure
 * without joints comes out as bare positions and indices, with no material, skin or animation.
 */
#include "tools/models/figure.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

namespace tools::models {
namespace {

// Good for one Write: each step appends to document_, so a second call would add everything again.
// It holds the figure by reference, so the figure must outlive it.
class Writer {
 public:
  explicit Writer(const Figure& figure) : figure_(figure) {
    document_.buffers.emplace_back();
    document_.scenes.emplace_back();
    document_.defaultScene = 0;
  }

  Bytes Write() {
    if (!figure_.joints.empty()) {
      AddSkin();
      AddAnimation();
    }
    AddMesh();
    tinygltf::TinyGLTF writer;
    // The image has a URI and no pixels, so there is nothing for an image writer to encode.
    writer.SetImageWriter(nullptr, nullptr);
    std::ostringstream stream;
    writer.WriteGltfSceneToStream(&document_, stream, /*prettyPrint=*/false, /*writeBinary=*/true);
    return stream.str();
  }

 private:
  // Copies the values as they lie in memory, so T must be packed just as type and componentType
  // say. Nothing is padded: offsets stay multiples of 4 because all the element types but the
  // indices have such a size.
  template <typename T>
  int AddAccessor(const std::vector<T>& values, int type,
                  int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& buffer = document_.buffers.front().data;
    tinygltf::BufferView& view = document_.bufferViews.emplace_back();
    view.buffer = 0;
    // Must be read before the insert below, while the size is still the offset at which these
    // values will start.
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = document_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(document_.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return static_cast<int>(document_.accessors.size()) - 1;
  }

  // glTF demands the bounds of positions, so they are worked out here. The figure needs at least
  // one position, as front() is the starting value.
  int AddPositions() {
    glm::vec3 lowest = figure_.positions.front();
    glm::vec3 highest = lowest;
    for (const glm::vec3& position : figure_.positions) {
      lowest = glm::min(lowest, position);
      highest = glm::max(highest, position);
    }
    const int index = AddAccessor(figure_.positions, TINYGLTF_TYPE_VEC3);
    document_.accessors[index].minValues = {lowest.x, lowest.y, lowest.z};
    document_.accessors[index].maxValues = {highest.x, highest.y, highest.z};
    return index;
  }

  void AddMesh() {
    tinygltf::Primitive& primitive = document_.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddPositions();
    // The size is the number that the node on the next line will get. Behind the joints it is
    // their count; in a bare mesh it is 0.
    document_.scenes.front().nodes.push_back(static_cast<int>(document_.nodes.size()));
    tinygltf::Node& node = document_.nodes.emplace_back();
    node.mesh = 0;
    if (!figure_.joints.empty()) {
      node.skin = 0;
      primitive.material = AddMaterial();
      primitive.attributes["NORMAL"] = AddAccessor(figure_.normals, TINYGLTF_TYPE_VEC3);
      primitive.attributes["TEXCOORD_0"] = AddAccessor(figure_.uvs, TINYGLTF_TYPE_VEC2);
      primitive.attributes["WEIGHTS_0"] = AddAccessor(figure_.weights, TINYGLTF_TYPE_VEC4);
      // One byte for each joint number allows for joints 0 to 255.
      primitive.attributes["JOINTS_0"] = AddAccessor(figure_.jointsOfVertices, TINYGLTF_TYPE_VEC4,
                                                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    }
    // Last, because an odd number of them would leave what follows unaligned.
    primitive.indices =
        AddAccessor(figure_.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  }

  // The document has one image, one texture and one material, so each refers to the other by index
  // 0.
  int AddMaterial() {
    document_.images.emplace_back().uri = figure_.texture;
    document_.textures.emplace_back().source = 0;
    tinygltf::Material& material = document_.materials.emplace_back();
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
    material.alphaMode = "BLEND";
    // Shows a surface from behind too, so a part that is turned over by its bones does not vanish.
    material.doubleSided = true;
    return 0;
  }

  /// Each joint is the node of its own number.
  void AddSkin() {
    tinygltf::Skin& skin = document_.skins.emplace_back();
    std::vector<glm::mat4> inverseBinds;
    for (const Joint& joint : figure_.joints) {
      const int index = static_cast<int>(document_.nodes.size());
      // Nodes are placed relative to their parent, while a Joint holds its place in the model.
      // With a parent at (3, 0, 0), a joint at (5, 1, 0) gets the offset (2, 1, 0).
      glm::vec3 offset = joint.position;
      if (joint.parent < 0) {
        document_.scenes.front().nodes.push_back(index);
      } else {
        // Works only because a parent comes earlier in the list, so its node exists by now.
        document_.nodes[joint.parent].children.push_back(index);
        offset -= figure_.joints[joint.parent].position;
      }
      document_.nodes.emplace_back().translation = {offset.x, offset.y, offset.z};
      skin.joints.push_back(index);
      // At rest no joint is turned or scaled, so undoing its place in the model is the whole
      // inverse.
      inverseBinds.push_back(glm::translate(glm::mat4(1), -joint.position));
    }
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  void AddAnimation() {
    // The first joint sets the number of keys for all, so every joint needs as many rotations and
    // scales as it has, and at least one. With 31 keys the times run from 0 to 1 second.
    std::vector<float> seconds(figure_.joints.front().rotations.size());
    for (size_t frame = 0; frame < seconds.size(); ++frame)
      seconds[frame] = frame / kFramesPerSecond;
    const int times = AddAccessor(seconds, TINYGLTF_TYPE_SCALAR);
    // glTF demands bounds for key times as well.
    document_.accessors[times].minValues = {seconds.front()};
    document_.accessors[times].maxValues = {seconds.back()};

    tinygltf::Animation& animation = document_.animations.emplace_back();
    const auto addChannel = [&](size_t joint, const char* path, int values) {
      tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
      // Taken before the sampler is added, so it is the index of the one that follows. Each
      // channel has its own sampler, but all share the same times.
      channel.sampler = static_cast<int>(animation.samplers.size());
      channel.target_node = static_cast<int>(joint);
      channel.target_path = path;
      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = times;
      sampler.output = values;
    };
    for (size_t i = 0; i < figure_.joints.size(); ++i) {
      std::vector<glm::vec4> rotations;
      // glTF wants x, y, z, w. Naming the components keeps this independent of the order in which
      // glm stores them.
      for (const glm::quat& q : figure_.joints[i].rotations)
        rotations.emplace_back(q.x, q.y, q.z, q.w);
      addChannel(i, "rotation", AddAccessor(rotations, TINYGLTF_TYPE_VEC4));
      addChannel(i, "scale", AddAccessor(figure_.joints[i].scales, TINYGLTF_TYPE_VEC3));
    }
  }

  const Figure& figure_;
  tinygltf::Model document_;
};

}  // namespace

Bytes ToGlb(const Figure& figure) { return Writer(figure).Write(); }

}  // namespace tools::models
