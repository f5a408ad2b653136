/*
 * Converts between property lists and value maps, leaving the parsing and the XML to libplist.
 * Reading recurses from a node into its dictionary or array and back for each item, one level
 * deeper each time; writing builds a tree of nodes the same way. Children belong to their parent
 * node, so only the root is held by an owner and freed.
 */
#include "engine/io/property_list.h"

#include <plist/plist.h>

#include <cstdlib>

#include "engine/io/files.h"

namespace engine {
namespace {

/// Lists come from the network too: deeper nesting reads as null and cannot exhaust the stack.
constexpr int kMaxDepth = 32;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;

Value toValue(plist_t node, int depth);

ValueMap toMap(plist_t dictionary, int depth) {
  ValueMap entries;
  plist_dict_iter position = nullptr;
  plist_dict_new_iter(dictionary, &position);
  for (;;) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(dictionary, position, &key, &item);
    // An item of a kind that cannot be read keeps its key, with a null value.
    if (key && item) entries[key] = toValue(item, depth + 1);
    // The key is a copy that the caller must free. The round that ends the loop may have none, and
    // freeing null does nothing.
    std::free(key);
    if (!item) break;
  }
  std::free(position);
  return entries;
}

ValueVector toVector(plist_t array, int depth) {
  // Sized up front, so an unreadable item stays as null and the others keep their positions.
  ValueVector items(plist_array_get_size(array));
  for (uint32_t i = 0; i < items.size(); ++i) {
    items[i] = toValue(plist_array_get_item(array, i), depth + 1);
  }
  return items;
}

template <typename T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
  T value{};
  get(node, &value);
  return value;
}

std::string bytes(plist_t node, const char* (*get)(plist_t, uint64_t*)) {
  uint64_t length = 0;
  const char* start = get(node, &length);
  // Copies by length, as the pointer belongs to the node and raw data may contain zero bytes.
  return start ? std::string(start, length) : std::string();
}

Value toValue(plist_t node, int depth) {
  // The root counts as depth 0, so values 32 levels below it are still read and those at 33 become
  // null.
  if (depth > kMaxDepth) return {};
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
      // The getter fills a small integer; the comparison makes it a real boolean.
      return scalar(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
      return static_cast<int64_t>(scalar(node, plist_get_uint_val));
    case PLIST_REAL:
      return scalar(node, plist_get_real_val);
    case PLIST_STRING:
      return bytes(node, plist_get_string_ptr);
    case PLIST_DATA:
      return bytes(node, plist_get_data_ptr);
    case PLIST_ARRAY:
      return toVector(node, depth);
    case PLIST_DICT:
      return toMap(node, depth);
    default:
      return {};
  }
}

plist_t toNode(const Value& value) {
  switch (value.type()) {
    case Value::Type::Boolean:
      return plist_new_bool(value.asBool() ? 1 : 0);
    case Value::Type::Integer:
      // Negative numbers wrap on the way out and back: -1 is stored as 2^64 - 1, which the cast in
      // toValue turns into -1 again.
      return plist_new_uint(static_cast<uint64_t>(value.asInt64()));
    case Value::Type::Real:
      return plist_new_real(value.asDouble());
    case Value::Type::Text:
      return plist_new_string(value.asString().c_str());
    case Value::Type::Vector: {
      plist_t array = plist_new_array();
      for (const Value& item : value.asVector()) {
        // Appending hands the new node to the array. A null has no node and is skipped, so 1,
        // null, 2 is written as two items.
        if (!item.isNull()) plist_array_append_item(array, toNode(item));
      }
      return array;
    }
    case Value::Type::Map: {
      plist_t dictionary = plist_new_dict();
      for (const auto& [key, item] : value.asMap()) {
        if (!item.isNull()) plist_dict_set_item(dictionary, key.c_str(), toNode(item));
      }
      return dictionary;
    }
    case Value::Type::Null:
      break;
  }
  return nullptr;
}

}  // namespace

ValueMap parsePropertyList(std::string_view document) {
  plist_t root = nullptr;
  plist_from_memory(document.data(), static_cast<uint32_t>(document.size()), &root);
  const OwnedNode owner(root, plist_free);
  // A document that does not parse leaves the root null, whose type is not a dictionary, so it too
  // gives the empty map.
  return plist_get_node_type(root) == PLIST_DICT ? toMap(root, 0) : ValueMap();
}

ValueMap loadPropertyList(std::string_view name) {
  const std::optional<std::string> document = files::read(name);
  return document ? parsePropertyList(*document) : ValueMap();
}

std::string formatPropertyList(const ValueMap& dictionary) {
  const OwnedNode root(toNode(dictionary), plist_free);
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  // The buffer is libplist's to free; the returned string is copied from it before this owner lets
  // go.
  const std::unique_ptr<char, decltype(&plist_to_xml_free)> owner(xml, plist_to_xml_free);
  return {xml, length};
}

}  // namespace engine
