#include "testserver/server.h"

#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/err.h>
#include <openssl/rand.h>

#include "http_session.h"
#include "leak_check.h"
#include "listener.h"
#include "net.h"
#include "services.h"
#include "socket_frames.h"
#include "testserver/build_paths.h"

namespace testserver {

namespace {

LogFn stderrLog() {
  return [](std::string_view line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "[testserver] %.*s\n", static_cast<int>(line.size()), line.data());
  };
}

Options withDefaults(Options o) {
  if (o.scenarioDir.empty()) o.scenarioDir = build::kScenarioDir;
  if (o.contentDir.empty()) o.contentDir = build::kContentDir;
  if (o.certFile.empty()) o.certFile = build::kCertFile;
  if (o.keyFile.empty()) o.keyFile = build::kKeyFile;
  if (!o.log) o.log = stderrLog();
  return o;
}

// OpenSSL keeps an error queue and random generators per thread and does not
// free them when the thread ends, which the leak checker reports at exit.
// They are made here, before the first session, with the checker looking
// away, so it ignores exactly these and still sees any TLS object that a
// session forgets.
void primeOpensslThreadState() {
  [[maybe_unused]] LeakCheckPaused paused;
  ERR_clear_error();
  unsigned char byte = 0;
  RAND_bytes(&byte, 1);
  RAND_priv_bytes(&byte, 1);
}

}  // namespace

struct Server::Impl {
  explicit Impl(Options o)
      : options(withDefaults(std::move(o))),
        services(options.scenarioDir, options.contentDir, options.log, options.pingInterval, options.pingTimeout) {
    services.scenarioDir = options.scenarioDir;
    services.scriptedPushes = options.scriptedPushes;
    if (options.spendFaultSeed) services.spendFaults.set(options.spendFaultSeed, options.spendFaultPaths);
    if (options.hostileSeed) {
      HostileSettings hostile;
      hostile.seed = options.hostileSeed;
      hostile.only = {options.hostileOnly.begin(), options.hostileOnly.end()};
      hostile.keep = HostileTable::keepOf(options.hostileKeep);
      hostile.growKept = HostileTable::keepOf(options.hostileGrowKept);
      hostile.growRound = options.hostileGrowRound;
      services.hostile.set(std::move(hostile));
    }
  }

  Options options;
  Services services;  // outlives the I/O context: sessions reach it until they are destroyed
  std::unique_ptr<net::io_context> io;
  std::unique_ptr<ssl::context> tls;
  std::shared_ptr<Listener> tlsListener;
  std::shared_ptr<Listener> plainListener;
  std::thread thread;
  std::uint16_t port = 0;
  std::uint16_t plainPort = 0;
  mutable std::mutex lifecycle;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() { stop(); }

void Server::start() {
  std::lock_guard lock(impl_->lifecycle);
  if (impl_->thread.joinable()) return;
  auto& d = *impl_;
  try {
    d.tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    d.tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    d.tls->use_certificate_chain_file(d.options.certFile.string());
    d.tls->use_private_key_file(d.options.keyFile.string(), ssl::context::pem);
  } catch (const boost::system::system_error& e) {
    throw std::runtime_error(fmt::format("testserver: cannot load certificate {} / key {}: {}",
                                         d.options.certFile.string(), d.options.keyFile.string(), e.what()));
  }
  d.io = std::make_unique<net::io_context>(1);
  auto& services = d.services;
  auto* tls = d.tls.get();
  try {
    d.tlsListener = std::make_shared<Listener>(
        *d.io, d.options.port,
        [&services, tls](tcp::socket socket) { runTlsSession(std::move(socket), *tls, services); }, services.log);
    if (d.options.plainPort >= 0) {
      d.plainListener = std::make_shared<Listener>(
          *d.io, static_cast<std::uint16_t>(d.options.plainPort),
          [&services](tcp::socket socket) { runPlainSession(std::move(socket), services); }, services.log);
    }
  } catch (const boost::system::system_error& e) {
    d.tlsListener.reset();
    d.plainListener.reset();
    d.io.reset();
    throw std::runtime_error(fmt::format("testserver: cannot listen on 127.0.0.1: {}", e.what()));
  }
  d.port = d.tlsListener->port();
  d.plainPort = d.plainListener ? d.plainListener->port() : 0;
  services.replies.setPlaceholders({{"host", host()},
                                    {"port", std::to_string(d.port)},
                                    {"plain_port", std::to_string(d.plainPort)}});
  d.tlsListener->start();
  if (d.plainListener) d.plainListener->start();
  d.thread = std::thread([io = d.io.get()] {
    primeOpensslThreadState();
    auto guard = net::make_work_guard(*io);
    io->run();
  });
  services.log(fmt::format("listening on 127.0.0.1: TLS {} plain {}", d.port, d.plainPort));
}

void Server::stop() {
  std::lock_guard lock(impl_->lifecycle);
  auto& d = *impl_;
  if (!d.thread.joinable()) return;
  net::post(*d.io, [&d] {
    d.tlsListener->close();
    if (d.plainListener) d.plainListener->close();
    d.services.sockets.dropAll();
    // Queued behind the drops that dropAll() posted, so those run first.
    net::post(*d.io, [&d] { d.io->stop(); });
  });
  d.thread.join();
  d.tlsListener.reset();
  d.plainListener.reset();
  d.io.reset();  // destroys the sessions still waiting, which closes their connections
  d.tls.reset();
}

bool Server::running() const {
  std::lock_guard lock(impl_->lifecycle);
  return impl_->thread.joinable();
}

std::uint16_t Server::port() const { return impl_->port; }
std::uint16_t Server::plainPort() const { return impl_->plainPort; }
std::string Server::host() { return "127.0.0.1"; }

std::string Server::url(std::string_view path) const {
  return fmt::format("https://{}:{}{}", host(), impl_->port, path);
}

std::string Server::plainUrl(std::string_view path) const {
  return fmt::format("http://{}:{}{}", host(), impl_->plainPort, path);
}

std::filesystem::path Server::caFile() { return build::kCaFile; }
std::filesystem::path Server::defaultScenarioDir() { return build::kScenarioDir; }
std::filesystem::path Server::defaultContentDir() { return build::kContentDir; }

void Server::setReply(const std::string& path, const nlohmann::json& rule) {
  impl_->services.replies.setOverride(path, rule);
}
void Server::clearReply(const std::string& path) { impl_->services.replies.clearOverride(path); }
void Server::setClock(std::optional<std::int64_t> epochSeconds) { impl_->services.replies.setClock(epochSeconds); }

void Server::setContentRule(const std::string& path, const nlohmann::json& rule) {
  impl_->services.content.setRule(path, rule);
}
void Server::clearContentRule(const std::string& path) { impl_->services.content.clearRule(path); }

std::vector<RecordedRequest> Server::requests() const { return impl_->services.requests.all(); }
std::vector<RecordedRequest> Server::requests(std::string_view path) const {
  return impl_->services.requests.of(path);
}
std::optional<RecordedRequest> Server::waitForRequest(std::string_view path, std::chrono::milliseconds timeout,
                                                      std::size_t after) const {
  return impl_->services.requests.waitFor(path, timeout, after);
}
void Server::clearRequests() { impl_->services.requests.clear(); }

std::size_t Server::push(const SocketTarget& to, const std::string& event, const nlohmann::json& message) {
  return pushText(to, event, message.dump());
}
std::size_t Server::pushText(const SocketTarget& to, const std::string& event, const std::string& text) {
  return impl_->services.sockets.sendText(to, eventFrame(event, text));
}
std::size_t Server::sendRaw(const SocketTarget& to, const std::string& text) {
  return impl_->services.sockets.sendText(to, text);
}
std::size_t Server::sendBinary(const SocketTarget& to, const std::string& bytes) {
  return impl_->services.sockets.sendBinary(to, bytes);
}
std::size_t Server::closeSocket(const SocketTarget& to, CloseKind how) {
  return impl_->services.sockets.close(to, how);
}
void Server::setSilent(const std::string& userId, bool silent) { impl_->services.sockets.setSilent(userId, silent); }
void Server::setOpenPacket(std::optional<std::string> frame) {
  impl_->services.sockets.setOpenPacket(std::move(frame));
}

bool Server::waitForSocket(const SocketTarget& who, std::chrono::milliseconds timeout) const {
  return impl_->services.sockets.waitForOpen(who, timeout);
}
bool Server::waitForConnections(const SocketTarget& who, std::size_t count, std::chrono::milliseconds timeout) const {
  return impl_->services.sockets.waitForConnections(who, count, timeout);
}
std::vector<SocketInfo> Server::sockets() const { return impl_->services.sockets.open(); }
std::vector<SocketFrame> Server::socketFrames() const { return impl_->services.sockets.frames(); }
std::optional<SocketFrame> Server::waitForSocketFrame(const std::function<bool(const SocketFrame&)>& match,
                                                      std::chrono::milliseconds timeout) const {
  return impl_->services.sockets.waitForFrame(match, timeout);
}

void Server::reset() { resetAll(impl_->services); }

}  // namespace testserver
