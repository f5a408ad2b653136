#include "platform/web/picture_notice.h"

#include "core/wire.h"

namespace {

constexpr size_t kMaxPathLength = 127;
constexpr size_t kMaxTableHeadPathLength = 1023;

}  // namespace

std::optional<HeadNotice> ReadHeadNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto playerId = Read<int32_t>(data);
  const auto index = Read<int32_t>(data);
  const bool atTable = kind == PictureKind::SeatHead || kind == PictureKind::ResultHead;
  const auto path = ReadSizedText(data, atTable ? kMaxTableHeadPathLength : kMaxPathLength);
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
