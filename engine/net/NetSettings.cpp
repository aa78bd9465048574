#include "engine/net/NetSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::net {
namespace {

std::string& extraPem() {
    static std::string pem;
    return pem;
}

}  // namespace

bool setExtraCaFile(const std::filesystem::path& pemFile) {
    if (pemFile.empty()) {
        extraPem().clear();
        return true;
    }
    std::ifstream in(pemFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string pem = text.str();
    if (!in || pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
        log::error("no CA certificate in " + pemFile.string());
        return false;
    }
    extraPem() = std::move(pem);
    return true;
}

const std::string& extraCaPem() { return extraPem(); }

}  // namespace engine::net
