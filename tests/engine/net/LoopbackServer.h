#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "testserver/server.h"

// One test server per test binary on loopback, with a content folder of its
// own (small and large files) made when it starts.
class LoopbackServer {
public:
    static testserver::Server& get();
    static const std::filesystem::path& contentDir();
    static void stop();

    static constexpr std::size_t kBigSize = 3 * 1024 * 1024 + 17;
    static std::string bigContent();
};
