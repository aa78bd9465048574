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
// under folder/dbcspring/sounds/ with the ".mp3" names the app asks for.
bool writeCalendarSounds(const std::filesystem::path& folder);

// The sounds the calendar manager plays by name from the folder
// "dbcspring20/sounds/", written under folder (the app's shared sounds).
bool writeCalendarManagerSounds(const std::filesystem::path& folder);

}  // namespace artwork
