#pragma once

#include <string>

class OverlayRegistry;

// The first generation's view modules under its require path: the
// theme-neutral set every theme shares, then each theme's own entries
// ("<area>.theme.<slug>.<module>"), which a lookup of the running theme
// prefers.
namespace dbc {

void registerClassicModules();
void registerHalloween19Modules(const std::string& requirePath);
void registerSummer19Modules(const std::string& requirePath);
void registerXmas18Modules(const std::string& requirePath);
// The broadcast date badge of each theme.
void registerDateBadges(const std::string& requirePath);
void registerClassicOverlay(OverlayRegistry& overlays);
// The raffle page, its lists and its introduction.
void registerClassicRaffle(const std::string& requirePath);

}  // namespace dbc
