#include "engine/audio/Audio.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::unique_ptr<Audio>& current() {
    static std::unique_ptr<Audio> backend;
    return backend;
}

// Installed once for whichever backend is current: completions are handed
// out every frame, and a reset silences everything.
void hookIntoRuntime() {
    static const bool hooked = [] {
        runtime().addFrameStage(FrameStage::Transitions, [](const FrameEvent&) { audio().deliverCompletions(); });
        runtime().addResetHook([] { audio().reset(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace

Audio& audio() {
    if (!current()) setAudio(nullptr);
    return *current();
}

Audio& setAudio(std::unique_ptr<Audio> backend) {
    hookIntoRuntime();
    // The old backend goes first: a device backend gives its device back.
    current().reset();
    current() = backend ? std::move(backend) : std::make_unique<AudioRecorder>();
    return *current();
}

bool useSystemAudio() {
    setAudio(nullptr);  // frees a device held by the backend before
    if (auto sdl = openSdlAudio()) {
        setAudio(std::move(sdl));
        return true;
    }
    return false;
}

AudioRecorder& useAudioRecorder() {
    auto recorder = std::make_unique<AudioRecorder>();
    AudioRecorder& ref = *recorder;
    setAudio(std::move(recorder));
    return ref;
}

}  // namespace engine
