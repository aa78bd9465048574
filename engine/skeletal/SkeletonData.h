#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/FileSystem.h"

namespace engine::skeletal {

// Lengths and positions below are already multiplied by the scale the data
// was read at. Angles are in degrees, counter-clockwise with y up, as
// skeleton data is authored.
struct BoneData {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; may be empty
};

struct AttachmentData {
    std::string name;
    std::string type = "region";
    std::string path;  // the atlas region; the name when empty
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SkinData {
    std::string name;
    // slot name -> attachment name -> attachment
    std::map<std::string, std::map<std::string, AttachmentData>> attachments;
    const AttachmentData* find(const std::string& slot, const std::string& attachment) const;
};

// An event as an animation fires it: the event's defaults with what its key
// sets over them.
struct SkeletonEvent {
    std::string name;
    double time = 0;  // seconds into the animation
    long long intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    double duration = 0;                // seconds: the last key of any timeline
    std::vector<SkeletonEvent> events;  // by time
};

// Skeleton data in the usual JSON form: "skeleton", "bones", "slots",
// "skins" (an array of {name, attachments} or an object by skin name),
// "events" and "animations".
class SkeletonData {
public:
    // Nothing (logged, naming `what`) for text that is not such data.
    static std::shared_ptr<SkeletonData> parse(std::string_view text, double scale, std::string_view what);
    static std::shared_ptr<const SkeletonData> load(std::string_view folder, std::string_view file, BaseDir base,
                                                    double scale);

    // The setup pose's box, y up.
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view name) const;
    const SkinData* findSkin(std::string_view name) const;
};

}  // namespace engine::skeletal
