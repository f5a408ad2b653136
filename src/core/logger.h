#pragma once

#include "core/lock.h"

enum class LogLevel { Debug = 1, Notice = 2, Warn = 3, Error = 4, Fatal = 5 };

/// Writes entries to standard output, each under its local time and level. Any thread may log;
/// entries never interleave. No line end is added.
class CLogger {
 public:
  [[gnu::format(printf, 3, 4)]] int log(LogLevel level, const char* format, ...);

 private:
  static constexpr LogLevel kThreshold = LogLevel::Debug;

  CLock lock_;
};

CLogger& GetLogger();
