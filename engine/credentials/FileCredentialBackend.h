#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/credentials/CredentialBackend.h"

namespace engine {

// Entries in one JSON file of the documents folder that only the user can
// read (mode 0600). A file that cannot be read or decoded makes the backend
// unavailable instead of being replaced, so its entries are not lost.
class FileCredentialBackend final : public CredentialBackend {
public:
    static constexpr const char* kFileName = "credentials.json";

    const char* name() const override { return "file"; }
    CredentialValue get(const std::string& entry) override;
    CredentialStatus set(const std::string& entry, const std::string& secret) override;
    CredentialStatus remove(const std::string& entry) override;

private:
    // The entries as stored, an empty object when there is no file; nothing
    // when the file is there but unusable (logged).
    std::optional<nlohmann::json> load() const;
    bool save(const nlohmann::json& entries);
};

}  // namespace engine
