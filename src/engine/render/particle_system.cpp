/*
 * Plays a burst whose whole course is settled at loading: `init` reads the emitters and
 * `addEmitter` rolls each particle's birth, life, path and spin. From then on `advance` moves only
 * the clock, and `buildQuads` works out place, size and colour afresh from the age of each living
 * particle. Nothing builds up from frame to frame, so one long step leads to the same picture as
 * several short ones.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/io/property_list.h"
#include "engine/render/pictures.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

/// All that chance decides is decided at the start; the rest follows from a particle's age.
struct Particle {
  float birth;
  float life;
  Vec2 start;
  Vec2 velocity;
  float scale;
  float angle;
  float spin;
};

// One generator with its default seed serves the whole process, so each call shifts the numbers
// that later particles get.
float randomBetween(float low, float high) {
  static std::minstd_rand generator;
  return mix(low, high, std::generate_canonical<float, 24>(generator));
}

/// White unless the value reads "#rrggbbaa".
Color4B colorOf(const Value& value) {
  const std::string text = value.asString();
  if (text.size() != sizeof "#rrggbbaa" - 1) return {};
  // "#ff800040" becomes 0xff800040, whose highest byte, 0xff, is red and whose lowest, 0x40, is
  // alpha.
  const unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
  const auto byte = [bits](int index) { return static_cast<uint8_t>(bits >> (8 * index)); };
  return {byte(3), byte(2), byte(1), byte(0)};
}

Particle randomParticle(const Value& emitter) {
  // Draws anew at each call, so life, speed and size vary independently. A variation of 0.25 gives
  // factors from 0.75 to 1.
  const auto varied = [&] { return 1 - randomBetween(0, emitter["variation"].asFloat()); };
  // One heading sets the birthplace, the flight and the first angle, so particles fly straight
  // outwards.
  const float heading = randomBetween(0, 2 * kPi);
  const Vec2 direction{std::cos(heading), std::sin(heading)};
  return {.birth = randomBetween(0, emitter["duration"].asFloat()),
          .life = emitter["life"].asFloat() * varied(),
          .start = direction * randomBetween(0, emitter["radius"].asFloat()),
          .velocity = direction * (emitter["speed"].asFloat() * varied()),
          .scale = varied(),
          .angle = heading,
          .spin = toRadians(emitter["spin"].asFloat()) * randomBetween(-1, 1)};
}

}  // namespace

struct ParticleSystem::Emitter {
  Quad quadOf(const Particle& particle, float age) const {
    const float progress = age / particle.life;
    const float width = mix(startSize, endSize, progress) * particle.scale;
    const Size size = picture->size() * (width / picture->size().width);
    // The integral of a speed that decays as exp(-drag * t): with a drag of 2 a particle covers
    // 0.43 of its velocity in the first second, and never more than half of it in all. Without
    // drag the formula would divide by zero.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float angle = particle.angle + particle.spin * age;
    Mat4 placement;
    placement.m[0] = placement.m[5] = std::cos(angle);
    placement.m[1] = std::sin(angle);
    placement.m[4] = -placement.m[1];
    placement.m[12] = particle.start.x + particle.velocity.x * coasted;
    placement.m[13] = particle.start.y + particle.velocity.y * coasted - gravity * age * age / 2;

    // Centred on the origin, so that the rotation turns the picture about its middle.
    Quad quad = Quad::of(*picture, {-size.centre(), size});
    for (Vertex& corner : quad.corners) corner.position = placement.transform(corner.position);
    quad.setColor(mix(startColor, endColor, progress));
    return quad;
  }

  // Keeps the texture alive for the quads, which hold only a plain pointer to it.
  RefPtr<SpriteFrame> picture;
  float drag;
  float gravity;
  float startSize;
  float endSize;
  Color4B startColor;
  Color4B endColor;
  std::vector<Particle> particles;
};

// Defined here, where `Emitter` is complete, as the vector of them requires.
ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(std::string_view file) {
  const Value description = loadPropertyList(file);
  for (const Value& emitter : description["emitters"].asVector()) addEmitter(emitter);
  setAdditive(description["additive"].asBool());
  schedule("particles", 0, [this](float seconds) { advance(seconds); });
  return !emitters_.empty();
}

void ParticleSystem::addEmitter(const Value& description) {
  Emitter emitter{.picture = pictures().picture(description["picture"].asString()),
                  .drag = description["drag"].asFloat(),
                  .gravity = description["gravity"].asFloat(),
                  .startSize = description["startSize"].asFloat(),
                  .endSize = description["endSize"].asFloat(),
                  .startColor = colorOf(description["startColor"]),
                  .endColor = colorOf(description["endColor"])};
  if (!emitter.picture) return;
  for (int left = std::min(description["count"].asInt(), kMostParticles); left > 0; --left) {
    const Particle& particle = emitter.particles.emplace_back(randomParticle(description));
    endTime_ = std::max(endTime_, particle.birth + particle.life);
  }
  emitters_.push_back(std::move(emitter));
}

void ParticleSystem::advance(float seconds) {
  time_ += seconds;
  quadsChanged();
  if (time_ >= endTime_) removeFromParent();
}

void ParticleSystem::buildQuads(std::vector<Quad>& quads) {
  for (const Emitter& emitter : emitters_) {
    for (const Particle& particle : emitter.particles) {
      // Negative before birth. The end is exclusive, so a particle without any life is skipped and
      // `quadOf` does not divide by zero.
      const float age = time_ - particle.birth;
      if (age >= 0 && age < particle.life) quads.push_back(emitter.quadOf(particle, age));
    }
  }
}

}  // namespace engine
