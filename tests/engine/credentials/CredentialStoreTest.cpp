#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/credentials/FileCredentialBackend.h"
#include "engine/credentials/MemoryCredentialBackend.h"
#include "engine/files/FileSystem.h"
#include "tests/support/AppTest.h"

using engine::BaseDir;
using engine::CredentialStatus;
using engine::credentials;
using engine::files;

namespace {

constexpr const char* kSecret = "hunter2-very-secret";

class CredentialStoreTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // No session bus: the Secret Service cannot answer, as on a headless machine.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/glimmora-test-bus", 1);
        previousSink_ = engine::log::setSink(
            [this](engine::log::Level, std::string_view m) { lines_.emplace_back(m); });
    }
    void TearDown() override {
        engine::log::setSink(std::move(previousSink_));
        AppTest::TearDown();
    }

    bool logged(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    static unsigned modeOf(const char* name) {
        struct stat info{};
        auto path = files().pathFor(name, BaseDir::Documents);
        if (!path || ::stat(path->c_str(), &info) != 0) return 0;
        return info.st_mode & 0777;
    }

    std::vector<std::string> lines_;
    engine::log::Sink previousSink_;
};

TEST_F(CredentialStoreTest, WithoutSecretServiceFallsBackToAPrivateFileAndRecordsTheChoice) {
    EXPECT_EQ(credentials().backendName(), "file");
    ASSERT_EQ(credentials().set("autologin.password", kSecret), CredentialStatus::Ok);
    EXPECT_EQ(modeOf(engine::FileCredentialBackend::kFileName), 0600u);
    EXPECT_EQ(modeOf(engine::CredentialStore::kChoiceFileName), 0600u);

    auto value = credentials().get("autologin.password");
    EXPECT_EQ(value.status, CredentialStatus::Ok);
    EXPECT_EQ(value.secret, kSecret);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Missing);

    EXPECT_EQ(credentials().remove("autologin.password"), CredentialStatus::Ok);
    EXPECT_EQ(credentials().remove("autologin.password"), CredentialStatus::Ok);
    EXPECT_EQ(credentials().get("autologin.password").status, CredentialStatus::Missing);
    for (const auto& line : lines_) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(CredentialStoreTest, ARecordedBackendThatDoesNotAnswerIsNotWrittenOver) {
    ASSERT_TRUE(files().write(engine::CredentialStore::kChoiceFileName, R"({"backend":"secret-service"})",
                              BaseDir::Documents));
    credentials().setSecretServiceTimeoutMs(300);
    EXPECT_EQ(credentials().backendName(), "secret-service");
    EXPECT_EQ(credentials().set("session.id", kSecret), CredentialStatus::Unavailable);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    EXPECT_EQ(credentials().remove("session.id"), CredentialStatus::Unavailable);
    EXPECT_TRUE(logged("did not answer"));
    EXPECT_FALSE(files().exists(engine::FileCredentialBackend::kFileName, BaseDir::Documents));
    EXPECT_EQ(files().read(engine::CredentialStore::kChoiceFileName, BaseDir::Documents),
              R"({"backend":"secret-service"})");
}

TEST_F(CredentialStoreTest, AnUndecodableCredentialFileIsKept) {
    ASSERT_TRUE(files().write(engine::FileCredentialBackend::kFileName, "{not json", BaseDir::Documents));
    EXPECT_EQ(credentials().backendName(), "file");
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    EXPECT_EQ(credentials().set("session.id", kSecret), CredentialStatus::Unavailable);
    EXPECT_EQ(files().read(engine::FileCredentialBackend::kFileName, BaseDir::Documents), "{not json");
    EXPECT_TRUE(logged("cannot be decoded"));
}

TEST_F(CredentialStoreTest, EachDataFolderHasItsOwnEntries) {
    ASSERT_EQ(credentials().set("session.id", "first"), CredentialStatus::Ok);
    auto second = dataDir() / "second";
    files().useDataDir(second);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Missing);
    ASSERT_EQ(credentials().set("session.id", "other"), CredentialStatus::Ok);
    files().useDataDir(dataDir());
    EXPECT_EQ(credentials().get("session.id").secret, "first");
}

TEST_F(CredentialStoreTest, TheMemoryBackendServesUntilReset) {
    auto& memory = credentials().useMemoryBackend();
    ASSERT_EQ(credentials().set("session.id", kSecret), CredentialStatus::Ok);
    EXPECT_EQ(memory.entries().at("session.id"), kSecret);
    EXPECT_FALSE(files().exists(engine::FileCredentialBackend::kFileName, BaseDir::Documents));
    memory.setAnswering(false);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    engine::resetApp();
    EXPECT_EQ(credentials().backendName(), "file");
}

// A session bus that runs but holds no Secret Service: the choice falls back
// to the file quickly. Run in a child process, because the bus connection
// would end the test process when the bus daemon goes away.
TEST_F(CredentialStoreTest, ALiveBusWithoutSecretServiceFallsBackToTheFile) {
    if (::access("/usr/bin/dbus-daemon", X_OK) != 0) GTEST_SKIP() << "dbus-daemon is not installed";
    int addressPipe[2];
    ASSERT_EQ(::pipe(addressPipe), 0);
    pid_t daemon = ::fork();
    ASSERT_GE(daemon, 0);
    if (daemon == 0) {
        ::dup2(addressPipe[1], 1);
        ::execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
        ::_exit(127);
    }
    ::close(addressPipe[1]);
    std::string address;
    char c;
    while (::read(addressPipe[0], &c, 1) == 1 && c != '\n') address += c;
    ::close(addressPipe[0]);
    if (address.empty()) {
        ::kill(daemon, SIGTERM);
        ::waitpid(daemon, nullptr, 0);
        GTEST_SKIP() << "dbus-daemon gave no address";
    }

    int resultPipe[2];
    pid_t child = ::pipe(resultPipe) == 0 ? ::fork() : -1;
    if (child < 0) {
        ::kill(daemon, SIGTERM);
        ::waitpid(daemon, nullptr, 0);
        FAIL() << "cannot start the probing process";
    }
    if (child == 0) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        std::string name = credentials().backendName();
        if (::write(resultPipe[1], name.data(), name.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(resultPipe[1]);
    std::string result;
    while (::read(resultPipe[0], &c, 1) == 1) result += c;
    ::close(resultPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::kill(daemon, SIGTERM);
    ::waitpid(daemon, nullptr, 0);
    EXPECT_EQ(result, "file");
}

}  // namespace
