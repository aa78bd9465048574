/*
 * Loads sounds by name on demand, picks a channel for each start and keeps the mute settings and
 * the delayed plays. The play calls test the event mute first, then find the entry, then end in
 * start(), which applies the lobby rule and the global switch before it touches the audio engine.
 * Entries in sounds_ remember the channel of their last start, and the stop, volume and is-playing
 * calls by name rely on that number. Settings are read from dataManager at first need, not at
 * construction. Delayed plays sit in pending_ until they fire or are cancelled.
 */
#include "src/manager/soundManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

engine::Global<SoundManager> soundManager;

namespace {

constexpr const char* kEnabledKey = "soundEnabled";
constexpr const char* kBlockedKey = "soundBlockEvents";

std::vector<int> allChannels() {
    std::vector<int> list;
    for (int c = 1; c <= engine::Audio::kChannels; ++c) list.push_back(c);
    return list;
}

}  // namespace

// Delegates first, so the member default of 1 is in place before the body lowers the volume to
// 0.8.
SoundManager::SoundManager() : SoundManager(allChannels()) {
    volume_ = 0.8;
    // The app's manager plays the buttons' click sounds; it is reached
    // through its holder when a tap comes.
    kit::TouchGroupButton::setClickSoundPlayer([](const std::string& name) { soundManager->playSFX(name); });
}

SoundManager::SoundManager(std::vector<int> channels) : channels_(std::move(channels)) {}

// The timers' callbacks hold a raw this, so none may outlive the manager; alive_ guards the same
// thing from inside the callback.
SoundManager::~SoundManager() {
    for (auto& pending : pending_) engine::runtime().cancelTimer(pending.timer);
}

// Runs its body once; later calls return at the flag. A stored switch that is not a boolean counts
// as on and is written back as true, so the next start finds a proper value.
void SoundManager::loadSettings() {
    if (settingsLoaded_) return;
    settingsLoaded_ = true;
    const json enabled = dataManager->getLocalConfigValue(kEnabledKey);
    if (enabled.is_boolean()) {
        enabled_ = enabled.get<bool>();
    } else {
        enabled_ = true;
        dataManager->setLocalConfigValue(kEnabledKey, true);
    }
    const json blocked = dataManager->getLocalConfigValue(kBlockedKey);
    if (blocked.is_object()) {
        for (const auto& [slug, value] : blocked.items()) {
            // Only slugs stored as true are muted; false or a value of another type leaves the
            // event audible.
            if (value.is_boolean() && value.get<bool>()) blockedEventSounds_.insert(slug);
        }
    }
}

// The cache is keyed by name alone: folder matters only until the first successful load, after
// which "sfx" and "music" lookups of one name share an entry.
SoundManager::SoundEntry* SoundManager::lookUp(const std::string& name, const char* folder) {
    if (auto it = sounds_.find(name); it != sounds_.end()) return &it->second;
    auto& files = engine::files();
    std::optional<std::pair<std::string, engine::BaseDir>> source;
    const std::string own = std::string("assets/sounds/") + folder + "/" + name + ".mp3";
    const std::string res = "assets/res/" + name + ".mp3";
    // The first match wins: the app's own folder hides a pack file of the same name, and a pack
    // file hides the one in "assets/res/".
    if (files.exists(own, engine::BaseDir::Resource)) {
        source = {own, engine::BaseDir::Resource};
    } else if (assetFeatureLoadManager->isFeatureAsset(name)) {
        source = {name + ".mp3", assetFeatureLoadManager->getDirectory()};
    } else if (files.exists(res, engine::BaseDir::Resource)) {
        source = {res, engine::BaseDir::Resource};
    }
    engine::Sound handle = source ? engine::audio().load(source->first, source->second) : engine::Sound{};
    if (!handle) {
        // Looked up again at the next play: a pack may bring it later. A
        // file that is there but unreadable was reported by the loader.
        if (!source) {
            engine::content::reportFault(engine::content::FaultKind::Sound, name,
                                         fmt::format("no file {}, in its pack or {}", own, res));
        }
        return nullptr;
    }
    SoundEntry entry;
    entry.handle = handle;
    // Map nodes do not move, so the returned pointer stays valid while other sounds are added; it
    // ends with remove() or removeAll().
    return &sounds_.emplace(name, entry).first->second;
}

// The last step of every play. A refusal returns 0 before a channel is chosen, so the entry keeps
// the channel of its earlier start.
int SoundManager::start(const std::string& name, SoundEntry& entry, const engine::PlayOptions& options, double vol) {
    if (name == kLobbyMusic && !dataManager->isFeatureEnabled("backgroundSound")) return 0;
    loadSettings();
    if (!enabled_) return 0;
    engine::PlayOptions chosen = options;
    // A channel given by the caller wins. With 0, the lobby music goes to 32 and any other sound
    // to the first free channel.
    if (chosen.channel == 0) chosen.channel = name == kLobbyMusic ? kLobbyMusicChannel : findFreeChannel();
    // Set at each start, because the channel may still carry another sound's volume: a manager at
    // 0.8 with an offset of -0.3 plays at 0.5.
    engine::audio().setVolume(chosen.channel, volume_ + vol);
    engine::audio().play(entry.handle, chosen);
    entry.channel = chosen.channel;
    return chosen.channel;
}

int SoundManager::play(const std::string& name, const engine::PlayOptions& options, double vol,
                       const std::string& eventSlug) {
    if (!isSoundAllowedForEvent(eventSlug)) return 0;
    // Never loads: a name that no earlier call has registered gives 0, where playSFX would go
    // looking for the file.
    auto it = sounds_.find(name);
    return it == sounds_.end() ? 0 : start(name, it->second, options, vol);
}

int SoundManager::playSFX(const std::string& name, const engine::PlayOptions& options, double vol,
                          const std::string& eventSlug) {
    if (!isSoundAllowedForEvent(eventSlug)) return 0;
    SoundEntry* entry = lookUp(name, "sfx");
    return entry ? start(name, *entry, options, vol) : 0;
}

int SoundManager::playSFXTimed(const std::string& name, const engine::PlayOptions& options, double vol,
                               const std::string& eventSlug) {
    if (!isSoundAllowedForEvent(eventSlug)) return 0;
    SoundEntry* entry = lookUp(name, "sfx");
    if (!entry) return 0;
    const double now = engine::runtime().getTimer();
    // The gap is measured from the last accepted hit, as refused ones do not move the time. Hits
    // at 1000, 1300 and 1301 ms: the second is dropped (300 is not above the gap), the third
    // passes.
    if (entry->lastHitMs && now - *entry->lastHitMs <= kTimedGapMs) return 0;
    entry->lastHitMs = now;
    return start(name, *entry, options, vol);
}

int SoundManager::playMusic(const std::string& name, const engine::PlayOptions& options, double vol,
                            const std::string& eventSlug) {
    if (!isSoundAllowedForEvent(eventSlug)) return 0;
    SoundEntry* entry = lookUp(name, "music");
    // Guards against restarting music that is already running; a channel of 0 means the entry has
    // not been started yet, so there is nothing to ask the engine.
    if (!entry || (entry->channel != 0 && engine::audio().isPlaying(entry->channel))) return 0;
    return start(name, *entry, options, vol);
}

void SoundManager::playDelayedSound(const std::string& name, std::int64_t delayMs, const engine::PlayOptions& options,
                                    double vol, const std::string& eventSlug) {
    if (!isSoundAllowedForEvent(eventSlug)) return;
    const std::uint64_t id = nextPending_++;
    // alive_ is the only strong owner, so this expires with the manager, and the callback can tell
    // before it touches a member.
    std::weak_ptr<int> alive = alive_;
    auto fire = [this, alive, id, name, options, vol](const engine::TimerEvent&) {
        if (alive.expired()) return;
        // Removed by id, not by name, since several delayed plays of one name may wait at once. It
        // goes before the play, so the count no longer includes it.
        std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
        playSFX(name, options, vol);
    };
    // A delay of 0 or less becomes 1 ms, so the sound still goes through a timer.
    pending_.push_back({id, name, engine::runtime().performWithDelay(delayMs > 0 ? delayMs : 1, std::move(fire))});
}

// The predicate both decides and cancels: erase_if asks it once per element, so each matching
// timer is cancelled once and its record dropped in the same pass.
void SoundManager::cancelPending(const std::function<bool(const Pending&)>& which) {
    std::erase_if(pending_, [&which](const Pending& pending) {
        if (!which(pending)) return false;
        engine::runtime().cancelTimer(pending.timer);
        return true;
    });
}

void SoundManager::stopSound(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    if (it->second.channel != 0) engine::audio().stop(it->second.channel);
    stopDelayed(name);
}

void SoundManager::stopDelayed(const std::string& name) {
    cancelPending([&name](const Pending& pending) { return pending.name == name; });
}

void SoundManager::stopAllDelayedSounds() {
    cancelPending([](const Pending&) { return true; });
}

// Stops the manager's own channels only. Delayed plays go first and regardless of channelNot, so a
// kept channel does not save its sound's pending plays.
void SoundManager::stopAll(int channelNot) {
    stopAllDelayedSounds();
    for (int channel : channels_) {
        if (channel != channelNot) engine::audio().stop(channel);
    }
}

// Channels are stopped before the handles are released, so no channel of the list is left playing
// a released sound.
void SoundManager::removeAll() {
    stopAll();
    for (auto& [name, entry] : sounds_) engine::audio().release(entry.handle);
    sounds_.clear();
}

// Delayed plays of the name are left waiting; when one fires, playSFX looks the file up and loads
// it again.
void SoundManager::remove(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    if (it->second.channel != 0) engine::audio().stop(it->second.channel);
    engine::audio().release(it->second.handle);
    sounds_.erase(it);
}

bool SoundManager::isSoundPlaying(const std::string& name) const {
    auto it = sounds_.find(name);
    return it != sounds_.end() && it->second.channel != 0 && engine::audio().isPlaying(it->second.channel);
}

void SoundManager::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    // This overwrites the offsets that start() had added: a sound begun at 0.8 - 0.3 moves to the
    // new volume itself.
    for (int channel : channels_) engine::audio().setVolume(channel, volume_);
}

void SoundManager::setVolumeToSound(const std::string& name, double volume) {
    auto it = sounds_.find(name);
    if (it != sounds_.end() && it->second.channel != 0) engine::audio().setVolume(it->second.channel, volume);
}

// Paused channels are passed over too, so a paused sound can be resumed later without having lost
// its channel.
int SoundManager::findFreeChannel() const {
    const auto& audio = engine::audio();
    for (int channel : channels_) {
        if (!audio.isPlaying(channel) && !audio.isPaused(channel)) return channel;
    }
    return engine::Audio::kChannels;
}

// Switching off only refuses later starts; what is already sounding plays on until it is stopped.
void SoundManager::enableSound(bool value) {
    loadSettings();
    enabled_ = value;
    dataManager->setLocalConfigValue(kEnabledKey, value);
}

bool SoundManager::isSoundEnabled() {
    loadSettings();
    return enabled_;
}

void SoundManager::setSoundAllowedForEvent(const std::string& eventSlug, bool allowed) {
    // Must come first: the whole table is written back below, and without the stored mutes in the
    // set they would be lost.
    loadSettings();
    if (allowed) {
        blockedEventSounds_.erase(eventSlug);
    } else {
        blockedEventSounds_.insert(eventSlug);
    }
    // Only muted slugs are written. With "a" and "b" muted, allowing "a" stores {"b": true}.
    json table = json::object();
    for (const auto& slug : blockedEventSounds_) table[slug] = true;
    dataManager->setLocalConfigValue(kBlockedKey, table);
}

bool SoundManager::isSoundAllowedForEvent(const std::string& eventSlug) {
    if (eventSlug.empty()) return true;
    loadSettings();
    return blockedEventSounds_.count(eventSlug) == 0;
}

// Closed by default: an empty name, a missing list, an unlisted overlay or an entry that is not
// the boolean true all give false.
bool SoundManager::isBackgroundMusicAllowed(const std::string& overlayName) const {
    if (overlayName.empty()) return false;
    const json& list = dataManager->getConfigValue("bgmusic_overlay_whitelist");
    if (!list.is_object()) return false;
    auto it = list.find(overlayName);
    return it != list.end() && it->is_boolean() && it->get<bool>();
}
