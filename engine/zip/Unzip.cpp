/*
 * Unpacks zip archives into a folder through libzip, either on the caller's thread or on one
 * background worker. Both routes run the same steps: open the archive, judge the entries, extract
 * the files into a staging folder inside the destination, then rename them into place. The byte
 * limits are charged while data is being written, so a breach ends the work before a file has been
 * moved. The worker hands results back through a mutex-guarded list, and the loop thread polls
 * that list and calls the listeners, which the worker never touches.
 */
#include "engine/zip/Unzip.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include <zip.h>

#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

namespace engine::zip {
namespace {

namespace fs = std::filesystem;

// One archive member picked for unpacking. The index is what libzip is asked with later; the name,
// exactly as stored, also gives the path below the staging folder and the destination.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    bool folder = false;
};

// Discarding closes the archive without writing anything back, which suits an archive that is only
// read. A null pointer never gets here, because unique_ptr skips its deleter then.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Made on the worker thread too: the log line is written where the result is delivered.
UnzipResult failure(std::string reason) {
    UnzipResult result;
    result.isError = true;
    result.reason = std::move(reason);
    return result;
}

// Counts what an unpacking writes against its limits.
struct Budget {
    std::uint64_t written = 0;
    std::uint64_t maxTotal = 0;
    std::uint64_t maxByRatio = 0;
    std::uint64_t ratio = 0;

    // Empty while the bytes so far stay inside both limits.
    std::string take(std::uint64_t bytes) {
        written += bytes;
        if (written > maxTotal) {
            return "the archive unpacks to more than the limit of " + std::to_string(maxTotal) + " bytes";
        }
        // Reaching a limit exactly is allowed. With an archive of 1,000 bytes and a ratio of 100,
        // byte 100,000 passes and byte 100,001 is refused.
        if (written > maxByRatio) {
            return "the archive unpacks to more than " + std::to_string(ratio) + " times its own size";
        }
        return {};
    }
};

// The unpacking stages its files in a folder of the destination under this
// prefix; an entry of that name could be moved onto the staging folder and
// then removed with it.
constexpr std::string_view kStagingPrefix = ".unzip-staging-";

// The process id and a counter keep unpackings into the same destination apart, as in
// ".unzip-staging-4242-1" and ".unzip-staging-4242-2". The counter is atomic because the worker
// and a direct unzipNow call can get here at the same time.
fs::path stagingFolder(const fs::path& root) {
    static std::atomic<unsigned> counter{0};
    return root / (std::string(kStagingPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// Compares whole path components and does not touch the disk. Against the root "/a/b", "/a/b/c"
// gives "c" and is inside, "/a/x" gives "../x" and is outside, and a name such as "..x" is still
// accepted. The root itself gives "." and counts as inside.
bool isInside(const fs::path& path, const fs::path& root) {
    auto rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

// Why an entry may not be unpacked, or empty when it may.
std::string refusal(zip_t* archive, const Entry& entry, const fs::path& root) {
    const std::string& name = entry.name;
    if (name.empty()) return "an entry has no name";
    // Backslashes and a colon in second place count too, so "\x" and "C:x" are refused on
    // platforms where they would be ordinary file names.
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) {
        return "the entry \"" + name + "\" is an absolute path";
    }
    if (std::string_view(name).substr(0, kStagingPrefix.size()) == kStagingPrefix) {
        return "the entry \"" + name + "\" has a name the unpacking keeps for itself";
    }
    // Looks at one component at a time, split at either kind of slash: "a/../b" is refused, while
    // "a..b" passes because no whole component equals "..".
    std::string_view rest = name;
    while (!rest.empty()) {
        auto sep = rest.find_first_of("/\\");
        if (rest.substr(0, sep) == "..") return "the entry \"" + name + "\" steps out with \"..\"";
        if (sep == std::string_view::npos) break;
        rest.remove_prefix(sep + 1);
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, entry.index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // For entries made on Unix the upper 16 bits hold the file mode. Attributes of 0xA1FF0000
        // give 0xA1FF, whose type bits 0xA000 mean a symbolic link. A type of 0 means none was
        // recorded, and the entry is then treated as an ordinary one.
        mode_t type = (attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) return "the entry \"" + name + "\" is a link";
        if (type != 0 && type != S_IFREG && type != S_IFDIR) return "the entry \"" + name + "\" is a special file";
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, entry.index, 0, &stat) != 0) return "cannot read the entry \"" + name + "\"";
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return "the entry \"" + name + "\" is encrypted";
    }
    // A folder already in the destination may itself be a link that leads out.
    fs::path target = (root / name).lexically_normal();
    std::error_code ec;
    // The target usually does not exist yet, so only the part of the path that exists has its
    // links resolved. The result is comparable with root because unpack passes root in canonical
    // form.
    fs::path real = fs::weakly_canonical(target, ec);
    if (ec || !isInside(target, root) || !isInside(real, root)) {
        return "the entry \"" + name + "\" would land outside the destination";
    }
    return {};
}

// Writes one entry to path and charges its bytes to the shared budget. On false, reason is set and
// a partly written file may remain; the caller removes it along with the staging folder.
bool extract(zip_t* archive, const Entry& entry, const fs::path& path, Budget& budget, std::string& reason) {
    std::error_code ec;
    std::string folderFailure;
    FileSystem::createPrivateFolders(path.parent_path(), folderFailure);
    zip_file_t* in = zip_fopen_index(archive, entry.index, 0);
    if (!in) {
        reason = "cannot read the entry \"" + entry.name + "\": " + zip_strerror(archive);
        return false;
    }
    std::FILE* out = FileSystem::openPrivateFile(path);
    bool ok = out != nullptr;
    if (!ok) reason = "cannot write " + path.string();
    char buffer[64 * 1024];
    while (ok) {
        zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            reason = "the entry \"" + entry.name + "\" is damaged: " + zip_file_strerror(in);
            ok = false;
            break;
        }
        if (n == 0) break;
        // Charged before the write, so the block that breaks a limit never reaches the disk. An
        // empty answer also leaves reason empty for the next round.
        reason = budget.take(static_cast<std::uint64_t>(n));
        if (!reason.empty()) {
            ok = false;
            break;
        }
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
            reason = "cannot write " + path.string();
            ok = false;
        }
    }
    zip_fclose(in);
    // Buffered data may fail to reach the disk only at the close, so its result counts as well.
    // Testing ok last means the file is closed after an earlier failure too, while the first
    // reason is kept.
    if (out && std::fclose(out) != 0 && ok) {
        reason = "cannot write " + path.string();
        ok = false;
    }
    return ok;
}


// Holds the request by value, because the worker reads it after the call that made it has
// returned. The id ties the result to its listener.
struct Job {
    std::uint64_t id = 0;
    fs::path archive, destination;
    std::optional<std::vector<std::string>> entries;
    UnzipLimits limits;
    UnzipListener listener;
};

// Returns null with reason filled when the archive cannot be opened. It does not log, since it
// also runs on the worker.
Archive openArchive(const fs::path& archivePath, std::string& reason) {
    int error = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        reason = "cannot open " + archivePath.string() + ": " + zip_error_strerror(&why);
        zip_error_fini(&why);
    }
    return archive;
}

// An unreadable name becomes an empty string, which refusal later turns down; in entryNames it
// keeps its place in the list.
std::string nameAt(zip_t* archive, zip_uint64_t index) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
}

// Runs on either thread and so touches no state of the pump. Failures come back as a result and
// are logged by whoever delivers it.
UnzipResult unpack(const fs::path& archivePath, const fs::path& destination,
                   const std::optional<std::vector<std::string>>& wanted, const UnzipLimits& limits) {
    std::string openFailure;
    Archive archive = openArchive(archivePath, openFailure);
    if (!archive) return failure(std::move(openFailure));
    std::error_code ec;
    std::string folderFailure;
    FileSystem::createPrivateFolders(destination, folderFailure);
    fs::path root = fs::canonical(destination, ec);
    if (ec) return failure("cannot make the destination " + destination.string());

    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return failure("the archive holds " + std::to_string(count) + " entries, more than the limit of " +
                       std::to_string(limits.maxEntries));
    }
    // If the size cannot be read, the ratio limit becomes 0 and the first unpacked byte fails the
    // archive.
    std::uintmax_t archiveSize = fs::file_size(archivePath, ec);
    Budget budget{0, limits.maxTotalBytes, ec ? 0 : static_cast<std::uint64_t>(archiveSize) * limits.maxRatio,
                  limits.maxRatio};

    std::vector<Entry> entries;
    auto entryAt = [&](zip_uint64_t index) {
        std::string text = nameAt(archive.get(), index);
        // Zip archives mark a folder by a trailing slash. Asking for "dir/" alone makes that
        // folder but does not bring the files below it.
        return Entry{index, text, !text.empty() && text.back() == '/'};
    };
    if (wanted) {
        std::set<std::string> seen;
        for (const auto& name : *wanted) {
            // A name asked for twice is taken once; a second round would find its staged file
            // already moved away and fail the rename.
            if (!seen.insert(name).second) continue;
            zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_ENC_GUESS);
            if (index < 0) return failure("the archive has no entry \"" + name + "\"");
            entries.push_back(entryAt(static_cast<zip_uint64_t>(index)));
        }
    } else {
        for (zip_int64_t i = 0; i < count; ++i) entries.push_back(entryAt(static_cast<zip_uint64_t>(i)));
    }
    // Every entry is judged before anything is written.
    for (const auto& entry : entries) {
        std::string why = refusal(archive.get(), entry, root);
        if (!why.empty()) return failure(why);
    }

    // Unpack into a folder of our own, then move the files into place.
    fs::path staging = stagingFolder(root);
    auto cleanStaging = [&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    };
    std::string reason;
    for (const auto& entry : entries) {
        if (entry.folder) continue;
        if (!extract(archive.get(), entry, staging / entry.name, budget, reason)) {
            cleanStaging();
            return failure(reason);
        }
    }
    UnzipResult result;
    std::vector<fs::path> moved;
    for (const auto& entry : entries) {
        fs::path target = root / entry.name;
        if (entry.folder) {
            FileSystem::createPrivateFolders(target, folderFailure);
            continue;
        }
        FileSystem::createPrivateFolders(target.parent_path(), folderFailure);
        fs::rename(staging / entry.name, target, ec);
        if (ec) {
            for (const auto& done : moved) fs::remove(done, ec);
            cleanStaging();
            return failure("cannot move " + entry.name + " into place");
        }
        moved.push_back(target);
        result.names.push_back(entry.name);
    }
    cleanStaging();
    return result;
}

// One worker thread that unpacks archives in the order asked, and the loop's
// side that delivers their results.
class UnzipPump final : public IoPump {
public:
    UnzipPump() {
        runtime().addPump(this);
        runtime().addResetHook([this] { dropDeliveries(); });
    }
    UnzipPump(const UnzipPump&) = delete;
    UnzipPump& operator=(const UnzipPump&) = delete;

    // Called on the loop thread. The listener is stored under the new id before the job is queued,
    // so it is in place before a result can arrive. The worker thread starts with the first job; a
    // notification sent before it waits is not lost, because it checks the queue first.
    Handle start(Job job) {
        Handle handle = nextHandle();
        job.id = handle.id;
        listeners_.emplace(handle.id, std::move(job.listener));
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        ++unfinished_;
        wake_.notify_one();
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        return handle;
    }

    // Only drops the listener: the unpacking still runs and its files still appear. False means
    // the result was already delivered, or the listener was cancelled or dropped by a reset.
    bool cancel(Handle handle) { return listeners_.erase(handle.id) > 0; }

    void poll() override {
        std::vector<std::pair<std::uint64_t, UnzipResult>> done;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole list at once keeps the lock short and lets the listeners run
            // without it, so a listener may start another unpacking without deadlock.
            done.swap(done_);
        }
        for (auto& [id, result] : done) {
            --unfinished_;
            auto it = listeners_.find(id);
            if (it == listeners_.end()) continue;
            // The listener leaves the map before it is called, because it may itself start or
            // cancel unpackings and so change the map.
            UnzipListener listener = std::move(it->second);
            listeners_.erase(it);
            if (result.isError) log::warn("unzip failed: " + result.reason);
            if (listener) runtime().guard("unzip", [&] { listener(result); });
        }
    }

    // Counts cancelled jobs too, until their results have been polled.
    bool hasPending() const override { return unfinished_ > 0; }

private:
    // Loops for the life of the process. The lock is not held during unpack, so new jobs can be
    // queued meanwhile.
    void work() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            UnzipResult result = unpack(job.archive, job.destination, job.entries, job.limits);
            std::lock_guard lock(mutex_);
            done_.emplace_back(job.id, std::move(result));
        }
    }

    // At a reset the previous app's unpackings finish unheard.
    void dropDeliveries() { listeners_.clear(); }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::pair<std::uint64_t, UnzipResult>> done_;
    std::thread worker_;
    // Loop thread only.
    std::unordered_map<std::uint64_t, UnzipListener> listeners_;
    std::size_t unfinished_ = 0;
};

// Never destroyed: the worker may still run when static objects go away.
UnzipPump& pump() {
    static UnzipPump* instance = new UnzipPump;
    return *instance;
}

}  // namespace

std::optional<std::vector<std::string>> entryNames(const fs::path& archivePath) {
    std::string reason;
    Archive archive = openArchive(archivePath, reason);
    if (!archive) {
        log::warn("unzip failed: " + reason);
        return std::nullopt;
    }
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) names.push_back(nameAt(archive.get(), static_cast<zip_uint64_t>(i)));
    return names;
}

// Blocks the caller until the unpacking is done and does not pass through the worker's queue, so
// it may overlap with a queued job.
UnzipResult unzipNow(const fs::path& archive, const fs::path& destination,
                     const std::optional<std::vector<std::string>>& entries, const UnzipLimits& limits) {
    UnzipResult result = unpack(archive, destination, entries, limits);
    if (result.isError) log::warn("unzip failed: " + result.reason);
    return result;
}

Handle unzip(const fs::path& archive, const fs::path& destination, std::optional<std::vector<std::string>> entries,
             UnzipListener listener, UnzipLimits limits) {
    // The id 0 is replaced in start with that of the new handle.
    return pump().start(Job{0, archive, destination, std::move(entries), limits, std::move(listener)});
}

bool cancel(Handle unpacking) { return pump().cancel(unpacking); }

}  // namespace engine::zip
