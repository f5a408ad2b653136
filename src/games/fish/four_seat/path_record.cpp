/*
 * Decodes one wire record into a timed path: first the header, then points until the stream no
 * longer yields a whole one. The stream keeps the reading position, so the header has to be taken
 * off before the loop.
 */
#include "games/fish/four_seat/path_record.h"

#include "core/wire.h"
#include "games/fish/table/seating.h"

namespace fish {
namespace {

constexpr float kTicksPerSecond = 100;

struct Header {
  // Nothing reads the two unused fields, but they take up their bytes on the wire; without them
  // elapsed and the points would be read from the wrong offsets.
  uint32_t unusedBefore;
  float elapsed;
  uint64_t unusedAfter;
};

struct Point {
  int16_t x;
  int16_t y;
  uint16_t travelTicks;
  uint16_t lingerTicks;
};

}  // namespace

std::optional<PathRecord> ReadPathRecord(std::span<const uint8_t> bytes, bool turned) {
  const Ref<IMemoryStream> data = MakeBody(bytes);
  const std::optional<Header> header = data ? Read<Header>(*data) : std::nullopt;
  if (!header) return std::nullopt;

  // The header's bytes are counted too, so this is a capacity to reserve and not the number of
  // points.
  MyPointArray* points = MyPointArray::create(static_cast<int>(bytes.size() / kWireSize<Point>));
  while (const std::optional<Point> point = Read<Point>(*data)) {
    const engine::Vec2 sent(point->x, point->y);
    const engine::Vec2 seen = turned ? Turned(sent) : sent;
    // Ticks are hundredths of a second, and the float divisor keeps the fraction: 250 ticks become
    // 2.5.
    points->addControlPoint({.position = {seen.x, seen.y, 0},
                             .travel = point->travelTicks / kTicksPerSecond,
                             .linger = point->lingerTicks / kTicksPerSecond});
  }
  if (points->count() == 0) return std::nullopt;
  // The comparison also turns away what is not a number.
  return PathRecord{header->elapsed > 0 ? header->elapsed : 0, points};
}

}  // namespace fish
