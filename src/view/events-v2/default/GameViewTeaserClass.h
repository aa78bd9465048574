#pragma once

#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"

// The panel of an event without a teaser folder of its own: its in-game
// background picture, with the base's spinner while it loads.
class GameViewTeaserDefault : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.default.GameViewTeaserClass";
    using GameViewBaseClass::GameViewBaseClass;

protected:
    void loadAssets() override;
};
