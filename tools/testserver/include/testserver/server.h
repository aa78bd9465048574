// The test game server as a library: run it inside a test on loopback, script it, watch it.
//
// All members are safe to call from any thread; the server runs its own I/O thread between
// start() and stop().
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "testserver/records.h"

namespace testserver {

struct Options {
  std::filesystem::path scenarioDir;  // empty: the default scenario of the source tree
  std::filesystem::path contentDir;   // empty: the content folder of the build
  std::uint16_t port = 0;             // TLS port; 0 picks a free one
  int plainPort = 0;                  // plain-HTTP port; 0 picks a free one, -1 opens none
  std::filesystem::path certFile;     // empty: the certificate made by the build
  std::filesystem::path keyFile;      // empty: the key made by the build
  int pingInterval = 25000;           // announced in the open packet, milliseconds
  int pingTimeout = 20000;            // announced in the open packet, milliseconds
  // Send the scenario's @pushes.json to each casino socket after it connects (the program
  // does; tests ask for it, so no other socket test gets them).
  bool scriptedPushes = false;
  // Rewrite replies and pushes by the hostile table of this seed (also `/__control/hostile`).
  std::optional<std::uint64_t> hostileSeed;
  // Fault the first reply of each of these spending paths (a 504, 3 s late or dropped, by the
  // seed) and log a repeat of the same spend (also `/__control/spend-faults`).
  std::optional<std::uint64_t> spendFaultSeed;
  std::vector<std::string> spendFaultPaths;
  // With the seed: only these service paths (and "push": control pushes) are rewritten.
  std::vector<std::string> hostileOnly;
  // With the seed: "PATH@N" keeps the first N replies of PATH (or "push:EVENT") as they came,
  // "PATH" every one: the road to a replay's screens.
  std::vector<std::string> hostileKeep;
  // With the seed and a grow round: "PATH@N", the kept replies of PATH after its first N still grow
  // their lists (the replies a script waits for inside its feature).
  std::vector<std::string> hostileGrowKept;
  // With the seed: 1, 2 or 3 grows every list of that third of list places; 0 grows by chance.
  int hostileGrowRound = 0;
  std::function<void(std::string_view)> log;  // empty: lines go to stderr
};

class Server {
 public:
  explicit Server(Options options = {});
  ~Server();  // stops when running
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds both ports on 127.0.0.1 and starts the I/O thread; throws std::runtime_error on failure.
  void start();
  // Closes every connection and joins the I/O thread. Safe to call twice.
  void stop();
  [[nodiscard]] bool running() const;

  [[nodiscard]] std::uint16_t port() const;       // TLS port
  [[nodiscard]] std::uint16_t plainPort() const;  // 0 when no plain port is open
  [[nodiscard]] static std::string host();        // "127.0.0.1"
  // "https://127.0.0.1:<port>" + path, and the plain-HTTP twin.
  [[nodiscard]] std::string url(std::string_view path = "/") const;
  [[nodiscard]] std::string plainUrl(std::string_view path = "/") const;

  // Files made or kept by the build.
  [[nodiscard]] static std::filesystem::path caFile();
  [[nodiscard]] static std::filesystem::path defaultScenarioDir();
  [[nodiscard]] static std::filesystem::path defaultContentDir();

  // --- service replies (POST) --------------------------------------------------------------------
  // Replaces the reply of a service path; the rule has the scenario-file format (README.md).
  void setReply(const std::string& path, const nlohmann::json& rule);
  // Back to the scenario file (or the default reply).
  void clearReply(const std::string& path);
  // The time "${now}" stands for in replies, in seconds since 1970 (a reply at any hour);
  // nullopt, and reset(), go back to the system clock.
  void setClock(std::optional<std::int64_t> epochSeconds);

  // --- content (GET/HEAD) --------------------------------------------------------------------------
  // A rule for a content path: {"http", "location", "drop", "delayMs", "times", "body"|"text"}.
  void setContentRule(const std::string& path, const nlohmann::json& rule);
  void clearContentRule(const std::string& path);

  // --- recorded HTTP requests ---------------------------------------------------------------------
  [[nodiscard]] std::vector<RecordedRequest> requests() const;
  // Only those of one path; leading and trailing slashes do not matter ("config" == "/config").
  [[nodiscard]] std::vector<RecordedRequest> requests(std::string_view path) const;
  // Waits for the request of that path numbered `after` in arrival order (0: the first recorded).
  [[nodiscard]] std::optional<RecordedRequest> waitForRequest(
      std::string_view path, std::chrono::milliseconds timeout, std::size_t after = 0) const;
  void clearRequests();

  // --- push sockets --------------------------------------------------------------------------------
  // Each returns how many open sockets the frame was queued to.
  // `42["<event>","<message as JSON text>"]`
  std::size_t push(const SocketTarget& to, const std::string& event, const nlohmann::json& message);
  // Same frame with the message text given as is (it need not be JSON).
  std::size_t pushText(const SocketTarget& to, const std::string& event, const std::string& text);
  std::size_t sendRaw(const SocketTarget& to, const std::string& text);
  std::size_t sendBinary(const SocketTarget& to, const std::string& bytes);
  std::size_t closeSocket(const SocketTarget& to, CloseKind how);
  // A silent user's sockets, present and future, stop answering pings. Empty userId: everyone.
  void setSilent(const std::string& userId, bool silent);
  // The frame sent to every new socket instead of the open packet; "" sends none; nullopt restores it.
  void setOpenPacket(std::optional<std::string> frame);

  [[nodiscard]] bool waitForSocket(const SocketTarget& who, std::chrono::milliseconds timeout) const;
  // True once at least `count` matching sockets have connected since start or reset().
  [[nodiscard]] bool waitForConnections(const SocketTarget& who, std::size_t count,
                                        std::chrono::milliseconds timeout) const;
  [[nodiscard]] std::vector<SocketInfo> sockets() const;  // open now
  [[nodiscard]] std::vector<SocketFrame> socketFrames() const;
  [[nodiscard]] std::optional<SocketFrame> waitForSocketFrame(
      const std::function<bool(const SocketFrame&)>& match, std::chrono::milliseconds timeout) const;

  // Forgets replies and rules set at run time, sequence positions, records, silence and the
  // open-packet override. Open sockets stay open.
  void reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
