#include "socket_hub.h"

namespace testserver {

bool SocketTarget::matches(const SocketInfo& info) const {
  return (userId.empty() || info.userId == userId) && info.path.compare(0, pathPrefix.size(), pathPrefix) == 0;
}

void SocketHub::attach(const std::shared_ptr<PushSocket>& socket) {
  {
    std::lock_guard lock(mutex_);
    sockets_.push_back(socket);
    socketKeys_.push_back(socket.get());
    history_.push_back(socket->info());
  }
  changed_.notify_all();
}

void SocketHub::detach(const PushSocket* socket) {
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < socketKeys_.size(); ++i) {
      if (socketKeys_[i] == socket) {
        socketKeys_.erase(socketKeys_.begin() + static_cast<std::ptrdiff_t>(i));
        sockets_.erase(sockets_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
  changed_.notify_all();
}

std::vector<std::shared_ptr<PushSocket>> SocketHub::findLocked(const SocketTarget& who) const {
  std::vector<std::shared_ptr<PushSocket>> out;
  for (const auto& weak : sockets_) {
    if (auto socket = weak.lock(); socket && who.matches(socket->info())) out.push_back(std::move(socket));
  }
  return out;
}

std::vector<std::shared_ptr<PushSocket>> SocketHub::find(const SocketTarget& who) const {
  std::lock_guard lock(mutex_);
  return findLocked(who);
}

std::size_t SocketHub::sendText(const SocketTarget& who, const std::string& text) const {
  const auto targets = find(who);
  for (const auto& socket : targets) socket->sendText(text);
  return targets.size();
}

std::size_t SocketHub::sendBinary(const SocketTarget& who, const std::string& bytes) const {
  const auto targets = find(who);
  for (const auto& socket : targets) socket->sendBinary(bytes);
  return targets.size();
}

std::size_t SocketHub::close(const SocketTarget& who, CloseKind how) const {
  const auto targets = find(who);
  for (const auto& socket : targets) socket->close(how);
  return targets.size();
}

std::vector<SocketInfo> SocketHub::open() const {
  std::vector<SocketInfo> out;
  for (const auto& socket : find(SocketTarget{})) out.push_back(socket->info());
  return out;
}

bool SocketHub::waitForOpen(const SocketTarget& who, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return !findLocked(who).empty(); });
}

std::size_t SocketHub::connectionsLocked(const SocketTarget& who) const {
  std::size_t n = 0;
  for (const auto& info : history_) n += who.matches(info) ? 1 : 0;
  return n;
}

bool SocketHub::waitForConnections(const SocketTarget& who, std::size_t count,
                                   std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return connectionsLocked(who) >= count; });
}

void SocketHub::recordFrame(SocketFrame frame) {
  {
    std::lock_guard lock(mutex_);
    frames_.push_back(std::move(frame));
  }
  changed_.notify_all();
}

std::vector<SocketFrame> SocketHub::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

std::optional<SocketFrame> SocketHub::waitForFrame(const std::function<bool(const SocketFrame&)>& match,
                                                   std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  std::optional<SocketFrame> found;
  changed_.wait_for(lock, timeout, [&] {
    for (const auto& frame : frames_) {
      if (match(frame)) {
        found = frame;
        return true;
      }
    }
    return false;
  });
  return found;
}

void SocketHub::setSilent(const std::string& userId, bool silent) {
  std::lock_guard lock(mutex_);
  if (userId.empty()) {
    everyoneSilent_ = silent;
    if (!silent) silentUsers_.clear();
  } else if (silent) {
    silentUsers_.insert(userId);
  } else {
    silentUsers_.erase(userId);
  }
}

bool SocketHub::isSilent(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  return everyoneSilent_ || silentUsers_.count(userId) != 0;
}

void SocketHub::setOpenPacket(std::optional<std::string> frame) {
  std::lock_guard lock(mutex_);
  openPacket_ = std::move(frame);
}

std::optional<std::string> SocketHub::openPacket() const {
  std::lock_guard lock(mutex_);
  return openPacket_;
}

void SocketHub::reset() {
  std::lock_guard lock(mutex_);
  history_.clear();
  frames_.clear();
  silentUsers_.clear();
  everyoneSilent_ = false;
  openPacket_.reset();
}

void SocketHub::dropAll() {
  close(SocketTarget{}, CloseKind::Drop);
}

}  // namespace testserver
