/*
 * Resolves names inside three base folders and reads, writes, lists and removes what lies there.
 * Calls that take a name resolve it through pathFor, which turns away names that leave the folder;
 * read and write then go on to readPath and writePath, which take the full path as given. A write
 * fills a temporary file beside the target, renames it over the target and hands a descriptor to
 * the background sync. Failures come back as false or as nothing, so callers need no exception
 * handling for a missing or unreadable file.
 */
#include "engine/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/files/DiskSync.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kAppFolder = "glimmora";

// What a read expects is a file: a folder under that name (a pack entry
// "x.mp3/") is an error of its own, said once here rather than as a
// stream exception in every caller.
bool isReadableFile(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // A missing file, or one whose status cannot be had, fails quietly, so callers may try a name
    // without filling the log. Only a folder gets a line here.
    if (ec || status.type() == fs::file_type::not_found) return false;
    if (status.type() == fs::file_type::directory) {
        log::error(fmt::format("cannot read {}: it is a folder, not a file", path.string()));
        return false;
    }
    return true;
}

fs::path envDir(const char* variable, const char* fallbackUnderHome) {
    // Only an absolute value counts; an empty or relative one falls through to HOME. With the
    // variable unset, HOME=/home/u and ".cache", the result is /home/u/.cache; without HOME it is
    // /tmp/.cache.
    if (const char* value = std::getenv(variable); value && *value == '/') return fs::path(value);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / fallbackUnderHome;
}

// A name is safe when it is relative and no component climbs out.
bool isContained(const fs::path& relative) {
    if (relative.is_absolute() || relative.has_root_name()) return false;
    // Expects a normalized path. "a/../b" has become "b" by then, so a ".." still present stands
    // at the front, as in "../b", and does climb out.
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

const char* baseDirName(BaseDir base) {
    switch (base) {
        case BaseDir::Resource: return "resource";
        case BaseDir::Documents: return "documents";
        case BaseDir::Temporary: return "temporary";
    }
    return "";
}

FileSystem::FileSystem() { useDefaultFolders(); }

// Makes every missing folder on the way with mode 0700 (the umask cannot
// widen it), then makes `dir` itself 0700 when it existed already. Quiet, so
// that worker threads may call it.
bool FileSystem::createPrivateFolders(const fs::path& dir, std::string& failure) {
    fs::path partial;
    // For /a/b this tries "/", "/a" and "/a/b" in turn. Folders that exist answer EEXIST and are
    // passed over, which also covers another thread making the same one at this moment.
    for (const auto& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            failure = fmt::format("cannot create the folder {}: {}", partial.string(), std::strerror(errno));
            return false;
        }
    }
    std::error_code ec;
    // EEXIST says only that something has the name, so this tells a folder from a file in the way.
    if (!fs::is_directory(dir, ec)) {
        failure = fmt::format("cannot create the folder {}: a file of that name is in the way", dir.string());
        return false;
    }
    ::chmod(dir.c_str(), 0700);
    return true;
}

bool FileSystem::makePrivateFolder(const fs::path& dir) {
    std::string failure;
    if (createPrivateFolders(dir, failure)) return true;
    log::error(failure);
    return false;
}

std::FILE* FileSystem::openPrivateFile(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor out of any program the process starts with exec.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* out = ::fdopen(fd, "wb");
    // fdopen takes the descriptor over only when it succeeds, so after a failure it must be closed
    // here. On success the caller owns the stream and closes it with fclose.
    if (!out) ::close(fd);
    return out;
}

void FileSystem::useDefaultFolders() {
    documents_ = envDir("XDG_DATA_HOME", ".local/share") / kAppFolder / "documents";
    temporary_ = envDir("XDG_CACHE_HOME", ".cache") / kAppFolder / "tmp";
    // Created on first write, so merely starting a test does not touch $HOME.
}

bool FileSystem::useDataDir(const fs::path& dataDir) {
    // Both paths are set before they are checked, so after a false return they already name the
    // new folders.
    documents_ = dataDir / "documents";
    temporary_ = dataDir / "tmp";
    for (const auto& dir : {documents_, temporary_}) {
        if (!makePrivateFolder(dir)) return false;
        // Permissions do not stop root, and a read-only mount shows only on writing.
        fs::path probe = dir / fmt::format(".probe{}", ::getpid());
        // Creating a file is the test itself. The pid in its name keeps two processes on one data
        // folder off each other's probe, and it is removed at once.
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            log::error(fmt::format("cannot write into the folder {}: {}", dir.string(), std::strerror(errno)));
            return false;
        }
        ::close(fd);
        ::unlink(probe.c_str());
    }
    return true;
}

void FileSystem::setResourceDir(const fs::path& dir) { resource_ = dir; }

const fs::path& FileSystem::folder(BaseDir base) const {
    switch (base) {
        case BaseDir::Resource: return resource_;
        case BaseDir::Documents: return documents_;
        case BaseDir::Temporary: return temporary_;
    }
    // Only a value from outside the enumeration gets here.
    return resource_;
}

std::optional<fs::path> FileSystem::pathFor(std::string_view name, BaseDir base) const {
    // Normalizing works on the text alone, so the file need not exist. "a/../b.txt" becomes
    // "b.txt" and passes; "a/../../b.txt" becomes "../b.txt" and is refused.
    fs::path relative = fs::path(std::string(name)).lexically_normal();
    if (!isContained(relative)) {
        log::warn(fmt::format("refused the path \"{}\": it leaves the {} folder", name, baseDirName(base)));
        return std::nullopt;
    }
    // "", "." and "x/.." all name the folder itself (not "folder/", which
    // compares unequal to it).
    if (relative.empty() || relative == ".") return folder(base);
    // Joining with an absolute path would drop the folder altogether; the check above has ruled
    // that out.
    return folder(base) / relative;
}

bool FileSystem::isInsideOwnFolders(const fs::path& path) const {
    for (const auto* root : {&documents_, &temporary_}) {
        // For the root /d/documents, /d/documents/a/b gives "a/b" and lies inside, while /d/x
        // gives "../x" and does not. An empty result means that no relation exists, as between a
        // relative and an absolute path. The root itself gives "." and counts as inside.
        auto rel = path.lexically_normal().lexically_relative(root->lexically_normal());
        if (!rel.empty() && *rel.begin() != "..") return true;
    }
    return false;
}

std::optional<fs::path> FileSystem::removablePath(std::string_view name, BaseDir base) const {
    if (base == BaseDir::Resource) return std::nullopt;
    auto path = pathFor(name, base);
    if (!path) return std::nullopt;
    // Compared with all three roots, not just that of `base`, because one may lie within another:
    // a resource folder below Documents must not go by way of a Documents name.
    for (BaseDir each : {BaseDir::Resource, BaseDir::Documents, BaseDir::Temporary}) {
        const fs::path& root = folder(each);
        // The resource folder is empty until setResourceDir is called and is skipped then.
        if (!root.empty() && path->lexically_normal() == root.lexically_normal()) {
            log::warn(fmt::format("refused to remove \"{}\": it is the {} folder itself", name, baseDirName(each)));
            return std::nullopt;
        }
    }
    return path;
}

bool FileSystem::exists(std::string_view name, BaseDir base) const {
    auto path = pathFor(name, base);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<std::string> FileSystem::read(std::string_view name, BaseDir base) const {
    auto path = pathFor(name, base);
    if (!path) return std::nullopt;
    return readPath(*path);
}

std::optional<std::string> FileSystem::readPath(const fs::path& path) const {
    // Asked before the disk is touched, so a test can make a path fail whether or not the file
    // exists.
    if (faults_.failRead && faults_.failRead(path)) {
        log::warn(fmt::format("reading {} failed (injected)", path.string()));
        return std::nullopt;
    }
    if (!isReadableFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    // A stream error (a medium gone mid-read) is thrown by the library's
    // buffer, never by the caller's code: it stays here as a failed read.
    try {
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        log::warn(fmt::format("reading {} failed: {}", path.string(), e.what()));
        return std::nullopt;
    }
    // Tells a device error from the normal end of the file. An empty file is no error and comes
    // back as an empty string, not as nothing.
    if (in.bad()) {
        log::warn(fmt::format("reading {} failed", path.string()));
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> FileSystem::readPathPart(const fs::path& path, std::uint64_t offset,
                                                    std::size_t maxBytes) const {
    if (faults_.failRead && faults_.failRead(path)) {
        log::warn(fmt::format("reading {} failed (injected)", path.string()));
        return std::nullopt;
    }
    if (!isReadableFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Takes the full `maxBytes` of memory up front, however short the file is.
    std::string data(maxBytes, '\0');
    try {
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(data.data(), static_cast<std::streamsize>(maxBytes));
    } catch (const std::exception& e) {
        log::warn(fmt::format("reading {} failed: {}", path.string(), e.what()));
        return std::nullopt;
    }
    // A read that meets the end of the file sets the fail bit too, which is normal here, so only
    // the bad bit counts as an error.
    if (in.bad()) {
        log::warn(fmt::format("reading {} failed", path.string()));
        return std::nullopt;
    }
    // Cuts the buffer to what arrived: 100 bytes asked for at offset 950 of a 1000-byte file leave
    // 50. An offset past the end gives an empty string.
    data.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return data;
}

bool FileSystem::isWritable(const fs::path& path) const {
    if (!resource_.empty()) {
        auto rel = path.lexically_relative(resource_);
        // A path that is not below the resource folder starts with ".." or has no relation to it.
        // Checking here, rather than only in write, also covers callers that bring a full path.
        if (!rel.empty() && *rel.begin() != "..") {
            log::error(fmt::format("refused to write {}: the resource folder is read-only", path.string()));
            return false;
        }
    }
    return true;
}

bool FileSystem::write(std::string_view name, std::string_view data, BaseDir base) {
    // Refused by the base alone, so it holds even while no resource folder is set and isWritable
    // has nothing to compare with.
    if (base == BaseDir::Resource) {
        log::error(fmt::format("refused to write \"{}\": the resource folder is read-only", name));
        return false;
    }
    auto path = pathFor(name, base);
    return path && writePath(*path, data);
}

bool FileSystem::writePath(const fs::path& path, std::string_view data) {
    if (!isWritable(path)) return false;
    if (faults_.failWrite && faults_.failWrite(path)) {
        log::warn(fmt::format("writing {} failed (injected)", path.string()));
        return false;
    }
    std::error_code ec;
    // Decides both the mode of new folders and that of the temporary file. The rename carries the
    // file's mode over to the target.
    const bool own = isInsideOwnFolders(path);
    if (path.has_parent_path()) {
        if (own) {
            // The result can be ignored: without the folder, opening the temporary file below
            // fails and the write returns false.
            makePrivateFolder(path.parent_path());
        } else {
            fs::create_directories(path.parent_path(), ec);
        }
    }
    fs::path temporary = path;
    // Beside the target, because a rename replaces a file in one step only within one file system.
    // Process 42 writing x.txt uses x.txt.tmp42.
    temporary += fmt::format(".tmp{}", ::getpid());
    // -1 means no descriptor to sync. Duplicating may also fail with -1; the write then still
    // succeeds, only without the sync.
    int syncFd = -1;
    {
        std::FILE* out = nullptr;
        if (own) {
            out = openPrivateFile(temporary);
        } else {
            int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
            if (fd >= 0 && !out) ::close(fd);
        }
        if (!out) {
            log::warn(fmt::format("cannot write {}", path.string()));
            return false;
        }
        bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
        // The call stands left of && so that it runs even after a short write; the same goes for
        // fclose below, which must always release the stream.
        ok = std::fflush(out) == 0 && ok;
        // Kept open for the sync after the rename.
        syncFd = ::fcntl(::fileno(out), F_DUPFD_CLOEXEC, 0);
        ok = std::fclose(out) == 0 && ok;
        if (!ok) {
            // The target has not been touched yet, so dropping the duplicate and the partial file
            // leaves the old content as it was.
            if (syncFd >= 0) ::close(syncFd);
            fs::remove(temporary, ec);
            log::warn(fmt::format("writing {} failed", path.string()));
            return false;
        }
    }
    if (faults_.interruptBeforeRename && faults_.interruptBeforeRename(path)) {
        // Only the descriptor is released. The temporary file stays behind, as it would after a
        // crash.
        if (syncFd >= 0) ::close(syncFd);
        return false;
    }
    fs::rename(temporary, path, ec);
    // Hands the descriptor over whether or not the rename worked, since the sync also closes it.
    // It must come before the return below, and syncFd must not be used afterwards.
    syncInBackground(syncFd);
    if (ec) {
        fs::remove(temporary, ec);
        log::warn(fmt::format("replacing {} failed", path.string()));
        return false;
    }
    return true;
}

bool FileSystem::remove(std::string_view name, BaseDir base) {
    auto path = removablePath(name, base);
    std::error_code ec;
    // False also when nothing of that name existed, unlike removeTree, for which a missing folder
    // is a success. A folder goes only when it is empty.
    return path && fs::remove(*path, ec);
}

bool FileSystem::makeFolder(std::string_view name, BaseDir base) {
    if (base == BaseDir::Resource) return false;
    auto path = pathFor(name, base);
    std::error_code ec;
    return path && makePrivateFolder(*path) && fs::is_directory(*path, ec);
}

std::vector<std::string> FileSystem::list(std::string_view folderName, BaseDir base) const {
    std::vector<std::string> names;
    auto path = pathFor(folderName, base);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return names;
    // increment(ec) reports an error where ++ would throw. The loop ends at the first error and
    // keeps the names found so far.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order depends on the file system; sorting makes it repeatable. The order is by
    // bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::removeTree(std::string_view folderName, BaseDir base) {
    auto path = removablePath(folderName, base);
    if (!path) {
        // removablePath says nothing when it turns away the resource folder, so the refusal is
        // logged here.
        log::warn(fmt::format("refused to remove the tree \"{}\"", folderName));
        return false;
    }
    std::error_code ec;
    // A link named like the folder is removed itself; remove_all never
    // follows links out of the tree.
    fs::remove_all(*path, ec);
    return !ec;
}

FileSystem& files() {
    static FileSystem instance;
    return instance;
}

}  // namespace engine
