/*
 * Keeps one extra PEM text for the whole process, and a counter that goes up when that text
 * changes, so that whatever was built from the old text can be recognised as out of date.
 */
#include "engine/net/NetSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/net/TlsTrust.h"

namespace engine::net {
namespace {

std::string& extraPem() {
    static std::string pem;
    return pem;
}

std::uint64_t gGeneration = 0;

}  // namespace

std::uint64_t trustGeneration() { return gGeneration; }

bool setExtraCaFile(const std::filesystem::path& pemFile) {
    if (pemFile.empty()) {
        if (!extraPem().empty()) ++gGeneration;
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
    // Loading the same text again leaves the counter alone, so the trusted store is not rebuilt
    // for nothing.
    if (pem != extraPem()) ++gGeneration;
    extraPem() = std::move(pem);
    return true;
}

const std::string& extraCaPem() { return extraPem(); }

}  // namespace engine::net
