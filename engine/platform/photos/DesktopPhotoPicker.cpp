// The window's photo picker: zenity's file chooser in a child process whose
// standard output (the chosen path) is read on the loop without blocking.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/photos/PhotoLibrary.h"

extern char** environ;

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// Splits PATH at the colons; the first directory with an executable of that name wins. With "a:b"
// the starts are 0 and 2, and the next one, 4, lies past the size 3 and ends the loop. Empty
// entries are skipped.
std::optional<std::string> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Runs at most one chooser at a time. Between calls the picker is registered as a pump exactly
// while child_ holds a value, so code that sets or clears the one must do the same to the other.
class ZenityPicker final : public PhotoBackend, public IoPump {
public:
    // Takes the full path, as posix_spawn does not search PATH.
    explicit ZenityPicker(std::string program) : program_(std::move(program)) {}
    ~ZenityPicker() override { stop(); }

    bool present() const override { return true; }

    void pick(const PhotoPickOptions&, PhotoAnswer answer) override {
        // A new pick replaces one still open; its chooser is ended first.
        stop();
        int fds[2];
        // Close-on-exec keeps the pipe's own descriptors out of the chooser. The copy that dup2
        // puts on standard output lacks the flag and so survives the exec.
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            log::warn(std::string("photo picker: no pipe: ") + std::strerror(errno));
            finish(std::move(answer), std::nullopt);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        std::vector<std::string> args{program_, "--file-selection", "--title=Choose a photo",
                                      "--file-filter=Photos | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
        // These pointers lead into the strings of args, which must neither change nor go away
        // before the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
        // Next the parent's write end is closed: while it stayed open, read would not report the
        // end of the output even after the chooser exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
        if (rc != 0) {
            ::close(fds[0]);
            log::warn(std::string("photo picker: cannot run zenity: ") + std::strerror(rc));
            finish(std::move(answer), std::nullopt);
            return;
        }
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        // From here child_ owns the process and the read end; poll() or stop() must reap the one
        // and close the other.
        child_ = Child{pid, fds[0], {}, std::move(answer), false};
        runtime().addPump(this);
    }

    void poll() override {
        if (!child_) return;
        Child& c = *child_;
        // Emptying the pipe before asking about the exit keeps the chooser from blocking on a full
        // one.
        drain(c);
        int status = 0;
        pid_t r = ::waitpid(c.pid, &status, WNOHANG);
        if (r == 0) return;  // still choosing
        // Exited: what it wrote is all there is, even if something it
        // started still holds the pipe open.
        drain(c);
        // Moved out and cleared before the answer runs, so that the answer can start another
        // pick() without its new child being overwritten here.
        Child done = std::move(*child_);
        child_.reset();
        ::close(done.fd);
        runtime().removePump(this);
        // An error from waitpid, a signal or a non-zero exit code counts as nothing chosen and
        // gives no value. A file that was chosen but could not be used gives an empty string
        // instead.
        bool chosen = r == done.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        finish(std::move(done.answer), chosen ? readChosen(done.out) : std::nullopt);
    }

    bool hasPending() const override { return child_.has_value(); }

private:
    struct Child {
        pid_t pid;
        int fd;
        std::string out;
        PhotoAnswer answer;
        // Set at the end of the output or on a hard read error; drain() then reads no more.
        bool eof;
    };
    std::string program_;
    std::optional<Child> child_;

    // Reads what the pipe holds now, without waiting, and at most a few
    // blocks a turn, so a writer that never stops cannot hold the loop.
    static void drain(Child& c) {
        char buf[4096];
        // 16 blocks of 4096 bytes make at most 64 KiB a call. An interrupted read uses up one of
        // the 16 turns too.
        for (int blocks = 0; !c.eof && blocks < 16; ++blocks) {
            ssize_t n = ::read(c.fd, buf, sizeof buf);
            if (n > 0) {
                // A path, not a file: anything longer is not zenity's answer.
                if (c.out.size() < 8192) c.out.append(buf, static_cast<std::size_t>(n));
            } else if (n == 0) {
                c.eof = true;
            } else {
                if (errno == EINTR) continue;
                // EAGAIN means the pipe is empty for now, so eof stays false and the next poll()
                // reads on.
                if (errno != EAGAIN && errno != EWOULDBLOCK) c.eof = true;
                return;
            }
        }
    }

    static void finish(PhotoAnswer answer, std::optional<std::string> bytes) {
        if (answer) answer(std::move(bytes));
    }

    // The file the player chose; nothing (logged) when it cannot be read.
    static std::optional<std::string> readChosen(std::string out) {
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        // Trailing line ends are gone by now, so a newline left inside means several lines. A
        // relative path is refused as well.
        if (out.empty() || out.find('\n') != std::string::npos || out.front() != '/') {
            log::warn("photo picker: no single file chosen");
            return std::string();  // not a picture: reported as unreadable
        }
        std::error_code ec;
        // The size is checked before reading, so that a huge file is not loaded just to be
        // refused.
        auto size = fs::file_size(out, ec);
        if (ec || size > PhotoLibrary::kMaxPhotoBytes) {
            log::warn("photo picker: the chosen file cannot be read or is too large");
            return std::string();
        }
        auto bytes = files().readPath(out);
        if (!bytes) return std::string();
        return bytes;
    }

    // Ends the chooser and waits for it, so that no zombie stays behind. The pending answer is
    // dropped without being called.
    void stop() {
        if (!child_) return;
        runtime().removePump(this);
        ::kill(child_->pid, SIGTERM);
        ::waitpid(child_->pid, nullptr, 0);
        ::close(child_->fd);
        child_.reset();
    }
};

}  // namespace

// Null when zenity is not on PATH at this moment, which is why an existing picker can report
// itself present without a check.
std::shared_ptr<PhotoBackend> makeDesktopPhotoPicker() {
    auto program = findOnPath("zenity");
    if (!program) return nullptr;
    return std::make_shared<ZenityPicker>(*program);
}

}  // namespace engine::platform
