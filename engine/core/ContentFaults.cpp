#include "engine/core/ContentFaults.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine::content {
namespace {

struct Sink {
    std::vector<Fault> faults;
    std::set<std::pair<FaultKind, std::string>> seen;
    int probes = 0;
};

// A holder, so each test (and app reset) starts with no faults.
Global<Sink> sink;

// One line per fault, whatever the name holds (a text shown raw may wrap).
std::string oneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

const char* kindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Picture: return "picture";
        case FaultKind::Mask: return "mask";
        case FaultKind::ContentPicture: return "content picture";
        case FaultKind::RemotePicture: return "remote picture";
        case FaultKind::Sound: return "sound";
        case FaultKind::Font: return "font";
        case FaultKind::Skeleton: return "skeleton";
        case FaultKind::Atlas: return "atlas";
        case FaultKind::TextKey: return "text key";
        case FaultKind::ShownValue: return "shown value";
    }
    return "content";
}

std::string describe(const Fault& fault) {
    return fmt::format("{} \"{}\": {}", kindName(fault.kind), oneLine(fault.name), oneLine(fault.why));
}

void reportFault(FaultKind kind, std::string_view name, std::string_view why) {
    Sink& s = sink.get();
    if (s.probes > 0) return;
    if (!s.seen.emplace(kind, std::string(name)).second) return;
    s.faults.push_back({kind, std::string(name), std::string(why)});
    log::warn("content fault: " + describe(s.faults.back()));
}

const std::vector<Fault>& faults() { return sink->faults; }

ContentProbe::ContentProbe() { ++sink->probes; }

ContentProbe::~ContentProbe() {
    // The holder may have been reset while the probe ran (a test's reset).
    if (sink.exists() && sink->probes > 0) --sink->probes;
}

}  // namespace engine::content
