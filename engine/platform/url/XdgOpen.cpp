/*
 * Starts xdg-open as a child process for web and mail URLs and collects it after it exits, so that
 * zombies do not pile up. launch() keeps the pid in a shared list; finished children are taken off
 * it at the next launch and by a frame stage that the first successful launch adds.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/url/Url.h"
#include "engine/platform/url/UrlOpener.h"

extern char** environ;

namespace engine::platform {
namespace {

class XdgOpenLauncher : public UrlLauncher {
public:
    bool launch(const std::string& url) override {
        std::string scheme = urlScheme(url);
        // The scheme check also keeps a URL from reaching xdg-open as an option.
        if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
        reap();
        std::string program = "xdg-open";
        std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
        // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
        if (rc != 0) {
            log::warn(std::string("cannot run xdg-open: ") + std::strerror(rc));
            return false;
        }
        children_->push_back(pid);
        if (!reaper_) {
            // The stage holds the list weakly, so it does nothing once the launcher is gone.
            std::weak_ptr<std::vector<pid_t>> children = children_;
            reaper_ = runtime().addFrameStage(FrameStage::Render, [children](const FrameEvent&) {
                if (auto c = children.lock()) reapAll(*c);
            });
        }
        return true;
    }

    ~XdgOpenLauncher() override {
        if (reaper_) runtime().removeFrameStage(reaper_);
    }

private:
    std::shared_ptr<std::vector<pid_t>> children_ = std::make_shared<std::vector<pid_t>>();
    Handle reaper_;

    void reap() { reapAll(*children_); }

    static void reapAll(std::vector<pid_t>& children) {
        std::erase_if(children, [](pid_t pid) {
            int status = 0;
            pid_t r = waitpid(pid, &status, WNOHANG);
            // waitpid gives 0 while the child still runs, which keeps the pid; ECHILD means there
            // is no such child to wait for, so the pid is dropped rather than polled forever.
            return r == pid || (r < 0 && errno == ECHILD);
        });
    }
};

}  // namespace

std::shared_ptr<UrlLauncher> makeXdgOpenLauncher() { return std::make_shared<XdgOpenLauncher>(); }

}  // namespace engine::platform
