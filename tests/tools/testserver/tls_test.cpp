// TLS on the main port with the build-made certificate: trusted through the generated CA only.
#include "http_client.h"
#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

class Tls : public ServerTest {};

// Each row is one verified request. The two trusted rows reach the same port by address and by
// name, and the last one leaves the CA out.
TEST_F(Tls, VerifyAgainstTheGeneratedCaOnly) {
  struct TlsCase {
    const char* name;
    std::string host;
    std::string caFile;
    CURLcode code;
  };
  const TlsCase cases[] = {
      {"by address", "127.0.0.1", ca(), CURLE_OK},
      {"by name", "localhost", ca(), CURLE_OK},
      {"without the CA", "127.0.0.1", "", CURLE_PEER_FAILED_VERIFICATION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto url = "https://" + c.host + ":" + std::to_string(server().port()) + "/config";
    const auto r = post(url, "null", c.caFile);
    // Comparing the curl code pins down the reason: the last row has to fail on the certificate
    // check, so a refused connection would not pass for it.
    EXPECT_EQ(r.code, c.code) << curl_easy_strerror(r.code);
    if (c.code == CURLE_OK) {
      EXPECT_EQ(r.status, 200);
    }
  }
  EXPECT_TRUE(Server::caFile().is_absolute());
  EXPECT_TRUE(std::filesystem::exists(Server::caFile()));
}

TEST_F(Tls, SecureSocketVerifiesTooAndPlainTextOnTheTlsPortFails) {
  WsClient secure;
  EXPECT_EQ(secure.connect({server().port(), "/socket.io/?EIO=4&transport=websocket&userId=s1", true, ca()}), "");
  const auto open = secure.next();
  // The checks below dereference this frame, so the test stops here when none arrived.
  ASSERT_TRUE(open);
  EXPECT_EQ(open->data.front(), '0');
  ASSERT_TRUE(server().waitForSocket("s1", std::chrono::seconds(10)));
  EXPECT_TRUE(server().sockets().front().tls);

  // With an empty CA file the client falls back to the system's store, so connect() has to return
  // an error text.
  WsClient untrusted;
  EXPECT_NE(untrusted.connect({server().port(), "/socket.io/?userId=s2", true, ""}), "");

  const auto plainOnTls = post("http://127.0.0.1:" + std::to_string(server().port()) + "/config");
  EXPECT_NE(plainOnTls.code, CURLE_OK);
}

}  // namespace
}  // namespace testserver::testing
