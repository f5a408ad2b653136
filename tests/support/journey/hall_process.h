#pragma once

#include <sys/types.h>

#include <array>
#include <string>

#include "hall/hall.h"
#include "hall/server/socket.h"

/// The practice hall's program in a process of its own, keeping its world in the folder that it is
/// given. Its four ports are chosen once, so that when it starts again a client finds it on the
/// addresses it knows, as after a restart of the real hall. They stay reserved for it as long as
/// this object lives, the program running or not: no other socket of this machine is given one of
/// them meanwhile, as a free port or as the local end of a connection.
class HallProcess {
 public:
  explicit HallProcess(std::string state);
  /// Kills it if it runs.
  ~HallProcess();
  HallProcess(const HallProcess&) = delete;
  HallProcess& operator=(const HallProcess&) = delete;

  /// Starts the program and returns once it says that it listens; throws, with what it said, when
  /// it ends or keeps silent instead.
  void Start();
  /// SIGKILL, which no process can catch, and returns once it has ended.
  void Kill();

  const hall::Ports& ports() const { return ports_; }

 private:
  std::string state_;
  /// Bound without answering, beside which the program binds the ports again and listens.
  std::array<hall::Socket, 4> reserved_;
  hall::Ports ports_;
  pid_t process_ = -1;
};
