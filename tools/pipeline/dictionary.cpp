/*
 * Wraps a libplist dictionary node, which is freed together with the nodes set in it.
 */
#include "tools/pipeline/dictionary.h"

#include <plist/plist.h>

#include <cstdlib>

namespace tools {

Dictionary::Dictionary() : node_(plist_new_dict(), plist_free) {}

void Dictionary::Set(const std::string& key, const std::string& text) {
  plist_dict_set_item(node_.get(), key.c_str(), plist_new_string(text.c_str()));
}

void Dictionary::Set(const std::string& key, uint64_t number) {
  plist_dict_set_item(node_.get(), key.c_str(), plist_new_uint(number));
}

// The parent takes over the node, so it is released here; otherwise it would be freed twice.
void Dictionary::Set(const std::string& key, Dictionary dictionary) {
  plist_dict_set_item(node_.get(), key.c_str(), dictionary.node_.release());
}

Bytes Dictionary::ToXml() const {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node_.get(), &xml, &length);
  // Frees the library's buffer after the result has copied it.
  const std::unique_ptr<char, void (*)(void*)> owner(xml, std::free);
  return {xml, length};
}

}  // namespace tools
