#include "engine/files/DiskSync.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

void syncAndClose(int fd) {
    (void)::fsync(fd);
    ::close(fd);
}

// One worker for the process. It is never destroyed, so a file written by
// a destructor late in the exit still finds it; the exit waits for the queue.
class DiskSync {
public:
    static constexpr std::size_t kMaxQueued = 64;

    void add(int fd) {
        std::unique_lock lock(mutex_);
        // A burst of writes would otherwise hold a descriptor each; past this
        // many the writer waits for its own sync.
        if (queue_.size() >= kMaxQueued) {
            lock.unlock();
            return syncAndClose(fd);
        }
        if (workerPid_ != ::getpid()) {
            // A forked child has no worker of its own.
            if (workerPid_ != 0) {
                lock.unlock();
                return syncAndClose(fd);
            }
            workerPid_ = ::getpid();
            std::thread([this] { run(); }).detach();
            std::atexit([] { instance().waitForAll(); });
        }
        queue_.push_back(fd);
        lock.unlock();
        wake_.notify_one();
    }

    static DiskSync& instance() {
        static auto* sync = new DiskSync;
        return *sync;
    }

private:
    void waitForAll() {
        std::unique_lock lock(mutex_);
        if (workerPid_ != ::getpid()) return;
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            const int fd = queue_.front();
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            syncAndClose(fd);
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<int> queue_;
    bool busy_ = false;
    pid_t workerPid_ = 0;
};

}  // namespace

void syncInBackground(int fd) {
    if (fd >= 0) DiskSync::instance().add(fd);
}

}  // namespace engine
