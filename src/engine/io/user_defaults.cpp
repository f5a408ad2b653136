/*
 * Keeps two dictionaries of values, plain settings and protected secrets, each in memory and in a
 * file of its own in the writable folder. The free functions at the end hand over to one of the
 * two stores. A read or a change first makes sure that the entries belong to the current writable
 * folder; a change then formats the whole dictionary and rewrites its file. One mutex per store
 * covers all of this, file access included, so saves happen in the order of the changes.
 */
#include "engine/io/user_defaults.h"

#include <mutex>

#include "engine/io/console.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"
#include "engine/io/protected_file.h"

namespace engine::user_defaults {
namespace {

/// A dictionary mirrored in one file of the writable folder.
class Store {
 public:
  enum class Kind { Plain, Protected };

  Store(const char* fileName, Kind kind) : fileName_(fileName), kind_(kind) {}

  Value get(std::string_view key, const Value& fallback) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? fallback : entry->second;
  }

  void set(std::string_view key, Value value) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    entries_.insert_or_assign(std::string(key), std::move(value));
    if (folder_.empty()) return;
    const std::string path = folder_ + fileName_;
    std::string document = formatPropertyList(entries_);
    // The same settings again, as at every sign-in, leave the file as it is.
    if (document == written_) return;
    const bool saved =
        kind_ == Kind::Plain ? files::write(path, document) : writeProtectedFile(path, document);
    // Remembered only on success, so that after a failed save the next call tries again even with
    // the same value.
    if (saved) {
      written_ = std::move(document);
    } else {
      log("Cannot save %s", path.c_str());
    }
  }

 private:
  // Call with the lock held. When the folder changes, the entries in memory are dropped, not
  // merged, and the new folder's file, if there is one, takes their place. `written_` is left
  // empty, so the next `set` saves even if it changes nothing.
  void followWritablePath() {
    const std::string folder = files::writablePath();
    if (folder == folder_) return;
    folder_ = folder;
    entries_.clear();
    written_.clear();
    const std::string path = folder_ + fileName_;
    if (!files::exists(path)) return;
    const auto document = kind_ == Kind::Plain ? files::read(path) : readProtectedFile(path);
    if (document) entries_ = parsePropertyList(*document);
  }

  const char* const fileName_;
  const Kind kind_;
  std::mutex mutex_;
  std::string folder_;
  ValueMap entries_;
  /// What the file holds, as this store last wrote it.
  std::string written_;
};

Store& settings() {
  static auto* const store = new Store("user_defaults.plist", Store::Kind::Plain);
  return *store;
}

Store& secrets() {
  static auto* const store = new Store("secrets.bin", Store::Kind::Protected);
  return *store;
}

}  // namespace

bool getBool(std::string_view key, bool fallback) { return settings().get(key, fallback).asBool(); }

// The fallback serves only a missing key. A stored value of another type is converted instead: the
// text "abc" reads as 0 here, whatever the fallback.
int getInt(std::string_view key, int fallback) { return settings().get(key, fallback).asInt(); }

std::string getString(std::string_view key, std::string_view fallback) {
  return settings().get(key, fallback).asString();
}

void set(std::string_view key, Value value) { settings().set(key, std::move(value)); }

std::string getSecret(std::string_view key) { return secrets().get(key, {}).asString(); }

void setSecret(std::string_view key, std::string_view secret) { secrets().set(key, secret); }

}  // namespace engine::user_defaults
