/*
 * Converts between UTF-8 and code points. Both directions share the table of smallest values and
 * the test for valid characters, so whatever is encoded here decodes to the same text, and bad
 * input yields the replacement character rather than an error.
 */
#include "engine/render/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr int kBitsPerTrailer = 6;
/// The smallest character that needs as many trailing bytes as the index.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

/// Takes one character, or one bad byte, off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // The leading ones count the whole sequence: 0xE2 has three, so two trailers. A stray trailing
  // byte has one, so none.
  const size_t trailers = std::countl_one(lead) - 1;
  if (trailers == 0 || trailers > 3 || trailers > text.size()) return kReplacementCharacter;

  char32_t character = lead & (0x3F >> trailers);
  for (const char trailer : text.substr(0, trailers)) {
    if ((trailer & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << kBitsPerTrailer | (trailer & 0x3F);
  }
  // Refuses overlong forms: 0xC0 0x80 gives 0, which is below 0x80.
  if (character < kSmallest[trailers] || !isCharacter(character)) return kReplacementCharacter;
  // Consumed only on success; after a failure the trailers stay in the text and are each tried as
  // a lead.
  text.remove_prefix(trailers);
  return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t character : characters) {
    if (!isCharacter(character)) character = kReplacementCharacter;
    // The search stops at 0 at the latest, since nothing is below `kSmallest[0]`. 0x20AC stops at
    // 2 and becomes E2 82 AC.
    int trailers = 3;
    while (character < kSmallest[trailers]) --trailers;
    text += static_cast<char>(kLeads[trailers] | character >> (trailers * kBitsPerTrailer));
    while (trailers-- > 0) {
      text += static_cast<char>(0x80 | (character >> (trailers * kBitsPerTrailer) & 0x3F));
    }
  }
  return text;
}

}  // namespace engine
