#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artwork {

// A short generated sound: a tone that glides from one pitch to another and
// fades out, written as a WAV file (the audio layer reads a file's own
// format, whatever its name says).
struct Tone {
    std::string name;  // the file name without ".mp3"
    double fromHz, toHz, seconds;
};
bool writeTones(const std::filesystem::path& folder, const std::vector<Tone>& tones);

// The spring calendar's sounds that its views play from its pack, written
// under folder/<pack>/sounds/ with the ".mp3" names the app asks for.
bool writeCalendarSounds(const std::filesystem::path& folder, const std::string& pack = "dbcspring");

// The sounds the calendar manager plays by name from the folder
// "dbcspring20/sounds/", written under folder (the app's shared sounds).
bool writeCalendarManagerSounds(const std::filesystem::path& folder);
// The sounds the calendar manager plays by name (the spring's folder above).
std::vector<Tone> calendarManagerTones();

// The live-draw banner's announcement: the banner shows in the lobby and
// plays it from the sub-theme's folder, also before the calendar's pack is
// installed, so the app holds it too (folder/dbc<theme>/sounds/ of each
// edition, the app's shared sounds, which the sound lookup reads before any
// pack).
// The first generation's sounds every theme plays from the halloween folder.
bool writeClassicSharedSounds(const std::filesystem::path& folder);
bool writeLiveDrawBannerSound(const std::filesystem::path& folder);

}  // namespace artwork
