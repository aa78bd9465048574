#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one place every loader of content (pictures, sheets, masks, remote
// pictures, sounds, fonts, skeletons, atlases) reports what a player would
// miss on screen or in the speakers. Each fault is logged once per kind and
// name as `content fault: <kind> "<name>": <why>`, so a grep over run logs
// lists them all; a scripted run under --strict-content fails on the first.
//
// Misses that are meant (an optional variant tried before its fallback, an
// address refused by rule) are not faults: a probe runs inside a
// ContentProbe, and a refusal is not reported.
namespace engine::content {

// TextKey: a text shown as its raw key; ShownValue: a text showing a number
// no player should see (an exponent, a minus on an amount, ...). Both are
// found by whoever looks at the screen.
enum class FaultKind { Picture, Mask, ContentPicture, RemotePicture, Sound, Font, Skeleton, Atlas, TextKey, ShownValue };

// "picture", "mask", "content picture", "remote picture", "sound", "font",
// "skeleton", "atlas", "text key", "shown value".
const char* kindName(FaultKind kind);

struct Fault {
    FaultKind kind;
    std::string name;
    std::string why;
};

// Logged (as a warning) and kept, once per kind and name; dropped inside a
// ContentProbe.
void reportFault(FaultKind kind, std::string_view name, std::string_view why);
// Every fault kept since start or the last reset, in the order reported.
const std::vector<Fault>& faults();
// "picture \"assets/res/x.png\": not found", on one line.
std::string describe(const Fault& fault);

// While one lives, the loads it covers are questions ("is it there?"), not
// needs: their misses are not faults. Nests.
class ContentProbe {
public:
    ContentProbe();
    ~ContentProbe();
    ContentProbe(const ContentProbe&) = delete;
    ContentProbe& operator=(const ContentProbe&) = delete;
};

}  // namespace engine::content
