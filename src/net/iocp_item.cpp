/*
 * Carries one connection from connect to end. Initailize connects, registers with the transport
 * and reports the connect; from then on a worker calls ReceiveEvent when the socket has something
 * to tell, and CloseEvent reports the end. Writers and closers may be on other threads: closing
 * only sets a flag and shuts the socket down, and the descriptor stays open until OnFreeMem.
 */
#include "net/iocp_item.h"

#include "net/iocp.h"

bool CIocpTcpClient::Open(IChannelEvent* sink) {
  sink_.Set(sink);
  return socket_.Create();
}

// Registered before the connect is reported, so that a failed registration is a failed connect;
// served only after, so that no read comes before it.
bool CIocpTcpClient::Initailize(const Endpoint& remote) {
  if (!socket_.Connect(remote) || closing_) return false;
  localPort_ = socket_.GetLocalPort();
  const Ref<CIocp> transport = CIocp::CreateInstance();
  if (!transport->Associate(this)) return false;
  if (const Ref<IChannelEvent> sink = sink_.Get()) sink->OnConnect(this);
  started_ = true;
  // The connect is already reported, so a failure here is told through OnClose and the result
  // stays true.
  if (!transport->Watch(this)) transport->End(this);
  return true;
}

int CIocpTcpClient::Write(std::span<const uint8_t> bytes) {
  const ScopedLock lock(writeLock_);
  if (!socket_.Send(bytes)) return -1;
  bytesSent_ += bytes.size();
  return static_cast<int>(bytes.size());
}

void CIocpTcpClient::Close() {
  closing_ = true;
  socket_.Shutdown();
}

void CIocpTcpClient::Abandon() {
  sink_.Set(nullptr);
  Close();
}

bool CIocpTcpClient::ReceiveEvent() {
  const int count = closing_ ? -1 : socket_.Recv(received_);
  if (count <= 0) return count == 0;
  if (const Ref<IChannelEvent> sink = sink_.Get()) {
    sink->OnRead(this, std::span(received_).first(count));
  }
  bytesHandled_ += count;
  return true;
}

void CIocpTcpClient::CloseEvent() {
  Close();
  // Taking the sink out while reading it lets OnClose go out once at most, and not at all after
  // Abandon.
  if (const Ref<IChannelEvent> sink = sink_.Exchange(nullptr)) sink->OnClose(this);
}

void CIocpTcpClient::OnFreeMem() {
  socket_.CloseSocket();
  sink_.Set(nullptr);
  closing_ = false;
  started_ = false;
  localPort_ = 0;
  bytesSent_ = 0;
  bytesHandled_ = 0;
}
