/*
 * Serves entries from a map; while answering_ is false, get, set and remove return Unavailable
 * before touching the map, so its entries can be read again once answering_ is true.
 */
#include "engine/credentials/MemoryCredentialBackend.h"

namespace engine {

CredentialValue MemoryCredentialBackend::get(const std::string& entry) {
    if (!answering_) return {CredentialStatus::Unavailable, {}};
    auto it = entries_.find(entry);
    if (it == entries_.end()) return {CredentialStatus::Missing, {}};
    return {CredentialStatus::Ok, it->second};
}

CredentialStatus MemoryCredentialBackend::set(const std::string& entry, const std::string& secret) {
    if (!answering_) return CredentialStatus::Unavailable;
    entries_[entry] = secret;
    return CredentialStatus::Ok;
}

CredentialStatus MemoryCredentialBackend::remove(const std::string& entry) {
    if (!answering_) return CredentialStatus::Unavailable;
    // Erasing an absent entry does nothing and is Ok too.
    entries_.erase(entry);
    return CredentialStatus::Ok;
}

}  // namespace engine
