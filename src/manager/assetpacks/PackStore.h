#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The feature packs' records in the asset settings ("assetConfig.json"):
// the pack list, one record `featureInfo` per pack and the list of entries
// its last unpack produced. Names passed here are cleaned already. Stored
// values are read through type-checked accessors: the file may hold
// anything.
namespace packs {

inline constexpr const char* kPackListKey = "assetfeaturelist";
inline constexpr const char* kRecordKeyPrefix = "assetfeature";
inline constexpr const char* kEntryListKeyPrefix = "assetfeatureassetlist";

// Cleaned names in the order their records were first stored.
std::vector<std::string> packList();

// Hands the listed names to the image and sound lookups' pack test.
void publishPackNames();

// The stored record, or null when there is none.
nlohmann::json storedRecord(const std::string& name);
// Stores the record under its featureName and lists the name when new.
void storeRecord(const nlohmann::json& record);
// Removes the record and the entry list; the name stays in the pack list.
void forgetPack(const std::string& name);

// Paths relative to the temporary folder; empty when none are stored.
std::vector<std::string> entryList(const std::string& name);
void storeEntryList(const std::string& name, const std::vector<std::string>& entries);
// The entries of a full unpack worth keeping: without "__MACOSX/",
// ".DS_Store" and the pack's top folder itself.
// Mac archive litter ("__MACOSX/...", ".DS_Store"), never unpacked or listed.
bool isArchiveLitter(std::string_view entry);
// The entries of a pack's archive that may be unpacked: those under
// "<name>/", litter left out. Nothing when any other entry is there: a pack
// writes into its own folder only, never over the file cache's index or
// another pack.
std::optional<std::vector<std::string>> entriesInsidePack(const std::string& name,
                                                          const std::vector<std::string>& archiveEntries);
std::vector<std::string> keptEntries(const std::string& name, const std::vector<std::string>& unpacked);

// A fresh record for a pack and the asked version ("" when none).
nlohmann::json createNewFeatureInfo(const std::string& name, const std::string& version);

// Fields of a record, with their defaults when absent or mistyped.
std::string featureName(const nlohmann::json& record);
std::string fileName(const nlohmann::json& record);
std::string fileTarget(const nlohmann::json& record);
std::string assetScale(const nlohmann::json& record);
std::optional<std::string> version(const nlohmann::json& record);
bool flag(const nlohmann::json& record, const char* field);

// The image scale a record is made for: the picture suffix without "@".
std::string currentAssetScale();
// Release builds fetch through the content-delivery service.
bool fromContentDelivery();
// The key under which the file cache lists the record's zip.
std::string cacheKey(const nlohmann::json& record);

}  // namespace packs
