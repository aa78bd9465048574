// The credential file backend over a file it finds in the documents folder:
// the input is the file's text. The entries the app uses are read, one is
// written and one removed (each only where the file allows), and read again.
#include <initializer_list>

#include "engine/credentials/FileCredentialBackend.h"
#include "fuzz/FuzzFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    fuzz::put(engine::FileCredentialBackend::kFileName, fuzz::text(data, size), engine::BaseDir::Documents);
    engine::FileCredentialBackend backend;
    for (const char* entry : {"session", "login.email", "", "password"}) (void)backend.get(entry);
    (void)backend.set("session", "s3cr3t");
    (void)backend.remove("login.email");
    (void)backend.get("session");
    return 0;
}
