// Bad requests, clients that leave early, shutdown with open connections, and the program itself.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>  // before Asio: its awaitable header uses std::exchange without it

#include <boost/asio.hpp>

#include "http_client.h"
#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Writes bytes on a fresh plain connection and reads until the server closes it.
std::string rawExchange(std::uint16_t port, const std::string& bytes) {
  net::io_context io;
  tcp::socket socket(io);
  socket.connect({net::ip::make_address("127.0.0.1"), port});
  net::write(socket, net::buffer(bytes));
  std::string answer;
  boost::system::error_code ec;
  char chunk[4096];
  while (!ec) answer.append(chunk, socket.read_some(net::buffer(chunk), ec));
  return answer;
}

class Robustness : public ServerTest {};

TEST_F(Robustness, AnswerGarbageWithBadRequestAndKeepServing) {
  const std::pair<const char*, const char*> cases[] = {
      {"not HTTP", "\x16\x03\x01 hello\r\n\r\n"},
      {"bad header", "POST /config HTTP/1.1\r\nHost\r\n\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(rawExchange(server().plainPort(), bytes).substr(0, 12), "HTTP/1.1 400");
  }
  EXPECT_EQ(post(server().plainUrl("/config")).status, 200);
}

TEST_F(Robustness, SurviveClientsThatLeaveBeforeTheAnswer) {
  {
    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address("127.0.0.1"), server().plainPort()});
    net::write(socket, net::buffer(std::string("POST /slow HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}")));
  }  // gone before the delayed answer is written
  ASSERT_TRUE(server().waitForRequest("slow", 10s));
  {
    WsClient client;
    ASSERT_EQ(client.connect({server().plainPort(), "/socket.io/?userId=leaver"}), "");
    ASSERT_TRUE(server().waitForSocket("leaver", 10s));
  }  // cut without a close frame
  EXPECT_EQ(post(server().plainUrl("/slow")).status, 200);
}

TEST_F(Robustness, StopClosesOpenConnectionsAndMayBeRepeated) {
  WsClient client;
  ASSERT_EQ(client.connect({server().plainPort(), "/socket.io/?userId=stay"}), "");
  ASSERT_TRUE(server().waitForSocket("stay", 10s));
  server().stop();
  EXPECT_FALSE(server().running());
  EXPECT_TRUE(client.waitClosed());
  server().stop();
  EXPECT_NE(post(server().plainUrl("/config")).code, CURLE_OK);
}

TEST(TestServerProgram, PrintsItsPortsAndServesUntilTerminated) {
  const std::string program = (testpaths::buildDir() / "tools/testserver/testserver").string();
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  std::map<std::string, std::string> printed;
  char line[4096];
  while (printed.size() < 5 && std::fgets(line, sizeof line, lines)) {
    std::string text(line);
    text.erase(text.find_last_not_of('\n') + 1);
    const auto eq = text.find('=');
    if (eq != std::string::npos) printed[text.substr(0, eq)] = text.substr(eq + 1);
  }
  ASSERT_TRUE(printed.count("port") && printed.count("plain_port") && printed.count("ca_file"));
  EXPECT_EQ(printed["ca_file"], Server::caFile().string());

  const auto config = post("https://127.0.0.1:" + printed["port"] + "/config", "null", printed["ca_file"]);
  EXPECT_EQ(parse(config.body)["cv"].value("cdn", ""), "127.0.0.1:" + printed["port"]);
  EXPECT_EQ(post("http://127.0.0.1:" + printed["plain_port"] + "/init").status, 200);

  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::fclose(lines);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace testserver::testing
