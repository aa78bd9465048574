/*
 * Runs a single server for the test process, started by the first get() over a temporary copy of
 * the default content, which is deleted at exit. Call get() before the other methods, since
 * gContent is empty until then.
 */
#include "tests/src/remote/ContentServer.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<testserver::Server> gServer;
fs::path gContent;

}  // namespace

testserver::Server& ContentServer::get() {
    if (!gServer) {
        std::string pattern = (fs::temp_directory_path() / "glimmora-remote-XXXXXX").string();
        // mkdtemp() replaces the X characters in the string's own buffer, so pattern holds the
        // real folder name afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        gContent = pattern;
        fs::copy(testserver::Server::defaultContentDir(), gContent, fs::copy_options::recursive);
        testserver::Options options;
        options.contentDir = gContent;
        options.log = [](std::string_view) {};
        gServer = std::make_unique<testserver::Server>(options);
        gServer->start();
        std::atexit(&ContentServer::stop);
    }
    return *gServer;
}

const fs::path& ContentServer::contentDir() { return gContent; }

void ContentServer::write(std::string_view path, std::string_view data) {
    // relative_path() drops a leading slash; joining "/a.txt" as it is would discard gContent and
    // name a file at the root.
    fs::path file = gContent / fs::path(path).relative_path();
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
}

void ContentServer::remove(std::string_view path) {
    std::error_code ec;
    fs::remove(gContent / fs::path(path).relative_path(), ec);
}

void ContentServer::stop() {
    // The server stops before its folder is deleted.
    if (gServer) gServer->stop();
    gServer.reset();
    std::error_code ec;
    if (!gContent.empty()) fs::remove_all(gContent, ec);
}
