#pragma once

#include <map>
#include <string>

#include "engine/credentials/CredentialBackend.h"

namespace engine {

// Entries kept in memory only, for tests. It can be told to stop answering,
// so callers' handling of an unreachable store can be tested.
class MemoryCredentialBackend final : public CredentialBackend {
public:
    const char* name() const override { return "memory"; }
    CredentialValue get(const std::string& entry) override;
    CredentialStatus set(const std::string& entry, const std::string& secret) override;
    CredentialStatus remove(const std::string& entry) override;

    void setAnswering(bool answering) { answering_ = answering; }
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
    bool answering_ = true;
};

}  // namespace engine
