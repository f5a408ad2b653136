/// The main events that announce a picture in the cache, as the screens read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/main_event.h"

struct HeadNotice {
  int32_t playerId;
  /// A seat, or a row of a list.
  int32_t index;
  std::string path;
};

struct ImageNotice {
  int32_t index;
  std::string path;
};

/// The payloads of `MainEvent::HeadReady` and `ImageReady`. Nothing for a picture of another kind,
/// a payload that ends early, or a path of more than 1023 bytes.
std::optional<HeadNotice> ReadHeadNotice(IMemoryStream& data, PictureKind kind);
std::optional<ImageNotice> ReadImageNotice(IMemoryStream& data, PictureKind kind);
/// The path of a `PictureKind::OwnHead` notice; nothing when it is not the local player's.
std::optional<std::string> ReadOwnHeadPath(IMemoryStream& data);
