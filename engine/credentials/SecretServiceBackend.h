#pragma once

#include <memory>
#include <string>

#include "engine/credentials/CredentialBackend.h"

namespace engine {

// Entries in the desktop's Secret Service (through libsecret), each carrying
// the data folder's path as an attribute so that two data folders never see
// each other's entries. Every call waits a bounded time and never asks the
// user anything: a locked collection, a missing service or a slow bus makes
// the call Unavailable. Built only when libsecret is present; otherwise every
// call is Unavailable.
class SecretServiceBackend final : public CredentialBackend {
public:
    explicit SecretServiceBackend(std::string dataFolder, int timeoutMs = 1500);
    ~SecretServiceBackend() override;

    // Whether the service answers now with an unlocked default collection,
    // i.e. whether entries could be written without a prompt.
    bool probe();

    const char* name() const override { return "secret-service"; }
    CredentialValue get(const std::string& entry) override;
    CredentialStatus set(const std::string& entry, const std::string& secret) override;
    CredentialStatus remove(const std::string& entry) override;

    static bool builtIn();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
