#include "platform/web/picture_notice.h"

#include "core/wire.h"
#include "elements/lookups.h"

std::optional<HeadNotice> ReadHeadNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto playerId = Read<int32_t>(data);
  const auto index = Read<int32_t>(data);
  // The path is the client's own, made of the writable folder and the picture's name, so no
  // length of it is too long: cut, it would name another file.
  const auto path = ReadSizedText(data);
  if (!playerId || !index || !path) return std::nullopt;
  return HeadNotice{*playerId, *index, *path};
}

std::optional<ImageNotice> ReadImageNotice(IMemoryStream& data, PictureKind kind) {
  if (Read<PictureKind>(data) != kind) return std::nullopt;
  const auto index = Read<int32_t>(data);
  const auto path = ReadSizedText(data);
  if (!index || !path) return std::nullopt;
  return ImageNotice{*index, *path};
}

std::optional<std::string> ReadOwnHeadPath(IMemoryStream& data) {
  const std::optional<HeadNotice> head = ReadHeadNotice(data, PictureKind::OwnHead);
  const Ref<CMyPlayerElement> self = Self();
  if (!head || !self || head->playerId != self->GetID()) return std::nullopt;
  return head->path;
}
