#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/credentials/CredentialBackend.h"

namespace engine {

class MemoryCredentialBackend;

// Named secrets (passwords, access tokens, session ids) kept apart from the
// app's plain files. The backend is chosen at first use: the desktop's Secret
// Service when it answers without prompting, otherwise a file only the user
// can read in the documents folder. The choice is recorded in the documents
// folder and kept on later runs, so entries are not lost when the desktop
// session changes; when the recorded backend does not answer, calls report
// Unavailable (logged) and nothing is written elsewhere in its place.
// Nothing here ever logs a secret.
class CredentialStore {
public:
    static constexpr const char* kChoiceFileName = "credentials-backend.json";

    CredentialStore();
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    CredentialValue get(std::string_view entry);
    CredentialStatus set(std::string_view entry, std::string_view secret);
    // Removing an entry that does not exist is Ok.
    CredentialStatus remove(std::string_view entry);

    // The name of the backend in use ("secret-service", "file", "memory"),
    // choosing it first when needed.
    std::string backendName();

    // Tests: serve every call from `backend` until the next app reset.
    void installBackend(std::unique_ptr<CredentialBackend> backend);
    MemoryCredentialBackend& useMemoryBackend();
    // How long one Secret Service call may take before it counts as no answer.
    void setSecretServiceTimeoutMs(int timeoutMs);

private:
    struct State;
    std::unique_ptr<State> s_;

    CredentialBackend& backend();
};

// The credential store of the process.
CredentialStore& credentials();

}  // namespace engine
