/// The requests of the web API that the web-answers fuzzer asks, each with the screen that waits
/// for its answer. UI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

struct WebCase {
  std::string_view name;
  /// Of the request whose answer the case is about.
  std::string_view path;
  /// Opens the screen, if there is one, and sends the request.
  void (*ask)();
};

std::span<const WebCase> WebCases();

/// Points the web API at the loopback port, sets what registering needs, empties the picture caches
/// and files the local player with that id. Before each case: an answer may change all of these.
void PrepareWebCase(uint16_t port, int32_t selfId);

}  // namespace fuzz
