#pragma once

#include <string>

namespace engine {

enum class CredentialStatus {
    Ok,
    Missing,      // the backend answered: no such entry
    Unavailable,  // the backend did not answer (no service, locked, timed out, unreadable)
};

struct CredentialValue {
    CredentialStatus status = CredentialStatus::Missing;
    std::string secret;

    bool found() const { return status == CredentialStatus::Ok; }
};

// One place where secrets can be kept under entry names. Implementations
// never log a secret. Removing an entry that does not exist is Ok.
class CredentialBackend {
public:
    virtual ~CredentialBackend() = default;
    // "secret-service", "file" or "memory".
    virtual const char* name() const = 0;
    virtual CredentialValue get(const std::string& entry) = 0;
    virtual CredentialStatus set(const std::string& entry, const std::string& secret) = 0;
    virtual CredentialStatus remove(const std::string& entry) = 0;
};

}  // namespace engine
