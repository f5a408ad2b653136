/// The writing half of `ClippingNodeReader`, apart so that the layout compiler needs no engine.
#pragma once

#include <string_view>

#include "clipping_node_option_generated.h"
#include "engine/layout/format/serializer.h"

namespace tinyxml2 {
class XMLElement;
}

inline constexpr char kClippingNodeReader[] = "ClippingNodeReader";

/// What the "Type" word of a "FileData" element stands for.
ResourceType ParseResourceType(std::string_view word, bool simulator);

/// Stores an element with the attribute "AlphaThreshold" and a child
/// `<FileData Path="..." Type="..." Plist="..."/>`.
flatbuffers::Offset<ClippingNodeOption> WriteClippingNodeOption(
    const tinyxml2::XMLElement& element, engine::format::Serializer& serializer);
