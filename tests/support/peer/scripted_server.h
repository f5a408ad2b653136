#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/socket.h"

/// The server's end of one loopback connection, driven step by step from the test's thread.
class Peer {
 public:
  explicit Peer(int handle) : handle_(handle) {}
  Peer(Peer&& other) noexcept
      : handle_(std::exchange(other.handle_, -1)), written_(other.written_) {}
  Peer& operator=(const Peer&) = delete;
  ~Peer() { Close(); }

  void Write(std::span<const uint8_t> bytes);
  /// Writes to a client that may be gone already; false when it is.
  bool Offer(std::span<const uint8_t> bytes);
  /// Writes scripted bytes and waits until the client has handled them, or has hung up.
  void Say(const std::string& script);
  /// The same, with the client handling each byte before the next is written.
  void SayByteByByte(const std::string& script);

  /// Fewer bytes than asked for when the connection ends first.
  std::vector<uint8_t> Read(size_t count) const;
  /// Fails the test unless these scripted bytes come next.
  void Expect(const std::string& script) const;
  /// Fails the test if the client has sent more than was read, or hung up.
  void ExpectSilence() const;
  /// Fails the test unless the client hangs up without another byte.
  void ExpectEnd() const;

  void Close();
  /// Closes with a reset in place of an orderly end.
  void Reset();

 private:
  void AwaitHandled() const;

  int handle_;
  uint64_t written_ = 0;
};

/// Listens on a free loopback port.
class ScriptedServer {
 public:
  ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;
  ~ScriptedServer() { Stop(); }

  uint16_t Port() const { return port_; }
  /// The next caller; fails the test when none comes.
  Peer Accept() const;
  bool HasCaller() const;
  /// From now on the port refuses connections.
  void Stop();

 private:
  int handle_;
  uint16_t port_ = 0;
};

/// A loopback port whose queue is full, so that a connect to it waits until it gives up.
class DeafServer {
 public:
  DeafServer();

  uint16_t Port() const { return listener_.GetLocalPort(); }
  /// Whether a connect to it is under way.
  bool HasCaller() const;
  /// Waits until one is; false when none comes.
  [[nodiscard]] bool AwaitCaller() const;

 private:
  CSocketEx listener_;
  CSocketEx queued_;
};
