#include "tests/support/temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/io/files.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define TIVRA_SANITIZER_DEATH_CALLBACK 1
#endif
#endif

namespace {

/// More folders than any test holds at once; one more is still removed by its destructor.
constexpr size_t kRemembered = 64;
constexpr size_t kPathBytes = 256;

/// The folders of this process, where a signal handler can read them without allocating.
struct Slot {
  std::atomic<bool> used{false};
  pid_t owner = 0;
  std::array<char, kPathBytes> path{};
};
std::array<Slot, kRemembered> g_slots;
std::mutex g_claiming;

// Removes what `folder` holds and then the folder, with system calls alone, so that a signal
// handler may call it.
bool RemoveTree(int parent, const char* name) {
  const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder >= 0) {
    // A test may have taken the right to write it away.
    fchmod(folder, S_IRWXU);
    struct Entry {
      uint64_t inode;
      int64_t offset;
      unsigned short length;
      unsigned char type;
      char name[1];
    };
    alignas(8) char entries[4096];
    // Removing entries changes the listing, so it is read again until a pass removes nothing.
    for (bool removed = true; removed;) {
      removed = false;
      lseek(folder, 0, SEEK_SET);
      for (long bytes; (bytes = syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0;) {
        for (long at = 0; at < bytes;) {
          const auto* entry = reinterpret_cast<const Entry*>(entries + at);
          at += entry->length;
          if (std::strcmp(entry->name, ".") == 0 || std::strcmp(entry->name, "..") == 0) continue;
          if (entry->type != DT_DIR && unlinkat(folder, entry->name, 0) == 0) {
            removed = true;
          } else if (entry->type == DT_DIR || errno == EISDIR) {
            removed = RemoveTree(folder, entry->name) || removed;
          }
        }
      }
    }
    close(folder);
  }
  return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

/// Removes every folder that this process made and still holds.
void RemoveAll() {
  const pid_t self = getpid();
  for (Slot& slot : g_slots) {
    if (!slot.used.load() || slot.owner != self) continue;
    RemoveTree(AT_FDCWD, slot.path.data());
    slot.used.store(false);
  }
}

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGILL,  SIGABRT,
                                  SIGBUS, SIGFPE, SIGSEGV, SIGTERM, SIGXCPU};
std::array<struct sigaction, NSIG> g_before{};

void OnEndingSignal(int signal, siginfo_t* info, void* context) {
  const int error = errno;
  RemoveAll();
  errno = error;
  // Whoever handled the signal before (a sanitizer, a death test) handles it as it would have.
  const struct sigaction& before = g_before[signal];
  if ((before.sa_flags & SA_SIGINFO) && before.sa_sigaction) {
    before.sa_sigaction(signal, info, context);
    return;
  }
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler) {
    before.sa_handler(signal);
    return;
  }
  sigaction(signal, &before, nullptr);
  raise(signal);
}

void WatchTheEnd() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit(RemoveAll);
#ifdef TIVRA_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(RemoveAll);
#endif
    for (const int signal : kEndingSignals) {
      struct sigaction action {};
      action.sa_sigaction = OnEndingSignal;
      action.sa_flags = SA_SIGINFO | SA_ONSTACK;
      sigemptyset(&action.sa_mask);
      sigaction(signal, nullptr, &g_before[signal]);
      // A signal that the process ignores does not end it.
      if (g_before[signal].sa_handler == SIG_IGN) continue;
      sigaction(signal, &action, nullptr);
    }
  });
}

void Remember(const std::string& path) {
  if (path.size() >= kPathBytes) return;
  WatchTheEnd();
  const std::lock_guard lock(g_claiming);
  for (Slot& slot : g_slots) {
    if (slot.used.load()) continue;
    std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
    slot.owner = getpid();
    slot.used.store(true);
    return;
  }
}

void Forget(const std::string& path) {
  const std::lock_guard lock(g_claiming);
  for (Slot& slot : g_slots) {
    if (slot.used.load() && slot.owner == getpid() && path == slot.path.data()) {
      slot.used.store(false);
    }
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path_((std::filesystem::temp_directory_path() / "tivra-XXXXXX").string()) {
  EXPECT_NE(mkdtemp(path_.data()), nullptr) << "cannot make " << path_;
  Remember(path_);
}

TemporaryFolder::~TemporaryFolder() {
  Forget(path_);
  RemoveTree(AT_FDCWD, path_.c_str());
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& content) const {
  std::string path = path_ + "/" + name;
  EXPECT_TRUE(engine::files::write(path, content)) << "cannot write " << path;
  return path;
}
