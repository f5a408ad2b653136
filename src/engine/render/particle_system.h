#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/quad_node.h"

namespace engine {

class Value;

/// A burst of particles around the node's origin. It starts on entering the scene, and the node
/// removes itself when the last particle has gone. `create<ParticleSystem>(file)` gives null when
/// the file describes nothing that can be drawn.
///
/// The file is a property list whose array "emitters" holds dictionaries, drawn in their order:
///
///     picture               a frame's or a file's name
///     count                 how many particles
///     duration              seconds over which they are born (0: all at once)
///     life                  seconds
///     radius                how far from the origin they may be born
///     speed                 units per second, in any direction
///     drag                  how quickly the speed decays, per second
///     gravity               units per second squared, downwards
///     spin                  most degrees per second, either way
///     variation             0 to 1: how much less life, speed and size a particle may have
///     startSize, endSize    width in units
///     startColor, endColor  "#rrggbbaa"
///
/// Beside "emitters", a true "additive" makes the particles shine.
class ParticleSystem : public QuadNode {
 public:
  ParticleSystem();

  using QuadNode::init;
  bool init(std::string_view file);

 protected:
  ~ParticleSystem() override;

  void buildQuads(std::vector<Quad>& quads) override;

 private:
  struct Emitter;

  void addEmitter(const Value& description);
  void advance(float seconds);

  std::vector<Emitter> emitters_;
  float time_ = 0;
  float endTime_ = 0;
};

}  // namespace engine
