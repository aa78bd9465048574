// The file-cache index reader: any text as "persist/persist.info" beside a
// few cache files, then the cache operations that use the index and a save
// that must read back the same.
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/persistantManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto text = fuzz::text(data, size);
    constexpr auto tmp = engine::BaseDir::Temporary;
    fuzz::put(CacheIndex::kIndexFile, text, tmp);
    for (const char* name : {"persist/file1.png", "persist/file2", "persist/file3.v2.json", "persist/other"}) {
        fuzz::put(name, "x", tmp);
    }

    std::vector<std::string> keys{"https://content.example.org/a.png"};
    if (auto parsed = engine::json::parse(text); parsed && parsed->is_object()) {
        for (const auto& [key, value] : parsed->items()) keys.push_back(key);
    }
    auto& cache = persistantManager.get();
    for (const auto& key : keys) {
        (void)cache.getFileFromCacheWithoutOnlineCheck(key);
        if (auto entry = cache.getFileFromCacheWithoutOnlineCheck(key)) {
            // Whatever the index says, its names stay inside the cache folder.
            if (!engine::files().pathFor(entry->file.fileName, tmp)) std::abort();
            if (entry->file.fileName.rfind("persist/", 0) != 0) std::abort();
        }
    }
    auto& index = cache.index();
    (void)index.nextFileNumber();
    if (!keys.empty()) (void)cache.deletePersistFile(keys.back());
    if (!index.save()) std::abort();

    // The file each address names survives the round trip.
    auto fileOf = [](const CacheIndex& in, const std::string& key) {
        const nlohmann::json* info = in.entry(key);
        return info ? info->at("filename").get<std::string>() : std::string();
    };
    std::vector<std::string> before;
    for (const auto& key : keys) before.push_back(fileOf(index, key));
    engine::resetApp();
    auto& reread = persistantManager->index();
    reread.access();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (fileOf(reread, keys[i]) != before[i]) std::abort();
    }
    return 0;
}
