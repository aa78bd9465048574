#include "engine/zip/Unzip.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include <zip.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::zip {
namespace {

namespace fs = std::filesystem;

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    bool folder = false;
};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

UnzipResult failure(std::string reason) {
    UnzipResult result;
    result.isError = true;
    result.reason = std::move(reason);
    log::warn("unzip failed: " + result.reason);
    return result;
}

bool isInside(const fs::path& path, const fs::path& root) {
    auto rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

// Why an entry may not be unpacked, or empty when it may.
std::string refusal(zip_t* archive, const Entry& entry, const fs::path& root) {
    const std::string& name = entry.name;
    if (name.empty()) return "an entry has no name";
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) {
        return "the entry \"" + name + "\" is an absolute path";
    }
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
    fs::path real = fs::weakly_canonical(target, ec);
    if (ec || !isInside(target, root) || !isInside(real, root)) {
        return "the entry \"" + name + "\" would land outside the destination";
    }
    return {};
}

bool extract(zip_t* archive, const Entry& entry, const fs::path& path, std::string& reason) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    zip_file_t* in = zip_fopen_index(archive, entry.index, 0);
    if (!in) {
        reason = "cannot read the entry \"" + entry.name + "\": " + zip_strerror(archive);
        return false;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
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
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
            reason = "cannot write " + path.string();
            ok = false;
        }
    }
    zip_fclose(in);
    if (out && std::fclose(out) != 0 && ok) {
        reason = "cannot write " + path.string();
        ok = false;
    }
    return ok;
}

fs::path stagingFolder(const fs::path& root) {
    static std::atomic<unsigned> counter{0};
    return root / (".unzip-staging-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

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

std::string nameAt(zip_t* archive, zip_uint64_t index) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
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

UnzipResult unzipNow(const fs::path& archivePath, const fs::path& destination,
                     const std::optional<std::vector<std::string>>& wanted) {
    std::string openFailure;
    Archive archive = openArchive(archivePath, openFailure);
    if (!archive) return failure(std::move(openFailure));
    std::error_code ec;
    fs::create_directories(destination, ec);
    fs::path root = fs::canonical(destination, ec);
    if (ec) return failure("cannot make the destination " + destination.string());

    std::vector<Entry> entries;
    auto entryAt = [&](zip_uint64_t index) {
        std::string text = nameAt(archive.get(), index);
        return Entry{index, text, !text.empty() && text.back() == '/'};
    };
    if (wanted) {
        std::set<std::string> seen;
        for (const auto& name : *wanted) {
            if (!seen.insert(name).second) continue;
            zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_ENC_GUESS);
            if (index < 0) return failure("the archive has no entry \"" + name + "\"");
            entries.push_back(entryAt(static_cast<zip_uint64_t>(index)));
        }
    } else {
        zip_int64_t count = zip_get_num_entries(archive.get(), 0);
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
        if (!extract(archive.get(), entry, staging / entry.name, reason)) {
            cleanStaging();
            return failure(reason);
        }
    }
    UnzipResult result;
    std::vector<fs::path> moved;
    for (const auto& entry : entries) {
        fs::path target = root / entry.name;
        if (entry.folder) {
            fs::create_directories(target, ec);
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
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

Handle unzip(const fs::path& archive, const fs::path& destination, std::optional<std::vector<std::string>> entries,
             UnzipListener listener) {
    UnzipResult result = unzipNow(archive, destination, entries);
    return runtime().performWithDelay(0, [listener = std::move(listener), result = std::move(result)](const TimerEvent&) {
        if (listener) listener(result);
    });
}

}  // namespace engine::zip
