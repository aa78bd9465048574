#pragma once

#include <cstdint>
#include <string>

// What the provider parameters of a game URL are made from.
struct ProviderDevice {
    double portraitWidthPx = 0, portraitHeightPx = 0;  // the screen held upright
    double topBarHeightPx = 0;
    bool soundOn = true;
    std::string boomingMode = "safe";  // the configuration's boomingGameMode
    double deviceHeightPx = 0;         // as the native plug-in reports it
    std::int64_t memoryMb = -1;
};

// The game URL with the parameters its provider's integration type wants.
std::string addProviderParams(const std::string& url, const std::string& integrationType,
                              const ProviderDevice& device);
// The picture resolution a booming game is asked for in "normal" mode.
int boomingResolution(double deviceHeightPx, std::int64_t memoryMb);

// The device facts of the running app (screen, top bar, sound switch,
// configuration, native plug-in).
ProviderDevice currentProviderDevice();
