/*
 * Keeps a table from address to file record in memory, together with the counter for new file
 * names, and mirrors both to one JSON file. access loads that file and then sweeps the folder, so
 * it has to run before the calls that look up, change or save entries. Changes reach the disk only
 * through save. The set of validated addresses lives beside the table, is not written out and so
 * starts empty in each run.
 */
#include "src/manager/persistant/CacheIndex.h"

#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "src/manager/persistant/CacheNames.h"
#include "utils/loadsave.h"

namespace fs = std::filesystem;
using nlohmann::json;

struct CacheIndex::State {
    bool read = false;
    bool swept = false;
    bool hadIndex = false;  // an index could be read at the first access
    std::int64_t fileCounter = 0;
    json entries = json::object();
    std::set<std::string> validated;
};

CacheIndex::CacheIndex() : s_(std::make_unique<State>()) {}
// Defined here because unique_ptr can destroy State only where the type is complete; the header
// merely declares it.
CacheIndex::~CacheIndex() = default;

void CacheIndex::access() {
    auto& files = engine::files();
    if (!files.exists(kFolder, engine::BaseDir::Temporary)) files.makeFolder(kFolder, engine::BaseDir::Temporary);
    // Reading comes first, since the sweep compares the folder with the loaded entries. Each flag
    // is set before its step, so a step that fails is not repeated in this run.
    if (!s_->read) {
        s_->read = true;
        read();
    }
    if (!s_->swept) {
        s_->swept = true;
        sweep();
    }
}

void CacheIndex::read() {
    json table = loadsave::loadTable(kIndexFile, engine::BaseDir::Temporary);
    if (!table.is_object()) {
        if (!table.is_null()) engine::log::warn("the file cache index is not an object; it starts over");
        return;
    }
    s_->hadIndex = true;
    // An absent counter reads as null and a negative one fails both tests, so either leaves the
    // count at 0. A counter stored as a double is taken only below 9e15, where whole doubles are
    // still exact.
    const json& counter = table["fileCounter"];
    if (counter.is_number_integer() && counter.get<std::int64_t>() >= 0) {
        s_->fileCounter = counter.get<std::int64_t>();
    } else if (counter.is_number() && counter.get<double>() >= 0 && counter.get<double>() < 9e15) {
        s_->fileCounter = engine::json::wholeNumber(counter.get<double>());
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it.key() == "fileCounter") continue;
        const json& info = it.value();
        const json* name = info.is_object() && info.contains("filename") ? &info["filename"] : nullptr;
        // The sweep and the fetches read "filename" as a string without testing it, so an entry
        // that lacks a proper one must not get into the table.
        if (!name || !name->is_string() || !cachenames::isCacheFileName(name->get<std::string>())) {
            engine::log::warn(fmt::format("the file cache index entry for {} names no cache file; it is dropped",
                                          it.key()));
            continue;
        }
        s_->entries[it.key()] = info;
    }
}

void CacheIndex::sweep() {
    // With no index read, no file would count as kept and the sweep would empty the folder.
    if (!s_->hadIndex) return;
    try {
        std::set<std::string> kept;
        for (const auto& [key, info] : s_->entries.items()) kept.insert(info["filename"].get<std::string>());
        auto& files = engine::files();
        auto folder = files.pathFor(kFolder, engine::BaseDir::Temporary);
        if (!folder) return;
        for (const std::string& name : files.list(kFolder, engine::BaseDir::Temporary)) {
            if (name == "persist.info") continue;
            // The folder lists bare names while records hold the prefixed form, so "file3.png" is
            // looked up as "persist/file3.png".
            const std::string cacheName = std::string(kFolder) + "/" + name;
            if (kept.count(cacheName)) continue;
            std::error_code ec;
            if (!fs::is_regular_file(*folder / name, ec)) continue;
            if (!files.remove(cacheName, engine::BaseDir::Temporary)) {
                engine::log::warn(fmt::format("the file cache could not delete the unused file {}", cacheName));
            }
        }
    } catch (const std::exception& e) {
        engine::log::warn(fmt::format("the file cache sweep stopped: {}", e.what()));
    }
}

const json* CacheIndex::entry(const std::string& key) const {
    auto it = s_->entries.find(key);
    // The pointer leads into the table itself and must not be used once the entry is removed.
    return it == s_->entries.end() ? nullptr : &*it;
}

void CacheIndex::setEntry(const std::string& key, const json& info) { s_->entries[key] = info; }

bool CacheIndex::removeEntry(const std::string& key) { return s_->entries.erase(key) > 0; }

// The first number is 1. A number taken for a download that fails is not handed out again in this
// run.
std::int64_t CacheIndex::nextFileNumber() { return ++s_->fileCounter; }

bool CacheIndex::save() {
    json table = s_->entries;
    // The counter shares the top level with the addresses, which is why read skips this key.
    table["fileCounter"] = s_->fileCounter;
    if (loadsave::saveTable(table, kIndexFile, engine::BaseDir::Temporary)) return true;
    engine::log::warn("the file cache index could not be written");
    return false;
}

bool CacheIndex::fileExists(const std::string& cacheName) {
    auto path = engine::files().pathFor(cacheName, engine::BaseDir::Temporary);
    if (!path) return false;
    std::error_code ec;
    return fs::is_regular_file(*path, ec);
}

bool CacheIndex::isValidated(const std::string& key) const { return s_->validated.count(key) > 0; }
void CacheIndex::markValidated(const std::string& key) { s_->validated.insert(key); }
void CacheIndex::clearValidated() { s_->validated.clear(); }
