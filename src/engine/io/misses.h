#pragma once

#include <functional>
#include <string_view>

/// The client skips quietly whatever it cannot find, so every lookup by name that fails is
/// reported here, where a test can fail on it. Any thread may report.
namespace engine {

enum class Miss { File, Frame, Action, Widget, LanguageKey };

/// "file", "frame", "action", "widget" or "language key".
const char* toString(Miss kind);

/// Runs on the reporting thread, one call at a time.
using MissObserver = std::function<void(Miss kind, std::string_view name)>;

/// Replaces the observer; null removes it.
void setMissObserver(MissObserver observer);

void reportMiss(Miss kind, std::string_view name);

}  // namespace engine
