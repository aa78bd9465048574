#pragma once

#include <memory>
#include <string>

class Overlay;
class OverlayRegistry;

// The loyalty screen of a module path the loyalty manager opens; null for
// any other path.
std::shared_ptr<Overlay> makeLoyaltyOverlay(const std::string& path);
// Every loyalty screen under its module path.
void registerLoyaltyOverlays(OverlayRegistry& registry);
