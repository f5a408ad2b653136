/*
 * Listens on a loopback port and answers one connection after another on a detached thread: read
 * the head, take the target from it, ask the answerer, write the reply and close. The port is
 * known before the thread starts. The answerer is the state shared with other threads, and the
 * mutex guards it.
 */
#include "tests/fuzz/answer_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace fuzz {
namespace {

constexpr size_t kLongestHead = 64 * 1024;
constexpr timeval kReadTimeout{.tv_sec = 2, .tv_usec = 0};

/// The request's head, up to its empty line; what may follow it is not needed.
std::string ReadHead(int connection) {
  std::string head;
  char buffer[4096];
  // The whole head is searched again after each read, as the empty line may be split between two.
  // A timeout or a closed connection ends the loop with what has come so far.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kLongestHead) {
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) break;
    head.append(buffer, static_cast<size_t>(count));
  }
  return head;
}

/// The second word of the request line.
std::string TargetOf(const std::string& head) {
  const size_t start = head.find(' ');
  if (start == std::string::npos) return {};
  const size_t end = head.find(' ', start + 1);
  // For "GET /a HTTP/1.1" start is 3 and end is 6, which gives the 2 characters "/a". Without a
  // second space the rest is taken.
  return head.substr(start + 1, end == std::string::npos ? end : end - start - 1);
}

void WriteAll(int connection, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    // One send may take only part of the bytes. MSG_NOSIGNAL turns a client that has gone into an
    // error instead of a SIGPIPE, which would end the process.
    const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += static_cast<size_t>(count);
  }
}

}  // namespace

AnswerServer::AnswerServer() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free one; getsockname below reads back which.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("the answer server has no port");
    std::exit(1);
  }
  port_ = ntohs(address.sin_port);
  std::thread([this, listener] { Serve(listener); }).detach();
}

void AnswerServer::SetAnswerer(Answerer answerer) {
  const std::lock_guard lock(mutex_);
  answerer_ = std::move(answerer);
}

// The answerer runs with the lock held, so it must not call SetAnswerer itself.
Answer AnswerServer::AnswerTo(const std::string& target) {
  const std::lock_guard lock(mutex_);
  return answerer_ ? answerer_(target) : Answer{.status = 404};
}

void AnswerServer::Serve(int listener) {
  while (true) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kReadTimeout, sizeof kReadTimeout);
    const Answer answer = AnswerTo(TargetOf(ReadHead(connection)));
    WriteAll(connection, "HTTP/1.1 " + std::to_string(answer.status) +
                             " Answer\r\nConnection: close\r\nContent-Length: " +
                             std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body);
    // What the client still sends, such as a form, is read and dropped, so that closing resets
    // nothing before the client has read the answer.
    shutdown(connection, SHUT_WR);
    char rest[4096];
    // Ends when the client closes, on an error, or after 2 seconds of silence, so one client
    // cannot hold up the next for good by staying quiet.
    while (recv(connection, rest, sizeof rest, 0) > 0) {
    }
    close(connection);
  }
}

}  // namespace fuzz
