// Loaded before SDL into the real program, it counts the frames that the window shows, in a file
// that another process reads while the program runs: the count, then the microseconds from the
// start of the process to the first frame. A frame is shown by a swap, or, where GLX offers it, by
// copies of the parts that changed, one after the other: copies closer together than half the
// shortest time between two frames are one frame's.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Swap = void (*)(void* window);
using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);
using Find = void* (*)(const char* name);

struct Figures {
  std::atomic<long> frames;
  std::atomic<long> firstFrameMicroseconds;
};

Figures* OpenFigures() {
  const char* path = std::getenv("TIVRA_FRAME_COUNT");
  const int file = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
  if (file < 0) return nullptr;
  const bool sized = ftruncate(file, sizeof(Figures)) == 0;
  void* shared = sized ? mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
  close(file);
  return shared == MAP_FAILED ? nullptr : static_cast<Figures*>(shared);
}

/// Since the process started, by the clock that the kernel counts its start with.
long MicrosecondsSinceStart() {
  std::ifstream status("/proc/self/stat");
  const std::string line{std::istreambuf_iterator<char>(status), {}};
  // The fields after the program's name, which may hold spaces, start with the third.
  const char* field = line.c_str() + line.rfind(')') + 2;
  for (int skipped = 3; skipped < 22; ++skipped) field = std::strchr(field, ' ') + 1;
  const double started = std::strtod(field, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<long>((now.tv_sec + now.tv_nsec / 1e9 - started) * 1e6);
}

void CountFrame() {
  static Figures* const figures = OpenFigures();
  if (figures && figures->frames.fetch_add(1) == 0) {
    figures->firstFrameMicroseconds = MicrosecondsSinceStart();
  }
}

CopyPart copyPart = nullptr;

void CopyPartCounted(void* display, unsigned long drawable, int x, int y, int width, int height) {
  constexpr double kSameFrameSeconds = 1.0 / 120;
  static double lastCopied = -1;
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
  };
  if (lastCopied < 0 || now() - lastCopied > kSameFrameSeconds) CountFrame();
  copyPart(display, drawable, x, y, width, height);
  lastCopied = now();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  CountFrame();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
  static const auto find = reinterpret_cast<Find>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
  void* function = find(name);
  if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
  copyPart = reinterpret_cast<CopyPart>(function);
  return reinterpret_cast<void*>(&CopyPartCounted);
}
