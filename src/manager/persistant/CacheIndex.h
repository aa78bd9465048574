#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The file cache's index "persist/persist.info" in the temporary folder and
// the set of addresses validated in this run. The index is read once per run
// at its first use (and the folder swept of files it does not name), kept in
// memory and written back whole after every change that must last.
class CacheIndex {
public:
    static constexpr const char* kFolder = "persist";
    static constexpr const char* kIndexFile = "persist/persist.info";

    CacheIndex();
    ~CacheIndex();
    CacheIndex(const CacheIndex&) = delete;
    CacheIndex& operator=(const CacheIndex&) = delete;

    // The first step of every operation that uses the index.
    void access();

    // The fileinfo record stored for the address; nullptr when there is none.
    const nlohmann::json* entry(const std::string& key) const;
    void setEntry(const std::string& key, const nlohmann::json& info);
    bool removeEntry(const std::string& key);
    // Raises fileCounter (in memory) and answers the new value.
    std::int64_t nextFileNumber();
    // Writes the whole index; false (logged) when it could not be written.
    bool save();

    // Whether a cache file (a name relative to the temporary folder) is there.
    static bool fileExists(const std::string& cacheName);

    bool isValidated(const std::string& key) const;
    void markValidated(const std::string& key);
    void clearValidated();

private:
    struct State;
    std::unique_ptr<State> s_;

    void read();
    void sweep();
};
