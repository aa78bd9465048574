#pragma once

#include <string>

#include "engine/particles/ParticleKind.h"

// The easter race's flying coins, as both its bursts and the win layer's
// rain throw them; the caller sets what differs (fade, life, area, size).
engine::particles::ParticleKind easterCoinKind(std::string name);
