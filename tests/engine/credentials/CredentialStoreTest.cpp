/*
 * Checks the credential store through its public calls: which backend it picks, what it reports
 * when that backend cannot answer, and that it leaves existing files alone in those cases. The
 * fixture aims the session bus at a path that does not exist and gathers log lines, so tests that
 * use the store directly end in the file backend unless a recorded choice or the memory backend
 * decides otherwise. The tests that need a live bus start a private daemon, run the store in a
 * forked child, and compare the text it sends back through a pipe.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/credentials/FileCredentialBackend.h"
#include "engine/credentials/MemoryCredentialBackend.h"
#include "engine/credentials/SecretServiceBackend.h"
#include "engine/files/FileSystem.h"
#include "tests/support/AppTest.h"

using engine::BaseDir;
using engine::CredentialStatus;
using engine::credentials;
using engine::files;

namespace {

// Distinctive enough that finding it in a log line means a leak, not a chance match.
constexpr const char* kSecret = "hunter2-very-secret";

class CredentialStoreTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // No session bus: the Secret Service cannot answer, as on a headless machine.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/glimmora-test-bus", 1);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // object is destroyed; a later log call would otherwise write into a dead vector.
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
    // Yields the permission bits alone: a regular file with st_mode 0100600 gives 0600. A missing
    // file or failed stat gives 0, which also fails a comparison with 0600.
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
    // The entry is already gone here, so this pins down that removing an absent entry counts as
    // success.
    EXPECT_EQ(credentials().remove("autologin.password"), CredentialStatus::Ok);
    EXPECT_EQ(credentials().get("autologin.password").status, CredentialStatus::Missing);
    for (const auto& line : lines_) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(CredentialStoreTest, ARecordedBackendThatDoesNotAnswerIsNotWrittenOver) {
    // Stands in for a choice recorded by an earlier run, so it must be on disk before the store is
    // first asked for its backend.
    ASSERT_TRUE(files().write(engine::CredentialStore::kChoiceFileName, R"({"backend":"secret-service"})",
                              BaseDir::Documents));
    credentials().setSecretServiceTimeoutMs(300);
    EXPECT_EQ(credentials().backendName(), "secret-service");
    // Unavailable, not Missing, is the expected answer: a caller has to be able to tell "there is
    // no such entry" from "it cannot be known now".
    EXPECT_EQ(credentials().set("session.id", kSecret), CredentialStatus::Unavailable);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    EXPECT_EQ(credentials().remove("session.id"), CredentialStatus::Unavailable);
    EXPECT_TRUE(logged("did not answer"));
    // Falling back here would split the entries between two backends, so neither a credential file
    // nor a changed choice may appear.
    EXPECT_FALSE(files().exists(engine::FileCredentialBackend::kFileName, BaseDir::Documents));
    EXPECT_EQ(files().read(engine::CredentialStore::kChoiceFileName, BaseDir::Documents),
              R"({"backend":"secret-service"})");
}

TEST_F(CredentialStoreTest, AnUndecodableCredentialFileIsKept) {
    ASSERT_TRUE(files().write(engine::FileCredentialBackend::kFileName, "{not json", BaseDir::Documents));
    EXPECT_EQ(credentials().backendName(), "file");
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    // A set that started a new document would destroy whatever the damaged file still holds, so it
    // must be refused and the bytes stay identical.
    EXPECT_EQ(credentials().set("session.id", kSecret), CredentialStatus::Unavailable);
    EXPECT_EQ(files().read(engine::FileCredentialBackend::kFileName, BaseDir::Documents), "{not json");
    EXPECT_TRUE(logged("cannot be decoded"));
}

TEST_F(CredentialStoreTest, EachDataFolderHasItsOwnEntries) {
    ASSERT_EQ(credentials().set("session.id", "first"), CredentialStatus::Ok);
    auto second = dataDir() / "second";
    // No reset happens between the switches, so the store itself has to follow the current data
    // folder. The same entry name is used in both folders to show that the second set does not
    // overwrite "first".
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
    // The entry is still in the map, yet the read must report Unavailable: a silent backend is not
    // an empty one.
    memory.setAnswering(false);
    EXPECT_EQ(credentials().get("session.id").status, CredentialStatus::Unavailable);
    engine::resetApp();
    EXPECT_EQ(credentials().backendName(), "file");
}

// A private session bus of our own (dbus-daemon), ended with the object. It
// starts no services on demand: the desktop's files would start the real
// keyring on the user's own home folder.
class PrivateBus {
public:
    // Failure shows only as an empty address, which callers must test. Each early return leaves it
    // empty, and so does a failed fork or a daemon that exits without printing.
    PrivateBus() {
        if (::access("/usr/bin/dbus-daemon", X_OK) != 0) return;
        char folder[] = "/tmp/glimmora-bus-XXXXXX";
        if (!::mkdtemp(folder)) return;
        // Set only once the folder exists, so the destructor removes nothing that was not created
        // here.
        folder_ = folder;
        const std::string config = folder_ + "/bus.conf";
        if (std::FILE* out = std::fopen(config.c_str(), "w")) {
            // No service folders are listed, which leaves the bus nothing to start on demand. The
            // socket is made inside the folder and goes away with it, and own="*" lets the keyring
            // claim its name.
            std::fprintf(out,
                         "<busconfig><type>session</type><listen>unix:dir=%s</listen>"
                         "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n",
                         folder_.c_str());
            std::fclose(out);
        }
        int addressPipe[2];
        if (::pipe(addressPipe) != 0) return;
        daemon_ = ::fork();
        if (daemon_ == 0) {
            ::dup2(addressPipe[1], 1);
            const std::string option = "--config-file=" + config;
            ::execl("/usr/bin/dbus-daemon", "dbus-daemon", option.c_str(), "--nofork", "--print-address=1", nullptr);
            ::_exit(127);
        }
        ::close(addressPipe[1]);
        // Reading stops at the newline because the daemon keeps its end of the pipe open while it
        // runs, so waiting for end of input would hang. If the exec fails, end of input does come,
        // as the parent has closed its own write end.
        char c;
        while (daemon_ > 0 && ::read(addressPipe[0], &c, 1) == 1 && c != '\n') address_ += c;
        ::close(addressPipe[0]);
    }
    ~PrivateBus() {
        // The daemon is stopped first, so its folder is not removed while it is still running.
        stop(daemon_);
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    const std::string& address() const { return address_; }

    static void stop(pid_t process) {
        // Guards against kill's special targets: 0 would signal the whole process group, and -1,
        // the value of a failed fork, every process this user may signal.
        if (process <= 0) return;
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
    }

private:
    pid_t daemon_ = -1;
    std::string folder_;
    std::string address_;
};

// Runs `probe` in a child process on the given bus and returns what it wrote.
// A child, because the bus connection would end the test process when the
// bus daemon goes away.
template <class Probe>
std::string inChildOnBus(const std::string& busAddress, Probe probe) {
    int resultPipe[2];
    // The error texts match no expected report, so a failure here fails the calling test.
    if (::pipe(resultPipe) != 0) return "no pipe";
    pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(resultPipe[0]);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
        // Test expectations inside a probe would be lost, since the child leaves through _exit and
        // its records die with it. A probe must put its findings into the returned text.
        std::string result = probe();
        if (::write(resultPipe[1], result.data(), result.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(resultPipe[1]);
    std::string result;
    // Reads to end of input before waiting for the child; waiting first could block both sides if
    // the result filled the pipe.
    char c;
    while (::read(resultPipe[0], &c, 1) == 1) result += c;
    ::close(resultPipe[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

// A session bus that runs but holds no Secret Service: the choice falls back
// to the file quickly.
TEST_F(CredentialStoreTest, ALiveBusWithoutSecretServiceFallsBackToTheFile) {
    PrivateBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not installed or gave no address";
    EXPECT_EQ(inChildOnBus(bus.address(), [] { return credentials().backendName(); }), "file");
}

// A working Secret Service: gnome-keyring on the private bus with a fresh,
// unlocked login keyring in a folder of its own. Entries round-trip through
// it, nothing lands in the file, and two data folders never see each other's
// entries.
TEST_F(CredentialStoreTest, AWorkingSecretServiceKeepsEntriesApartPerDataFolder) {
    if (!engine::SecretServiceBackend::builtIn()) GTEST_SKIP() << "built without libsecret";
    constexpr const char* kKeyring = "/usr/bin/gnome-keyring-daemon";
    if (::access(kKeyring, X_OK) != 0) GTEST_SKIP() << "gnome-keyring is not installed";
    PrivateBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not installed or gave no address";

    char home[] = "/tmp/glimmora-keyring-XXXXXX";
    ASSERT_NE(::mkdtemp(home), nullptr);
    int passwordPipe[2];
    ASSERT_EQ(::pipe(passwordPipe), 0);
    pid_t keyring = ::fork();
    ASSERT_GE(keyring, 0);
    // The child closes its copy of the password pipe's write end, or it would never see the end of
    // its own input. Home, data and runtime folders all point into the fresh folder, keeping the
    // user's own keyring out of reach.
    if (keyring == 0) {
        ::dup2(passwordPipe[0], 0);
        ::close(passwordPipe[1]);
        std::string runtime = std::string(home) + "/run";
        ::mkdir(runtime.c_str(), 0700);
        ::setenv("HOME", home, 1);
        ::setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(kKeyring, "gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets", nullptr);
        ::_exit(127);
    }
    ::close(passwordPipe[0]);
    // The keyring reads its new password up to the end of its input.
    EXPECT_EQ(::write(passwordPipe[1], "test", 4), 4);
    ::close(passwordPipe[1]);

    std::string report = inChildOnBus(bus.address(), [] {
        // The daemon takes its bus name a moment after it starts.
        engine::SecretServiceBackend waiting("probe", 500);
        bool up = false;
        // Up to 40 tries with 100 ms pauses, so about 4 s of sleeping plus the time the probes
        // take. Success ends the loop before the next pause.
        for (int i = 0; i < 40 && !(up = waiting.probe()); ++i) ::usleep(100 * 1000);
        if (!up) return std::string("keyring did not come up");
        // The keyring makes its collection at the first write, which on a
        // loaded machine takes longer than the store's own time limit.
        engine::SecretServiceBackend warmUp("probe", 20000);
        // Results are ignored on purpose: if the keyring is unusable, the report built below shows
        // it.
        warmUp.set("warm-up", "x");
        warmUp.remove("warm-up");
        // Gives the secret itself or a word for the status, so a mismatch in the report shows
        // which kind of failure occurred.
        auto text = [](const engine::CredentialValue& v) {
            return v.found() ? v.secret : v.status == CredentialStatus::Missing ? "missing" : "unavailable";
        };
        std::string out = credentials().backendName();
        out += credentials().set("token", kSecret) == CredentialStatus::Ok ? " set" : " not-set";
        out += " own=" + text(credentials().get("token"));
        // Uses the same entry name under another folder, so the steps below show that reading,
        // writing and removing on one side leave the other side's entry untouched.
        engine::SecretServiceBackend otherFolder("/another/data/folder");
        out += " other=" + text(otherFolder.get("token"));
        out += otherFolder.set("token", "other-secret") == CredentialStatus::Ok ? " other-set" : " other-not-set";
        out += " own=" + text(credentials().get("token"));
        out += credentials().remove("token") == CredentialStatus::Ok ? " removed" : " not-removed";
        out += " own=" + text(credentials().get("token"));
        out += " other=" + text(otherFolder.get("token"));
        out += files().exists(engine::FileCredentialBackend::kFileName, BaseDir::Documents) ? " file" : " no-file";
        return out;
    });
    // The keyring ends before its home is removed and while the bus still runs, since the bus
    // object lives until the end of the test.
    PrivateBus::stop(keyring);
    std::filesystem::remove_all(home);
    // One comparison covers the whole sequence in order, so the first differing word points to the
    // step that went wrong.
    EXPECT_EQ(report, std::string("secret-service set own=") + kSecret + " other=missing other-set own=" + kSecret +
                          " removed own=missing other=other-secret no-file");
}

}  // namespace
