#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The three folders the app sees. Resource is read-only (the app's assets);
// Documents keeps settings and tables across runs; Temporary holds the file
// cache and unpacked feature packs.
enum class BaseDir { Resource, Documents, Temporary };

const char* baseDirName(BaseDir base);

// Test hooks that make a read or write fail for chosen paths, since a test
// running as root cannot use permissions for that.
struct FileFaults {
    std::function<bool(const std::filesystem::path&)> failRead;
    std::function<bool(const std::filesystem::path&)> failWrite;
    // Called after the temporary file of an atomic write is complete and
    // before it replaces the target; returning true abandons the write there,
    // as a crash at that moment would.
    std::function<bool(const std::filesystem::path&)> interruptBeforeRename;
};

class FileSystem {
public:
    FileSystem();

    // The user's own folders under the XDG data and cache homes.
    void useDefaultFolders();
    // Documents and Temporary both under `dataDir`, made at once. False
    // (logged) when they cannot be made or written: the app cannot run then.
    bool useDataDir(const std::filesystem::path& dataDir);
    void setResourceDir(const std::filesystem::path& dir);
    const std::filesystem::path& folder(BaseDir base) const;

    // The full path of `name` inside `base`, or nothing when the name would
    // leave the folder (absolute, "..") so outside data never picks a path.
    std::optional<std::filesystem::path> pathFor(std::string_view name, BaseDir base) const;

    bool exists(std::string_view name, BaseDir base) const;
    std::optional<std::string> read(std::string_view name, BaseDir base) const;
    // Writes through a temporary file and a rename, so a failed or interrupted
    // write leaves the old content in place. The resource folder is read-only.
    // Files the app writes into its own folders are private (0600), and the
    // folders made for them too (0700).
    [[nodiscard]] bool write(std::string_view name, std::string_view data, BaseDir base);
    // Refuses the base folders themselves ("", ".", "x/.."), as removeTree does.
    bool remove(std::string_view name, BaseDir base);
    bool makeFolder(std::string_view name, BaseDir base);
    // Names of the entries of a folder, sorted; empty when it does not exist.
    std::vector<std::string> list(std::string_view folderName, BaseDir base) const;
    // Removes a folder and everything in it; refuses a base folder itself
    // and anything outside it.
    bool removeTree(std::string_view folderName, BaseDir base);

    // The same operations on full paths the app already holds (from pathFor).
    std::optional<std::string> readPath(const std::filesystem::path& path) const;
    // At most `maxBytes` from `offset` on (fewer at the end of the file).
    std::optional<std::string> readPathPart(const std::filesystem::path& path, std::uint64_t offset,
                                            std::size_t maxBytes) const;
    [[nodiscard]] bool writePath(const std::filesystem::path& path, std::string_view data);

    FileFaults& faults() { return faults_; }
    void clearFaults() { faults_ = FileFaults{}; }

    // What the app keeps is the player's alone: folders it makes are 0700
    // and files it writes 0600, whichever writer (downloads, unpacked packs)
    // makes them. makePrivateFolder makes every missing folder on the way.
    static bool makePrivateFolder(const std::filesystem::path& dir);
    // The same without logging (for worker threads): false with the reason.
    static bool createPrivateFolders(const std::filesystem::path& dir, std::string& failure);
    // A new or truncated file for writing in binary, mode 0600; null when it
    // cannot be opened.
    static std::FILE* openPrivateFile(const std::filesystem::path& path);

private:
    std::filesystem::path resource_, documents_, temporary_;
    FileFaults faults_;

    bool isWritable(const std::filesystem::path& path) const;
    bool isInsideOwnFolders(const std::filesystem::path& path) const;
    // The path of a name that may be removed: inside `base`, not a base folder.
    std::optional<std::filesystem::path> removablePath(std::string_view name, BaseDir base) const;
};

// The file system of the process.
FileSystem& files();

}  // namespace engine
