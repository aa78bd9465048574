#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "testserver/server.h"

// One test server per test binary on loopback, serving a private copy of the
// test server's content folder (texts and cv.json included) that tests may
// change to make files new.
class ContentServer {
public:
    static testserver::Server& get();
    static const std::filesystem::path& contentDir();
    // Writes (or replaces) a served file, path relative to the content folder.
    static void write(std::string_view path, std::string_view data);
    static void remove(std::string_view path);
    static void stop();
};
