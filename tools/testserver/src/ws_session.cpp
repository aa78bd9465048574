#include "ws_session.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "hostile_frames.h"
#include "socket_frames.h"
#include "text_util.h"

namespace testserver {

namespace {

std::string newSid() {
  static std::atomic<unsigned> counter{0};
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string sid = fmt::format("{:04x}", ++counter);
  while (sid.size() < 20) sid.push_back(kAlphabet[pick(random)]);
  return sid;
}

// The client's offer names the one sub-protocol the app uses; echo it, or agree on none.
std::string agreedProtocol(std::string_view offered) {
  while (!offered.empty()) {
    const auto comma = offered.find(',');
    auto item = offered.substr(0, comma);
    offered = comma == std::string_view::npos ? std::string_view{} : offered.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == "hixie-75") return std::string(item);
  }
  return {};
}

template <class Stream>
class WsSession final : public PushSocket, public std::enable_shared_from_this<WsSession<Stream>> {
 public:
  WsSession(Stream&& stream, Request request, Services& services)
      : ws_(std::move(stream)), request_(std::move(request)), services_(services) {
    const auto target = splitTarget(toStd(request_.target()));
    info_.target = std::string(request_.target());
    info_.path = target.path;
    const auto query = parseQuery(target.query);
    if (const auto it = query.find("userId"); it != query.end()) info_.userId = it->second;
    info_.protocol = agreedProtocol(toStd(request_[http::field::sec_websocket_protocol]));
    info_.sid = newSid();
    info_.tls = kIsTls<Stream>;
  }

  ~WsSession() override { services_.sockets.detach(this); }

  void start() {
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::seconds(30);
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.set_option(websocket::stream_base::decorator([protocol = info_.protocol](websocket::response_type& res) {
      res.set(http::field::server, "testserver");
      if (!protocol.empty()) res.set(http::field::sec_websocket_protocol, protocol);
    }));
    ws_.read_message_max(16 * 1024 * 1024);
    ws_.async_accept(request_, [self = this->shared_from_this()](error_code ec) { self->onAccept(ec); });
  }

  [[nodiscard]] const SocketInfo& info() const override { return info_; }

  void sendText(std::string text) override {
    net::post(ws_.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      self->noteRaceMessage(text);
      self->enqueue(Out{Out::Text, std::move(text)});
    });
  }
  void sendBinary(std::string bytes) override { post(Out{Out::Binary, std::move(bytes)}); }

  void close(CloseKind how) override {
    switch (how) {
      case CloseKind::Packet: post(Out{Out::Text, kCloseFrame}); break;
      case CloseKind::Disconnect: post(Out{Out::Text, kDisconnectFrame}); break;
      case CloseKind::WebSocket: post(Out{Out::CloseFrame, {}}); break;
      case CloseKind::Drop:
        net::post(ws_.get_executor(), [self = this->shared_from_this()] { self->drop(); });
        break;
    }
  }

 private:
  struct Out {
    enum Kind { Text, Binary, CloseFrame } kind;
    std::string data;
  };

  void post(Out out) {
    net::post(ws_.get_executor(), [self = this->shared_from_this(), out = std::move(out)]() mutable {
      self->enqueue(std::move(out));
    });
  }

  void onAccept(error_code ec) {
    if (ec) {
      services_.log(fmt::format("websocket handshake on \"{}\" failed: {}", info_.path, ec.message()));
      return;
    }
    open_ = true;
    services_.sockets.attach(this->shared_from_this());
    services_.log(fmt::format("socket open: user \"{}\" on \"{}\"", info_.userId, info_.path));
    const auto override = services_.sockets.openPacket();
    // The competitions' SockJS sockets ("/rivozadiravi/<server>/<session>/websocket") open with "o".
    const bool sockJs = info_.path.rfind("/rivozadiravi/", 0) == 0;
    const auto open = sockJs     ? std::string("o")
                      : override ? *override
                                 : openFrame(info_.sid, services_.pingInterval, services_.pingTimeout);
    if (!open.empty()) enqueue(Out{Out::Text, open});
    if (services_.scriptedPushes) schedulePushes({});
    read();
  }

  // The scenario's scripted entries (@pushes.json): each is sent once, `afterMs` after the socket
  // opened, with `on` after its client sent a command of that type, or with `onSubscribe` after
  // it subscribed to that channel (a channel socket's "subscribe" message). `path` names the sockets
  // (the casino socket's "/socket.io/" when absent); `event` and `message` make a push, `frame` a
  // competition frame; `scenario` holds an entry back unless the last "rivozadiravi2/initial"
  // answer named it. Placeholders are filled when an entry is sent. A missing file sends none; a
  // bad one or a bad entry is logged and skipped. Once an app reports its own clock, `afterMs`
  // counts on that clock. An entry with `cancelledBy` is dropped while it waits when its client
  // sends a command of that type, as a server drops a race whose bet was taken back.
  // What starts an entry: the socket's opening, a command of a type (`on`) or a subscription to a
  // channel (`onSubscribe`).
  struct Trigger {
    enum Kind { Open, Command, Subscribe } kind = Open;
    std::string value = {};
  };

  void schedulePushes(const Trigger& trigger) {
    const nlohmann::json list = readPushes();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const nlohmann::json& entry = list[i];
      const nlohmann::json afterMs = entry.is_object() ? entry.value("afterMs", nlohmann::json()) : nlohmann::json();
      const nlohmann::json on = entry.is_object() ? entry.value("on", nlohmann::json()) : nlohmann::json();
      const nlohmann::json onSubscribe =
          entry.is_object() ? entry.value("onSubscribe", nlohmann::json()) : nlohmann::json();
      if (!afterMs.is_number_unsigned() || (!on.is_null() && !on.is_string()) ||
          (!onSubscribe.is_null() && !onSubscribe.is_string())) {
        services_.log(fmt::format("@pushes.json: entry skipped: {}", entry.dump()));
        continue;
      }
      if (!samePath(entry.value("path", std::string("/socket.io/")), info_.path)) continue;
      const bool due = trigger.kind == Trigger::Command     ? on == trigger.value
                       : trigger.kind == Trigger::Subscribe ? onSubscribe == trigger.value
                                                            : on.is_null() && onSubscribe.is_null();
      if (!due) continue;
      const std::string cancelledBy = entry.value("cancelledBy", std::string());
      const std::uint64_t generation = cancels_[cancelledBy];
      if (services_.clock.active()) {
        std::weak_ptr<WsSession> weak = this->shared_from_this();
        services_.clock.schedule(afterMs.get<std::int64_t>(), [weak, i, cancelledBy, generation] {
          auto self = weak.lock();
          return self && self->stillDue(cancelledBy, generation) && self->sendPush(i);
        });
        continue;
      }
      auto timer = std::make_shared<net::steady_timer>(ws_.get_executor(),
                                                       std::chrono::milliseconds(afterMs.get<std::uint64_t>()));
      timer->async_wait([self = this->shared_from_this(), timer, i, cancelledBy, generation](error_code ec) {
        if (!ec && self->stillDue(cancelledBy, generation)) self->sendPush(i);
      });
      timers_.push_back(timer);
    }
  }

  // The file as its entries stand now: times filled at this moment.
  nlohmann::json readPushes() const {
    const auto file = services_.scenarioDir / "@pushes.json";
    std::ifstream in(file);
    if (!in) return nlohmann::json::array();
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto nowMs = services_.replies.scenarioTimeMs(services_.clock.deviceNowMs());
    auto list = nlohmann::json::parse(fillPlaceholders(text, [nowMs](std::string_view name) {
                                        return timePlaceholder(name, nowMs);
                                      }),
                                      nullptr, false);
    if (!list.is_array()) {
      services_.log(fmt::format("{}: not a list of pushes", file.string()));
      return nlohmann::json::array();
    }
    return list;
  }

  // False once a command of the entry's `cancelledBy` type came after it was scheduled.
  bool stillDue(const std::string& cancelledBy, std::uint64_t generation) {
    return cancelledBy.empty() || cancels_[cancelledBy] == generation;
  }

  // A channel race's message ("i" and "c" in the event's JSON text). A test that pushes a race's
  // "finish" itself ends that race, as a server does: the scripted stats and finish of that
  // channel still waiting are then dropped, until a "join" or "init" starts the next race there.
  void noteRaceMessage(const std::string& frame) {
    if (frame.rfind("42", 0) != 0) return;
    const nlohmann::json packet = nlohmann::json::parse(frame.substr(2), nullptr, false);
    if (!packet.is_array() || packet.size() < 2 || !packet[1].is_string()) return;
    noteRace(nlohmann::json::parse(packet[1].get<std::string>(), nullptr, false), true);
  }
  // Only a pushed finish ends a race early; a scripted one leaves the script as it is.
  void noteRace(const nlohmann::json& message, bool pushed) {
    if (!message.is_object() || !message.contains("c") || !message["c"].is_string()) return;
    const std::string intent = message.value("i", nlohmann::json()).is_string() ? message["i"].get<std::string>() : "";
    if (intent == "finish" && pushed) finishedRaces_.insert(message["c"].get<std::string>());
    if (intent == "join" || intent == "init") finishedRaces_.erase(message["c"].get<std::string>());
  }
  bool endedRace(const nlohmann::json& message) const {
    if (!message.is_object() || !message.contains("c") || !message["c"].is_string()) return false;
    const nlohmann::json intent = message.value("i", nlohmann::json());
    return (intent == "stats" || intent == "finish") && finishedRaces_.count(message["c"].get<std::string>()) > 0;
  }

  // True when a frame went out.
  bool sendPush(std::size_t index) {
    const nlohmann::json list = readPushes();
    if (index >= list.size() || !open_) return false;
    const nlohmann::json& entry = list[index];
    if (entry.contains("scenario") && entry["scenario"] != services_.competitionScenario()) return false;
    if (entry.contains("message") && endedRace(entry["message"])) return false;
    if (entry.contains("message")) noteRace(entry["message"], false);
    if (entry.contains("frame")) {
      std::string error;
      if (auto bytes = hostileCompetitionFrame(entry["frame"], services_.hostile, "scripted-push", &error)) {
        enqueue(Out{Out::Binary, std::move(*bytes)});
        return true;
      }
      services_.log(fmt::format("@pushes.json: frame skipped ({}): {}", error, entry.dump()));
      return false;
    }
    const nlohmann::json event = entry.value("event", nlohmann::json());
    if (!event.is_string() || !entry.contains("message")) {
      services_.log(fmt::format("@pushes.json: entry skipped: {}", entry.dump()));
      return false;
    }
    const std::string message = services_.hostile.rewrite(entry["message"].dump(), "push:" + event.get<std::string>(),
                                                             "scripted-push");
    enqueue(Out{Out::Text, eventFrame(event.get<std::string>(), message)});
    return true;
  }

  static bool samePath(std::string_view a, std::string_view b) {
    const auto trimmed = [](std::string_view p) { return p.size() > 1 && p.back() == '/' ? p.substr(0, p.size() - 1) : p; };
    return trimmed(a) == trimmed(b);
  }

  // A client's command "42["command",{"type":…}]" starts the entries waiting for that type; a
  // channel message "42["message","{\"i\":\"subscribe\",\"c\":…}"]" those waiting for that channel.
  void onCommand(const std::string& text) {
    if (!services_.scriptedPushes || text.rfind("42", 0) != 0) return;
    const nlohmann::json packet = nlohmann::json::parse(text.substr(2), nullptr, false);
    if (!packet.is_array() || packet.size() < 2) return;
    if (packet[0] == "message" && packet[1].is_string()) {
      const nlohmann::json inner = nlohmann::json::parse(packet[1].get<std::string>(), nullptr, false);
      if (!inner.is_object() || inner.value("i", nlohmann::json()) != "subscribe") return;
      const nlohmann::json channel = inner.value("c", nlohmann::json());
      if (channel.is_string()) schedulePushes({Trigger::Subscribe, channel.get<std::string>()});
      return;
    }
    if (packet[0] != "command" || !packet[1].is_object()) return;
    const nlohmann::json type = packet[1].value("type", nlohmann::json());
    if (!type.is_string()) return;
    ++cancels_[type.get<std::string>()];
    schedulePushes({Trigger::Command, type.get<std::string>()});
  }

  void read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](error_code ec, std::size_t) { self->onRead(ec); });
  }

  void onRead(error_code ec) {
    if (ec) {
      if (!isDisconnect(ec)) services_.log(fmt::format("socket of user \"{}\": {}", info_.userId, ec.message()));
      finish();
      return;
    }
    SocketFrame frame{info_.userId, info_.sid, ws_.got_binary(), beast::buffers_to_string(buffer_.data()),
                      Clock::now()};
    buffer_.consume(buffer_.size());
    // The client keeps the session alive with its own pings; the server only answers them.
    if (!frame.binary && !frame.data.empty() && frame.data.front() == kPing &&
        !services_.sockets.isSilent(info_.userId)) {
      enqueue(Out{Out::Text, std::string(1, kPong) + frame.data.substr(1)});
    }
    if (!frame.binary) onCommand(frame.data);
    services_.sockets.recordFrame(std::move(frame));
    read();
  }

  void enqueue(Out out) {
    if (!open_) return;
    queue_.push_back(std::move(out));
    writeNext();
  }

  void writeNext() {
    if (writing_ || queue_.empty() || !open_) return;
    writing_ = true;
    auto self = this->shared_from_this();
    const Out& out = queue_.front();
    if (out.kind == Out::CloseFrame) {
      ws_.async_close(websocket::close_code::normal, [self](error_code ec) { self->onWrite(ec); });
      return;
    }
    ws_.text(out.kind == Out::Text);
    ws_.async_write(net::buffer(out.data), [self](error_code ec, std::size_t) { self->onWrite(ec); });
  }

  void onWrite(error_code ec) {
    writing_ = false;
    if (!queue_.empty()) queue_.pop_front();
    if (ec) {
      finish();
      return;
    }
    writeNext();
  }

  void drop() {
    finish();  // first, so no one addresses a socket whose client already saw it go
    error_code ignored;
    auto& socket = beast::get_lowest_layer(ws_).socket();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  void finish() {
    if (!open_) return;
    open_ = false;
    queue_.clear();
    for (auto& timer : timers_) timer->cancel();
    timers_.clear();
    services_.sockets.detach(this);
    services_.log(fmt::format("socket closed: user \"{}\" on \"{}\"", info_.userId, info_.path));
  }

  websocket::stream<Stream> ws_;
  Request request_;
  Services& services_;
  SocketInfo info_;
  beast::flat_buffer buffer_;
  std::deque<Out> queue_;
  bool writing_ = false;
  bool open_ = false;
  std::vector<std::shared_ptr<net::steady_timer>> timers_;
  // Per command type, how many such commands came: an entry waits only while it is unchanged.
  std::map<std::string, std::uint64_t> cancels_;
  // Channels whose race a pushed "finish" ended (noteRaceMessage).
  std::set<std::string> finishedRaces_;
};

}  // namespace

template <class Stream>
void runWebSocket(Stream&& stream, Request request, Services& services) {
  std::make_shared<WsSession<Stream>>(std::move(stream), std::move(request), services)->start();
}

template void runWebSocket<PlainStream>(PlainStream&&, Request, Services&);
template void runWebSocket<TlsStream>(TlsStream&&, Request, Services&);

}  // namespace testserver
