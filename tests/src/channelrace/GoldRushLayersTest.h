#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "tests/src/socket/SocketTestBase.h"

// What the gold rush's layer tests read: the linked service, the virtual
// clock, the sounds played and the overlay on top. SetUp sets `recorder`.
class GoldRushLayersTest : public SocketTest {
protected:
    static channelrace::gold::GoldRushService& service() { return *channelrace::gold::linkedGoldRushService(); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // How often a sound whose name holds `name` was played.
    std::size_t plays(const std::string& name) const {
        return static_cast<std::size_t>(std::count_if(recorder->plays().begin(), recorder->plays().end(),
                                                      [&](const auto& p) { return p.name.find(name) != std::string::npos; }));
    }
    template <class Layer>
    std::shared_ptr<Layer> current() const {
        return std::dynamic_pointer_cast<Layer>(uiManager->getCurrentOverlay());
    }

    engine::AudioRecorder* recorder = nullptr;
};
