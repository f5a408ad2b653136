/// Compiled layouts on disk. A file whose name ends in ".csb" holds the FlatBuffer of layout.fbs;
/// any other holds the same as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::format {

struct LayoutT;

/// The content of the file `name` for this layout.
std::string encode(const LayoutT& layout, std::string_view name);

/// The verified FlatBuffer for the content of the file `name`; nothing when it is damaged.
std::optional<std::string> decode(const std::string& content, std::string_view name);

}  // namespace engine::format
