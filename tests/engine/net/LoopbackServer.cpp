#include "tests/engine/net/LoopbackServer.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<testserver::Server> gServer;
fs::path gContent;

void writeFile(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

}  // namespace

std::string LoopbackServer::bigContent() {
    std::string data(kBigSize, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 23);
    return data;
}

testserver::Server& LoopbackServer::get() {
    if (!gServer) {
        std::string pattern = (fs::temp_directory_path() / "glimmora-content-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        gContent = pattern;
        writeFile(gContent / "hello.txt", "Served by the test game server.\n");
        writeFile(gContent / "big.bin", bigContent());
        testserver::Options options;
        options.contentDir = gContent;
        options.log = [](std::string_view) {};
        gServer = std::make_unique<testserver::Server>(options);
        gServer->start();
        std::atexit(&LoopbackServer::stop);
    }
    return *gServer;
}

nlohmann::json LoopbackServer::scenarioCopy(const std::string& path) {
    std::ifstream in(testserver::Server::defaultScenarioDir() / (path + ".json"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto& server = get();
    for (auto [name, value] : {std::pair<std::string, std::string>{"${host}", testserver::Server::host()},
                               {"${port}", std::to_string(server.port())},
                               {"${plain_port}", std::to_string(server.plainPort())}}) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    // Times around now, as the server writes them: "${now}", "${now+SECONDS}" and "${now-SECONDS}".
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    static const std::regex kTime(R"(\$\{now(?:([+-]\d+))?\})");
    std::string resolved;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), kTime), end; it != end; ++it) {
        resolved.append(last, (*it)[0].first);
        resolved += std::to_string(now + ((*it)[1].matched ? std::stoll((*it)[1].str()) : 0));
        last = (*it)[0].second;
    }
    resolved.append(last, text.cend());
    return nlohmann::json::parse(resolved, nullptr, false);
}

const fs::path& LoopbackServer::contentDir() { return gContent; }

void LoopbackServer::stop() {
    if (gServer) gServer->stop();
    gServer.reset();
    std::error_code ec;
    if (!gContent.empty()) fs::remove_all(gContent, ec);
}
