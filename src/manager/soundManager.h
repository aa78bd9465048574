#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// The app's own sounds: short effects, delayed effects, feature music and the
// lobby's background music "lobbyBG". A sound is looked up by name once (the
// resources' effects or music folder, then a loaded feature pack, then the
// resources' "res" folder), kept loaded, and played on a free channel at the
// manager's volume plus the caller's offset. A global switch and a per-event
// mute, both stored in the local settings, silence plays.
//
// eventSlug names the live event or theme whose sound it is ("" for none).
// A play returns the channel it chose (0 when nothing sounded); a caller
// that wants the next play on the same channel passes it in options.channel.
class SoundManager {
public:
    static constexpr const char* kLobbyMusic = "lobbyBG";
    static constexpr int kLobbyMusicChannel = 32;
    static constexpr std::int64_t kTimedGapMs = 300;

    // The app's manager: channels 1 to 32 at volume 0.8.
    SoundManager();
    // A manager over the given channels at volume 1.
    explicit SoundManager(std::vector<int> channels);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    int playSFX(const std::string& name, const engine::PlayOptions& options = {}, double vol = 0,
                const std::string& eventSlug = {});
    // Nothing when the same name started through this call 300 ms ago or less.
    int playSFXTimed(const std::string& name, const engine::PlayOptions& options = {}, double vol = 0,
                     const std::string& eventSlug = {});
    // The event mute counts now; the switch and the lobby-music rule when it fires.
    void playDelayedSound(const std::string& name, std::int64_t delayMs, const engine::PlayOptions& options = {},
                          double vol = 0, const std::string& eventSlug = {});
    // Nothing while the sound's channel plays; looks names up in "music".
    int playMusic(const std::string& name, const engine::PlayOptions& options = {}, double vol = 0,
                  const std::string& eventSlug = {});
    // For a registered name only.
    int play(const std::string& name, const engine::PlayOptions& options = {}, double vol = 0,
             const std::string& eventSlug = {});

    // Stops the channel the sound started on last and cancels its delayed
    // plays; nothing at all for a sound never registered.
    void stopSound(const std::string& name);
    void stopDelayed(const std::string& name);
    void stopAllDelayedSounds();
    // Also cancels every delayed play; channelNot (0: none) keeps playing.
    void stopAll(int channelNot = 0);
    // stopAll, then releases every sound; they load again when next played.
    void removeAll();
    void remove(const std::string& name);
    void destroy() { removeAll(); }

    // Whether the channel the sound started on last is playing.
    bool isSoundPlaying(const std::string& name) const;
    // Clamped to 0..1; sets every channel of the list.
    void setVolume(double volume);
    double getVolume() const { return volume_; }
    void setVolumeToSound(const std::string& name, double volume);
    // The first channel neither playing nor paused; 32 when all are busy.
    int findFreeChannel() const;

    void enableSound(bool value);
    bool isSoundEnabled();
    void setSoundAllowedForEvent(const std::string& eventSlug, bool allowed);
    bool isSoundAllowedForEvent(const std::string& eventSlug);
    // The server configuration's "bgmusic_overlay_whitelist" allows it.
    bool isBackgroundMusicAllowed(const std::string& overlayName) const;

    const std::vector<int>& channels() const { return channels_; }
    bool isRegistered(const std::string& name) const { return sounds_.count(name) > 0; }
    std::size_t pendingDelayedCount() const { return pending_.size(); }

private:
    struct SoundEntry {
        engine::Sound handle;
        int channel = 0;  // 0 before the first start
        std::optional<double> lastHitMs;
    };
    struct Pending {
        std::uint64_t id = 0;
        std::string name;
        engine::Handle timer;
    };

    void loadSettings();
    SoundEntry* lookUp(const std::string& name, const char* folder);
    int start(const std::string& name, SoundEntry& entry, const engine::PlayOptions& options, double vol);
    void cancelPending(const std::function<bool(const Pending&)>& which);

    std::map<std::string, SoundEntry> sounds_;
    double volume_ = 1;
    bool settingsLoaded_ = false;
    bool enabled_ = true;
    std::set<std::string> blockedEventSounds_;
    std::vector<int> channels_;
    std::vector<Pending> pending_;
    std::uint64_t nextPending_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<SoundManager> soundManager;
