#include "core/logger.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "engine/io/clock.h"

namespace {

const char* WordFor(LogLevel level) {
  constexpr const char* kWords[] = {"debug", "notice", "warn", "error", "fatal"};
  return level <= LogLevel::Fatal ? kWords[static_cast<int>(level) - 1] : "";
}

}  // namespace

int CLogger::log(LogLevel level, const char* format, ...) {
  if (level < kThreshold) return 0;
  const ScopedLock lock(lock_);
  const time_t now = engine::Clock::wallSeconds();
  tm local{};
  localtime_r(&now, &local);
  std::printf("[%.4d-%.2d-%.2d %.2d:%.2d:%.2d] [%s] ", local.tm_year + 1900, local.tm_mon + 1,
              local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, WordFor(level));
  va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  std::fflush(stdout);
  return 0;
}

CLogger& GetLogger() {
  static auto* const logger = new CLogger;
  return *logger;
}
