/*
 * Writes trace events as single JSON lines to a file, an observer function, or both. Either one
 * turns tracing on, and emit() returns at once when neither is set. The two are independent:
 * close() leaves the observer in place.
 */
#include "engine/core/Trace.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::trace {
namespace {

std::FILE* gFile = nullptr;
void (*gObserver)(const std::string&) = nullptr;

}  // namespace

bool open(const std::string& path) {
    // A second open() closes the earlier file first, so its handle is not leaked.
    close();
    gFile = std::fopen(path.c_str(), "w");
    if (!gFile) {
        log::error("cannot open the trace file " + path);
        return false;
    }
    return true;
}

void close() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
}

bool enabled() { return gFile != nullptr || gObserver != nullptr; }

void emit(std::string_view kind, const nlohmann::json& fields) {
    if (!enabled()) return;
    nlohmann::json line = nlohmann::json::object();
    line["t"] = runtime().getTimer();
    line["kind"] = kind;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    }
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw out of emit().
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (gFile) {
        std::fputs(text.c_str(), gFile);
        std::fputc('\n', gFile);
        // Flushed per line, so the lines written so far survive a crash.
        std::fflush(gFile);
    }
    if (gObserver) gObserver(text);
}

std::string mask(std::string_view secret) { return secret.empty() ? std::string() : std::string("***"); }

std::string shortHash(std::string_view id) {
    if (id.empty()) return {};
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : id) {
        h ^= c;
        h *= 16777619u;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(8, '0');
    // Fills from the right, lowest four bits first, which keeps leading zeros: 0x1a becomes
    // "0000001a".
    for (int i = 7; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 15];
    return out;
}

void setObserver(void (*observer)(const std::string& line)) { gObserver = observer; }

}  // namespace engine::trace
