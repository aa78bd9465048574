#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

// The sound device through SDL_mixer, or null when no device opens. Plays
// that end are noticed on the event loop (its I/O poll and each frame),
// never on SDL's audio thread.
std::unique_ptr<Audio> openSdlAudio();

}  // namespace engine
