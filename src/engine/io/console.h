#pragma once

namespace engine {

/// Writes one line, formatted as by printf, to the console (standard error). Any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

}  // namespace engine
