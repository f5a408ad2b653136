/*
 * Holds the stream's lock across text and newline, so lines from several threads cannot mix.
 */
#include "engine/io/console.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  flockfile(stderr);
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  funlockfile(stderr);
  va_end(arguments);
}

}  // namespace engine
