// The open push and channel sockets by user, what their clients sent, and the socket behaviour
// tests switch at run time (silence, a replaced open packet).
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "testserver/records.h"

namespace testserver {

// One open socket as the hub drives it. Every member may be called from any thread: the
// session carries the work over to its own I/O thread.
class PushSocket {
 public:
  virtual ~PushSocket() = default;
  [[nodiscard]] virtual const SocketInfo& info() const = 0;
  virtual void sendText(std::string text) = 0;
  virtual void sendBinary(std::string bytes) = 0;
  virtual void close(CloseKind how) = 0;
};

class SocketHub {
 public:
  void attach(const std::shared_ptr<PushSocket>& socket);
  void detach(const PushSocket* socket);

  [[nodiscard]] std::vector<std::shared_ptr<PushSocket>> find(const SocketTarget& who) const;
  // Queue to every matching open socket; answer how many there were.
  std::size_t sendText(const SocketTarget& who, const std::string& text) const;
  std::size_t sendBinary(const SocketTarget& who, const std::string& bytes) const;
  std::size_t close(const SocketTarget& who, CloseKind how) const;
  [[nodiscard]] std::vector<SocketInfo> open() const;
  [[nodiscard]] bool waitForOpen(const SocketTarget& who, std::chrono::milliseconds timeout) const;
  [[nodiscard]] bool waitForConnections(const SocketTarget& who, std::size_t count,
                                        std::chrono::milliseconds timeout) const;

  void recordFrame(SocketFrame frame);
  [[nodiscard]] std::vector<SocketFrame> frames() const;
  [[nodiscard]] std::optional<SocketFrame> waitForFrame(const std::function<bool(const SocketFrame&)>& match,
                                                        std::chrono::milliseconds timeout) const;

  void setSilent(const std::string& userId, bool silent);  // empty userId: everyone
  [[nodiscard]] bool isSilent(const std::string& userId) const;
  void setOpenPacket(std::optional<std::string> frame);
  [[nodiscard]] std::optional<std::string> openPacket() const;

  // Forgets history, frames and behaviour switches; open sockets stay.
  void reset();
  // Closes every open socket without a word (server shutdown).
  void dropAll();

 private:
  [[nodiscard]] std::vector<std::shared_ptr<PushSocket>> findLocked(const SocketTarget& who) const;
  [[nodiscard]] std::size_t connectionsLocked(const SocketTarget& who) const;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::weak_ptr<PushSocket>> sockets_;
  std::vector<const PushSocket*> socketKeys_;  // parallel to sockets_, for detach
  std::vector<SocketInfo> history_;
  std::vector<SocketFrame> frames_;
  std::set<std::string> silentUsers_;
  bool everyoneSilent_ = false;
  std::optional<std::string> openPacket_;
};

}  // namespace testserver
