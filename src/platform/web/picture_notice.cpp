#include "platform/web/picture_notice.h"

#include "core/wire.h"
#include "elements/lookups.h"

// The path is the client's own: the data folder, then a picture's name of up to 127 bytes. Cut,
// it would name another file, so its limit is a long text's, far above what it reaches.

std::optional<HeadNotice> ReadHeadNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto playerId = Read<int32_t>(data);
  const auto index = Read<int32_t>(data);
  const auto path = ReadSizedText(data, kLongTextLimit);
  if (!playerId || !index || !path) return std::nullopt;
  return HeadNotice{*playerId, *index, *path};
}

std::optional<ImageNotice> ReadImageNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto index = Read<int32_t>(data);
  const auto path = ReadSizedText(data, kLongTextLimit);
  if (!index || !path) return std::nullopt;
  return ImageNotice{*index, *path};
}

std::optional<std::string> ReadOwnHeadPath(IMemoryStream& data) {
  const std::optional<HeadNotice> head = ReadHeadNotice(data, PictureKind::OwnHead);
  const Ref<CMyPlayerElement> self = Self();
  if (!head || !self || head->playerId != self->GetID()) return std::nullopt;
  return head->path;
}
