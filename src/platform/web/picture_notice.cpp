#include "platform/web/picture_notice.h"

#include "core/wire.h"

namespace {

constexpr size_t kMaxPathLength = 127;
constexpr size_t kMaxSeatHeadPathLength = 1023;

}  // namespace

std::optional<HeadNotice> ReadHeadNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto playerId = Read<int32_t>(data);
  const auto index = Read<int32_t>(data);
  const auto path =
      ReadSizedText(data, kind == PictureKind::SeatHead ? kMaxSeatHeadPathLength : kMaxPathLength);
  if (!playerId || !index || !path) return std::nullopt;
  return HeadNotice{*playerId, *index, *path};
}

std::optional<ImageNotice> ReadImageNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto index = Read<int32_t>(data);
  const auto path = ReadSizedText(data, kMaxPathLength);
  if (!index || !path) return std::nullopt;
  return ImageNotice{*index, *path};
}
