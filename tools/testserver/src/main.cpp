// The test game server as a program, for running the app against it by hand or from scripts.
// Prints machine-readable "key=value" lines once it listens, then serves until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "testserver/server.h"

namespace {

constexpr const char* kUsage =
    "usage: testserver [--port N] [--plain-port N] [--scenario DIR] [--content DIR] [--hostile SEED]\n"
    "                  [--hostile-only PATH,PATH,...] [--hostile-keep PATH@N,...] [--hostile-grow ROUND]\n"
    "                  [--hostile-grow-kept PATH@N,...]\n"
    "  --port N        TLS port on 127.0.0.1; 0 picks a free one (default 0)\n"
    "  --plain-port N  plain-HTTP port; 0 picks a free one, -1 opens none (default 0)\n"
    "  --scenario DIR  folder of service replies (default: the source tree's default scenario)\n"
    "  --content DIR   folder of content files (default: the build's content folder)\n"
    "  --hostile SEED  rewrite replies and pushes by the hostile table of SEED\n"
    "  --spend-faults FILE  fault the first reply of each spending path listed in FILE (one a line)\n"
    "                  and log a repeat of the same spend\n"
    "  --spend-seed N  the seed that picks each spend's fault (default 1)\n"
    "  --hostile-only LIST  with --hostile: only these service paths (comma-separated; \"push\":\n"
    "                  the pushes sent through the control endpoint)\n"
    "  --hostile-keep LIST  with --hostile: the first N replies of each PATH@N (PATH: all; push:EVENT\n"
    "                  for pushes) go out as they came\n"
    "  --hostile-grow ROUND  with --hostile: 1, 2 or 3 grows every list of that third of the lists'\n"
    "                  places to 10,000 entries (default 0: by chance)\n"
    "  --hostile-grow-kept LIST  with --hostile-grow: the kept replies of each PATH@N after its first N\n"
    "                  still grow their lists, behind the values they came with\n"
    "Once listening it prints port=, plain_port=, ca_file=, scenario= and content= lines.\n";

// Accepts a whole decimal number from -1 to 65535 and ends the program with status 2 on anything
// else. strtol leaves `end` at the first character it did not use, so "80x" stops at the x and
// fails, and an empty text leaves `end` at its start. A number too long for a long comes back as
// the type's limit and fails the range test.
int toInt(std::string_view option, const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < -1 || value > 65535) {
    std::fprintf(stderr, "testserver: %.*s needs a port number, got \"%s\"\n", static_cast<int>(option.size()),
                 option.data(), text);
    std::exit(2);
  }
  return static_cast<int>(value);
}

}  // namespace

// Returns 2 for a bad command line, 1 when the server fails to start, and 0 after --help or a stop
// signal. Options apply from left to right: a repeated --port keeps its last value, while repeated
// path lists add up.
int main(int argc, char** argv) {
  testserver::Options options;
  options.scriptedPushes = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // From here on each option needs a value, so one that stands last is refused, whether its name
    // is known or not.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "testserver: unknown or incomplete option \"%s\"\n%s", argv[i], kUsage);
      return 2;
    }
    // Steps past the value whatever it looks like: in "--port --help" the second word is the
    // port's text and toInt() refuses it.
    const char* value = argv[++i];
    if (arg == "--port") {
      const int port = toInt(arg, value);
      // toInt() lets -1 through for --plain-port; here it becomes 0, since the TLS port is
      // unsigned.
      options.port = static_cast<std::uint16_t>(port < 0 ? 0 : port);
    } else if (arg == "--plain-port") {
      options.plainPort = toInt(arg, value);
    } else if (arg == "--scenario") {
      // Resolved against the working directory at once, so the scenario= line shows a full path.
      options.scenarioDir = std::filesystem::absolute(value);
    } else if (arg == "--content") {
      options.contentDir = std::filesystem::absolute(value);
    } else if (arg == "--hostile") {
      options.hostileSeed = static_cast<std::uint64_t>(std::strtoull(value, nullptr, 10));
    } else if (arg == "--spend-faults") {
      std::ifstream file(value);
      if (!file) {
        std::fprintf(stderr, "testserver: cannot read the spending paths of \"%s\"\n", value);
        return 2;
      }
      for (std::string line; std::getline(file, line);) {
        if (!line.empty()) options.spendFaultPaths.push_back(line);
      }
      // Sets the default seed only when none is there yet, so --spend-seed may come before or
      // after this option.
      if (!options.spendFaultSeed) options.spendFaultSeed = 1;
    } else if (arg == "--spend-seed") {
      options.spendFaultSeed = static_cast<std::uint64_t>(std::strtoull(value, nullptr, 10));
    } else if (arg == "--hostile-only" || arg == "--hostile-keep" || arg == "--hostile-grow-kept") {
      // A reference to one of three lists in the options, so the loop below serves them all and
      // appends in place.
      auto& items = arg == "--hostile-only"   ? options.hostileOnly
                    : arg == "--hostile-keep" ? options.hostileKeep
                                              : options.hostileGrowKept;
      std::string_view list = value;
      // Cuts the list at its commas and skips empty items: "a,,b" gives "a" and "b". Without a
      // further comma, substr() takes the whole rest and the loop ends.
      while (!list.empty()) {
        const auto comma = list.find(',');
        const auto item = list.substr(0, comma);
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
    } else if (arg == "--hostile-grow") {
      options.hostileGrowRound = static_cast<int>(std::strtol(value, nullptr, 10));
      if (options.hostileGrowRound < 0 || options.hostileGrowRound > 3) {
        std::fprintf(stderr, "testserver: --hostile-grow takes 0, 1, 2 or 3, got \"%s\"\n", value);
        return 2;
      }
    } else {
      // The index already points at the value, so the option's name is one back.
      std::fprintf(stderr, "testserver: unknown option \"%s\"\n%s", argv[i - 1], kUsage);
      return 2;
    }
  }

  // Block the stop signals before the I/O thread exists, so only sigwait() below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Without this, a write to a connection or pipe whose reader has gone could end the whole
  // process instead of returning an error.
  std::signal(SIGPIPE, SIG_IGN);

  // A seed without any spending path has nothing to act on and is dropped, also when the listed
  // file held only empty lines.
  if (options.spendFaultPaths.empty()) options.spendFaultSeed.reset();
  // The two folders worked out here serve the printed lines; the options passed to the server keep
  // an empty folder where none was given.
  const auto scenario = options.scenarioDir.empty() ? testserver::Server::defaultScenarioDir() : options.scenarioDir;
  const auto content = options.contentDir.empty() ? testserver::Server::defaultContentDir() : options.contentDir;
  testserver::Server server(options);
  try {
    server.start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("port=%u\nplain_port=%u\nca_file=%s\nscenario=%s\ncontent=%s\n", server.port(), server.plainPort(),
              testserver::Server::caFile().c_str(), scenario.c_str(), content.c_str());
  // Output to a pipe is usually held in a buffer, and the next call blocks until a stop signal, so
  // a script waiting for the ports would otherwise see nothing.
  std::fflush(stdout);

  int received = 0;
  // A stop signal that arrived during start-up is still pending, because it was blocked, and is
  // taken here at once.
  sigwait(&stopSignals, &received);
  server.stop();
  return 0;
}
