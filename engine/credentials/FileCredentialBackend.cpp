/*
 * Each call decodes the whole JSON file afresh, so nothing is cached between calls. get only
 * reads, while set and remove change the loaded object and write all of it back through
 * writePrivateFile. A failed load ends a call before the write is reached.
 */
#include "engine/credentials/FileCredentialBackend.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/credentials/PrivateFile.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"

namespace engine {

std::optional<nlohmann::json> FileCredentialBackend::load() const {
    // No file yet counts as an empty store: get answers Missing, and the first set creates the
    // file.
    if (!files().exists(kFileName, BaseDir::Documents)) return nlohmann::json::object();
    auto text = files().read(kFileName, BaseDir::Documents);
    if (!text) {
        log::warn("the credential file cannot be read; its entries are left as they are");
        return std::nullopt;
    }
    auto parsed = json::parse(*text);
    // Valid JSON that is not an object, such as [] or 5, is refused too, because callers look
    // entries up by key.
    if (!parsed || !parsed->is_object()) {
        log::warn("the credential file cannot be decoded; its entries are left as they are");
        return std::nullopt;
    }
    return parsed;
}

bool FileCredentialBackend::save(const nlohmann::json& entries) {
    std::string text;
    try {
        text = entries.dump();
    } catch (const nlohmann::json::exception&) {
        // Only text that is not UTF-8 gets here; the secret is not altered to fit.
        log::warn("a credential entry is not valid text and was not stored");
        return false;
    }
    if (writePrivateFile(kFileName, text, BaseDir::Documents)) return true;
    log::warn("the credential file cannot be written");
    return false;
}

CredentialValue FileCredentialBackend::get(const std::string& entry) {
    auto entries = load();
    if (!entries) return {CredentialStatus::Unavailable, {}};
    auto it = entries->find(entry);
    // A value that is not a string, such as the number 1, reads as Missing, though set may still
    // overwrite it.
    if (it == entries->end() || !it->is_string()) return {CredentialStatus::Missing, {}};
    return {CredentialStatus::Ok, it->get<std::string>()};
}

CredentialStatus FileCredentialBackend::set(const std::string& entry, const std::string& secret) {
    auto entries = load();
    if (!entries) return CredentialStatus::Unavailable;
    (*entries)[entry] = secret;
    return save(*entries) ? CredentialStatus::Ok : CredentialStatus::Unavailable;
}

CredentialStatus FileCredentialBackend::remove(const std::string& entry) {
    auto entries = load();
    if (!entries) return CredentialStatus::Unavailable;
    // Removing an absent entry succeeds without rewriting the file.
    if (entries->erase(entry) == 0) return CredentialStatus::Ok;
    return save(*entries) ? CredentialStatus::Ok : CredentialStatus::Unavailable;
}

}  // namespace engine
