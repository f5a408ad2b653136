/*
 * Loads compiled layouts, keeps them by full path, and translates their stored values into engine
 * types. `load` answers from the kept documents where it can; otherwise it reads, decodes and
 * keeps the file, and hands `letGoOfUnused` to the director. The documents are shared, so one that
 * is let go here lives on while something else holds it.
 */
#include "engine/layout/document.h"

#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/layout/format/encoding.h"
#include "engine/scene/kept_by_rule.h"

namespace engine {

namespace {

KeptByTheRule<std::shared_ptr<const LayoutDocument>>& documentsByPath() {
  static auto* documents = new KeptByTheRule<std::shared_ptr<const LayoutDocument>>;
  return *documents;
}

}  // namespace

std::shared_ptr<const LayoutDocument> LayoutDocument::load(std::string_view file) {
  const std::string path = files::fullPath(file);
  if (path.empty()) return nullptr;

  // Keyed by the full path, so different names that lead to the same file share one document.
  if (const auto* kept = documentsByPath().find(path)) return *kept;
  // An unreadable file becomes empty content and takes the same check as a damaged one. The ending
  // of `file` decides how the content is decoded.
  std::optional<std::string> buffer = format::decode(files::read(path).value_or(""), file);
  if (!buffer) {
    reportMiss(Miss::File, file);
    return nullptr;
  }
  auto document = std::make_shared<const LayoutDocument>(std::move(*buffer));
  documentsByPath().keep(path, document);
  director().keepByTheRule(letGoOfUnused);
  return document;
}

void LayoutDocument::letGoOfUnused(unsigned long askedSince) {
  documentsByPath().letGoUnless(
      [](const std::shared_ptr<const LayoutDocument>& document) {
        // The kept pointer itself counts as one, so anything above that is a holder elsewhere.
        return document.use_count() > 1;
      },
      askedSince);
}

// Searches from the front, so the first of several animations with the same name wins.
int indexOf(const Animations* animations, std::string_view name) {
  for (unsigned index = 0; animations && index < animations->size(); ++index) {
    if (textOf(animations->Get(index)->name()) == name) return static_cast<int>(index);
  }
  return -1;
}

std::string_view textOf(const flatbuffers::String* text) {
  return text ? std::string_view(text->c_str(), text->size()) : std::string_view();
}

// Red sits in the highest byte and alpha in the lowest: 0xFF8000C0 gives 255, 128, 0 and 192.
Color4B colorOf(uint32_t rgba) {
  return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
          static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
}

uint8_t opacityOf(float fraction) { return mix(uint8_t{0}, uint8_t{255}, fraction); }

// Each length is a share of the parent plus fixed units: share 1 and -20 units in a parent 640
// wide give 620.
Size sizeOf(const format::Lengths& lengths, Size parent) {
  return {lengths.x().share() * parent.width + lengths.x().units(),
          lengths.y().share() * parent.height + lengths.y().units()};
}

}  // namespace engine
