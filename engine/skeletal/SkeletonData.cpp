/*
 * Turns skeleton JSON into plain structs of bones, slots, skins and animations, and answers
 * lookups by name. Loading reads the file's text and hands it to parsing, which checks the root
 * and the scale and then lets one function fill a fresh object section by section. Bones are read
 * before slots because both parents and slots are turned from names into indices into the bone
 * list. A broken bone or slot rejects the whole skeleton, while odd skins, attachments or events
 * are skipped or fall back to defaults. Lengths and positions are scaled during reading, so
 * nothing later needs the scale.
 */
#include "engine/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

namespace engine::skeletal {
namespace {

using Json = nlohmann::json;
namespace jr = engine::json;
constexpr std::string_view kContext = "skeleton data";

// Infinite or NaN values give way to the fallback, which also keeps NaN out of the event sort,
// where it would break the ordering.
double number(const Json& j, std::string_view key, double fallback) {
    double v = jr::getNumber(j, key, fallback, kContext);
    return std::isfinite(v) ? v : fallback;
}

// The latest "time" of any key anywhere in an animation: its duration.
double lastKeyTime(const Json& j) {
    // Starting at zero gives an animation without timed keys a duration of 0. Keys at 0.5 and 1.25
    // in one timeline and 0.8 in another give 1.25.
    double latest = 0;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A "time" that is not a number falls to the other branch and is searched like any
            // nested value.
            if (it.key() == "time" && it->is_number()) {
                double t = it->get<double>();
                if (std::isfinite(t)) latest = std::max(latest, t);
            } else {
                latest = std::max(latest, lastKeyTime(*it));
            }
        }
    } else if (j.is_array()) {
        for (const auto& item : j) latest = std::max(latest, lastKeyTime(item));
    }
    return latest;
}

// The key in the skin is the default name, and the resulting name is the default path: key "head"
// with name "face/head" and no path gets the path "face/head". Rotation and scale factors are not
// lengths, so they stay unscaled.
AttachmentData readAttachment(const std::string& name, const Json& j, double scale) {
    AttachmentData a;
    a.name = jr::getString(j, "name", name, kContext);
    a.type = jr::getString(j, "type", "region", kContext);
    a.path = jr::getString(j, "path", a.name, kContext);
    a.x = number(j, "x", 0) * scale;
    a.y = number(j, "y", 0) * scale;
    a.rotation = number(j, "rotation", 0);
    a.scaleX = number(j, "scaleX", 1);
    a.scaleY = number(j, "scaleY", 1);
    a.width = number(j, "width", 0) * scale;
    a.height = number(j, "height", 0) * scale;
    return a;
}

SkinData readSkin(std::string name, const Json& slots, double scale) {
    SkinData skin;
    skin.name = std::move(name);
    // A skin whose attachments are not an object is kept by name, but empty.
    if (!slots.is_object()) return skin;
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (!slot->is_object()) continue;
        auto& into = skin.attachments[slot.key()];
        // Entries are stored under the JSON key, not the attachment's own "name", so lookups must
        // use the key even where the two differ.
        for (auto a = slot->begin(); a != slot->end(); ++a) into[a.key()] = readAttachment(a.key(), *a, scale);
    }
    return skin;
}

// Returns false at the first broken bone or slot and may leave the data half filled, so the caller
// must drop it then.
bool fill(SkeletonData& d, const Json& root, double scale) {
    const Json& info = jr::getObject(root, "skeleton", kContext);
    d.x = number(info, "x", 0) * scale;
    d.y = number(info, "y", 0) * scale;
    d.width = number(info, "width", 0) * scale;
    d.height = number(info, "height", 0) * scale;

    // Searches the bones read so far, so a bone can't name itself or a later one as parent. With
    // duplicate names the first bone wins.
    auto boneIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < d.bones.size(); ++i) {
            if (d.bones[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    for (const auto& b : jr::getArray(root, "bones", kContext)) {
        BoneData bone;
        bone.name = jr::getString(b, "name", {}, kContext);
        std::string parent = jr::getString(b, "parent", {}, kContext);
        // Parents come before their children; anything else is broken data.
        bone.parent = parent.empty() ? -1 : boneIndex(parent);
        // An index of -1 is valid for a root, which names no parent; with a parent named, it means
        // the name was not found.
        if (bone.name.empty() || (!parent.empty() && bone.parent < 0)) return false;
        bone.x = number(b, "x", 0) * scale;
        bone.y = number(b, "y", 0) * scale;
        bone.rotation = number(b, "rotation", 0);
        bone.scaleX = number(b, "scaleX", 1);
        bone.scaleY = number(b, "scaleY", 1);
        bone.length = number(b, "length", 0) * scale;
        d.bones.push_back(std::move(bone));
    }
    if (d.bones.empty()) return false;

    for (const auto& s : jr::getArray(root, "slots", kContext)) {
        SlotData slot;
        slot.name = jr::getString(s, "name", {}, kContext);
        // A slot without a bone name also gets -1, since no bone with an empty name was let in
        // above.
        slot.bone = boneIndex(jr::getString(s, "bone", {}, kContext));
        slot.attachment = jr::getString(s, "attachment", {}, kContext);
        if (slot.name.empty() || slot.bone < 0) return false;
        d.slots.push_back(std::move(slot));
    }

    // Both layouts end in the same list; a value that is neither array nor object leaves it empty
    // without failing the read.
    const Json& skins = jr::field(root, "skins");
    if (skins.is_array()) {
        for (const auto& s : skins) {
            d.skins.push_back(readSkin(jr::getString(s, "name", {}, kContext),
                                       jr::getObject(s, "attachments", kContext), scale));
        }
    } else if (skins.is_object()) {
        for (auto s = skins.begin(); s != skins.end(); ++s) d.skins.push_back(readSkin(s.key(), *s, scale));
    }

    const Json& eventDefs = jr::getObject(root, "events", kContext);
    for (const auto& [name, a] : jr::getObject(root, "animations", kContext).items()) {
        AnimationData anim;
        anim.name = name;
        anim.duration = lastKeyTime(a);
        for (const auto& key : jr::getArray(a, "events", kContext)) {
            SkeletonEvent e;
            e.name = jr::getString(key, "name", {}, kContext);
            const Json& def = jr::field(eventDefs, e.name);
            e.time = number(key, "time", 0);
            // The key's value wins over the event's definition, which wins over zero: a definition
            // of 3 gives 3 for a key without "int" and 5 for a key that sets 5.
            e.intValue = jr::getInt(key, "int", jr::getInt(def, "int", 0, kContext), kContext);
            e.floatValue = number(key, "float", number(def, "float", 0));
            e.stringValue = jr::getString(key, "string", jr::getString(def, "string", {}, kContext), kContext);
            // Nameless events are dropped, though their times have already counted towards the
            // duration.
            if (!e.name.empty()) anim.events.push_back(std::move(e));
        }
        // Stable, so events at the same time keep their order from the file.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const auto& l, const auto& r) { return l.time < r.time; });
        d.animations.push_back(std::move(anim));
    }
    return true;
}

}  // namespace

// Returns null when the slot or the attachment is unknown. The pointer leads into this skin's map
// and must not outlive it.
const AttachmentData* SkinData::find(const std::string& slot, const std::string& attachment) const {
    auto s = attachments.find(slot);
    if (s == attachments.end()) return nullptr;
    auto a = s->second.find(attachment);
    return a == s->second.end() ? nullptr : &a->second;
}

std::shared_ptr<SkeletonData> SkeletonData::parse(std::string_view text, double scale, std::string_view what) {
    auto root = engine::json::parse(text);
    if (!root || !root->is_object()) {
        log::warn(fmt::format("skeletal: {} is not skeleton data (no JSON object)", what));
        return nullptr;
    }
    // Zero, negative and non-finite scales become 1. NaN needs the finite check, as it would pass
    // the comparison with zero.
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    auto data = std::make_shared<SkeletonData>();
    if (!fill(*data, *root, scale)) {
        log::warn(fmt::format("skeletal: {} is not skeleton data (bones or slots missing or broken)", what));
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view folder, std::string_view file, BaseDir base,
                                                       double scale) {
    // Joined without a separator, so the folder must bring its own trailing slash.
    std::string name = std::string(folder) + std::string(file);
    auto text = files().read(name, base);
    if (!text) {
        content::reportFault(content::FaultKind::Skeleton, name, "cannot be read");
        return nullptr;
    }
    auto data = parse(*text, scale, name);
    if (!data) content::reportFault(content::FaultKind::Skeleton, name, "not skeleton data");
    return data;
}

// The first of equal names wins. The pointer leads into the vector, so it lasts only while that is
// neither changed nor destroyed.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const SkinData* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& s : skins) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace engine::skeletal
