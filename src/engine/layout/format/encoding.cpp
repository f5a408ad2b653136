/*
 * Converts layouts between memory and file content, either as a FlatBuffer or as JSON, chosen by
 * the file name's ending. Both ways of decoding meet in one verification, so a buffer from
 * `decode` has the structure that the generated accessors rely on.
 */
#include "engine/layout/format/encoding.h"

#include <flatbuffers/idl.h>

#include "layout_generated.h"

namespace engine::format {
namespace {

constexpr char kSchema[] =
#include "layout_schema.inc"
    ;

bool isBinary(std::string_view name) { return name.ends_with(".csb"); }

std::string bytesOf(const flatbuffers::FlatBufferBuilder& builder) {
  return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

// The parser needs the schema before it can read or write JSON. These options make the written
// text quote its field names, keep UTF-8 characters unescaped and stay on one line without
// indentation.
bool learnSchema(flatbuffers::Parser& parser) {
  parser.opts.strict_json = true;
  parser.opts.natural_utf8 = true;
  parser.opts.indent_step = -1;
  return parser.Parse(kSchema);
}

std::optional<std::string> fromJson(const std::string& text) {
  flatbuffers::Parser parser;
  if (!learnSchema(parser) || !parser.ParseJson(text.c_str())) return std::nullopt;
  return bytesOf(parser.builder_);
}

}  // namespace

std::string encode(const LayoutT& layout, std::string_view name) {
  flatbuffers::FlatBufferBuilder builder;
  FinishLayoutBuffer(builder, Layout::Pack(builder, &layout));
  if (isBinary(name)) return bytesOf(builder);

  flatbuffers::Parser parser;
  std::string text;
  // If the schema does not parse, the text stays empty.
  if (learnSchema(parser)) flatbuffers::GenerateText(parser, builder.GetBufferPointer(), &text);
  return text;
}

std::optional<std::string> decode(const std::string& content, std::string_view name) {
  std::optional<std::string> buffer = isBinary(name) ? content : fromJson(content);
  if (!buffer) return std::nullopt;
  // Checks all offsets and sizes against the buffer's length, because the accessors follow them
  // without checks.
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(buffer->data()), buffer->size());
  if (!VerifyLayoutBuffer(verifier)) return std::nullopt;
  return buffer;
}

}  // namespace engine::format
