// Which fish come, and on which course.

#include <algorithm>
#include <numbers>

#include "hall/dealers/fish/sea.h"
#include "hall/table.h"

namespace hall {
namespace {

using fish::Buffer;

constexpr int kPercent = 100;
/// A client's fish sets out facing right, and needs this long out of sight to turn about.
constexpr float kTurningSeconds = 1.5f;
/// Fish slower than this move in strokes.
constexpr float kDrifting = 48;
constexpr float kStrokeLinger = 0.8f;

const std::vector<_PREY>& Preys() { return fish::FourSeatRules().preys; }

/// How far beyond the edge a fish is out of sight, however it sways.
float Clearance(const _PREY& prey) { return prey.size * 0.6f + 70; }

float Between(Random& random, int least, int most) {
  return static_cast<float>(random.Between(least, most));
}

}  // namespace

void Sea::Stock(Duration age) {
  Random& random = table_.random();
  const int kind = DrawKind();
  const _PREY& prey = Preys()[kind];
  const Course course = DrawCourse();
  const int manner = random.Below(kPercent);
  const bool queue = manner < prey.queue_chances;
  const bool shoal = !queue && manner < prey.queue_chances + prey.array_chances;
  const float speed = prey.speed * Between(random, 90, 115) / kPercent;

  for (int i = 0; i < (queue || shoal ? prey.team_number : 1); ++i) {
    // A shoal is a wedge: after its leader, two to each row.
    const int row = shoal ? (i + 1) / 2 : i;
    const float aside = shoal ? prey.size * (i % 2 ? 0.5f : -0.5f) * row : 0;
    const float lead = Clearance(prey) + speed * kTurningSeconds + prey.size * 1.1f * row;
    const std::vector<SeaPoint> points = course.Points(lead, aside, Clearance(prey));
    Release(kind, DrawFlag(prey),
            Route::Through(points, speed, prey.speed < kDrifting ? kStrokeLinger : 0), age);
  }
}

/// Two of the largest fish cross the sea, each within a ring of small ones.
void Sea::Parade() {
  constexpr int kEscorts = 20;
  constexpr int kKindsToChooseFrom = 4;
  constexpr float kSpeed = 75;
  constexpr float kRadius = 205;
  constexpr float kFirstLead = 420;
  constexpr float kRingSpacing = 500;

  Random& random = table_.random();
  const float middle = kSeaCorner.imag() / 2;
  Course course{{0, middle}, {kSeaCorner.real(), middle}};
  if (random.Chance(0.5)) std::swap(course.from, course.to);

  for (const float lead : {kFirstLead, kFirstLead + kRingSpacing}) {
    const auto release = [&](int kind, SeaPoint offset) {
      const auto points =
          course.Points(lead + offset.real(), offset.imag(), Clearance(Preys()[kind]));
      Release(kind, Buffer::None, Route::Through(points, kSpeed));
    };
    release(static_cast<int>(Preys().size()) - 1 - random.Below(kKindsToChooseFrom), {});
    const int escort = random.Below(kKindsToChooseFrom);
    for (int i = 0; i < kEscorts; ++i) {
      release(escort, std::polar(kRadius, 2 * std::numbers::pi_v<float> * i / kEscorts));
    }
  }
}

int Sea::DrawKind() {
  std::vector<int> lots;
  for (int kind = 0; kind < std::ssize(Preys()); ++kind) {
    const auto swimming = std::count_if(
        fish_.begin(), fish_.end(), [kind](const auto& one) { return one.second.kind == kind; });
    // A kind's number is its weight; of the giants, whose number is 1, one is enough.
    const int weight = Preys()[kind].single_number;
    if (weight > 1 || swimming == 0) lots.insert(lots.end(), weight, kind);
  }
  return table_.random().Pick(lots);
}

Buffer Sea::DrawFlag(const _PREY& prey) {
  const std::pair<Buffer, int> chances[] = {{Buffer::Lock, prey.lock_buffer},
                                            {Buffer::SmallBomb, prey.bomb_small_buffer},
                                            {Buffer::Bomb, prey.bomb_buffer}};
  const auto [flag, chance] = table_.random().Pick(chances);
  return table_.random().Below(kPercent) < chance ? flag : Buffer::None;
}

Course Sea::DrawCourse() {
  Random& random = table_.random();
  Course course;
  if (random.Chance(0.8)) {
    course.from = {0, Between(random, 130, 510)};
    course.to = {kSeaCorner.real(), Between(random, 130, 510)};
  } else {
    const float x = Between(random, 300, 836);
    course.from = {x, 0};
    course.to = {x + Between(random, -300, 300), kSeaCorner.imag()};
  }
  if (random.Chance(0.5)) std::swap(course.from, course.to);
  course.sway = Between(random, 0, 70);
  course.phase = Between(random, 0, 6);
  return course;
}

}  // namespace hall
