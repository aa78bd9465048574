/*
 * Serves named secrets from one backend, chosen lazily and then reused. Each get, set and remove
 * first goes through backend(), which settles the choice for the current documents folder, then
 * passes the call on and logs an Unavailable result before returning it unchanged. The choice
 * comes from the record in the documents folder, then from an existing credentials file, and only
 * then from probing the Secret Service. An installed backend bypasses all of this until it is
 * replaced or the runtime resets.
 */
#include "engine/credentials/CredentialStore.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/credentials/FileCredentialBackend.h"
#include "engine/credentials/MemoryCredentialBackend.h"
#include "engine/credentials/PrivateFile.h"
#include "engine/credentials/SecretServiceBackend.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"

namespace engine {
namespace {

constexpr const char* kSecretService = "secret-service";
constexpr const char* kFile = "file";

// The backend recorded in the documents folder, "" when none is recorded.
std::string recordedChoice() {
    // No record is the normal first run and gives "" silently. A record that cannot be parsed, or
    // that names anything but the two persistent backends, also gives "" but with a warning.
    auto text = files().read(CredentialStore::kChoiceFileName, BaseDir::Documents);
    if (!text) return {};
    auto parsed = json::parse(*text);
    std::string name = parsed ? json::getString(*parsed, "backend", "", "credential backend") : std::string();
    if (name != kSecretService && name != kFile) {
        log::warn("the recorded credential backend is unreadable; choosing again");
        return {};
    }
    return name;
}

// A failed write is only logged: the chosen backend still serves this run, and a later run has to
// choose again.
void recordChoice(const std::string& name) {
    nlohmann::json record = {{"backend", name}};
    if (!writePrivateFile(CredentialStore::kChoiceFileName, record.dump(), BaseDir::Documents)) {
        log::warn("the chosen credential backend could not be recorded");
    }
}

}  // namespace

struct CredentialStore::State {
    std::unique_ptr<CredentialBackend> backend;
    std::filesystem::path folder;  // the documents folder the backend was chosen for
    bool installed = false;        // put in by a test: kept whatever the folder
    int secretServiceTimeoutMs = 1500;
};

CredentialStore::CredentialStore() : s_(std::make_unique<State>()) {}
CredentialStore::~CredentialStore() = default;

CredentialBackend& CredentialStore::backend() {
    const auto& documents = files().folder(BaseDir::Documents);
    // The backend is kept only while the documents folder stays the same, because both the record
    // and the file backend belong to that folder. An installed one has no folder to match.
    if (s_->backend && (s_->installed || s_->folder == documents)) return *s_->backend;

    std::string choice = recordedChoice();
    if (choice.empty() && files().exists(FileCredentialBackend::kFileName, BaseDir::Documents)) {
        choice = kFile;  // entries already live in the file: keep them there
    }
    // Only a choice made by probing is recorded below. One derived from the existing credentials
    // file is derived again from that file next time.
    bool fresh = choice.empty();
    if (fresh) {
        SecretServiceBackend candidate(documents.string(), s_->secretServiceTimeoutMs);
        // The probe runs only for a fresh choice. A recorded "secret-service" is used without
        // asking, so a service that is down leads to Unavailable results and not to a switch to
        // the file, where the stored entries would seem to be missing.
        choice = SecretServiceBackend::builtIn() && candidate.probe() ? kSecretService : kFile;
    }
    if (choice == kSecretService) {
        s_->backend = std::make_unique<SecretServiceBackend>(documents.string(), s_->secretServiceTimeoutMs);
    } else {
        s_->backend = std::make_unique<FileCredentialBackend>();
    }
    s_->folder = documents;
    s_->installed = false;
    if (fresh) recordChoice(choice);
    log::info(fmt::format("credential store: {}", choice));
    return *s_->backend;
}

namespace {

// The log key joins backend and operation, as in "credentials:file:read", so a failing read does
// not hide the first failing write. Missing is an ordinary answer and is not reported.
void reportUnavailable(const CredentialBackend& backend, std::string_view operation) {
    log::once(log::Level::Warn, fmt::format("credentials:{}:{}", backend.name(), operation),
              fmt::format("the credential store ({}) did not answer a {}; nothing was written in its place",
                          backend.name(), operation));
}

}  // namespace

CredentialValue CredentialStore::get(std::string_view entry) {
    auto& store = backend();
    CredentialValue value = store.get(std::string(entry));
    if (value.status == CredentialStatus::Unavailable) reportUnavailable(store, "read");
    return value;
}

CredentialStatus CredentialStore::set(std::string_view entry, std::string_view secret) {
    auto& store = backend();
    CredentialStatus status = store.set(std::string(entry), std::string(secret));
    if (status == CredentialStatus::Unavailable) reportUnavailable(store, "write");
    return status;
}

CredentialStatus CredentialStore::remove(std::string_view entry) {
    auto& store = backend();
    CredentialStatus status = store.remove(std::string(entry));
    if (status == CredentialStatus::Unavailable) reportUnavailable(store, "removal");
    return status;
}

std::string CredentialStore::backendName() { return backend().name(); }

// Takes ownership and destroys the previous backend, so references to that one end here. Null
// clears the installed mark too, which makes the next call choose afresh.
void CredentialStore::installBackend(std::unique_ptr<CredentialBackend> backend) {
    s_->backend = std::move(backend);
    s_->installed = s_->backend != nullptr;
}

MemoryCredentialBackend& CredentialStore::useMemoryBackend() {
    auto memory = std::make_unique<MemoryCredentialBackend>();
    // Taken before the move: the object stays at its heap address while ownership passes to the
    // store. The reference holds until another backend is installed or the runtime resets.
    auto& ref = *memory;
    installBackend(std::move(memory));
    return ref;
}

// Read when backend() builds or probes a Secret Service backend; one already in use is not updated
// from here.
void CredentialStore::setSecretServiceTimeoutMs(int timeoutMs) { s_->secretServiceTimeoutMs = timeoutMs; }

// The reset hook is registered on first use and only once, since runtime resets keep their hooks.
CredentialStore& credentials() {
    static CredentialStore instance;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Each test starts with no backend chosen, so a memory backend one
        // test installed never serves the next.
        runtime().addResetHook([] { credentials().installBackend(nullptr); });
    }
    return instance;
}

}  // namespace engine
