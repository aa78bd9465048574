#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

namespace kit {
class TextObject;
}

// The biggest-win tile of the top bar: the player's biggest win in LED
// digits, refreshed by every change notification while the view is shown.
class BiggestWinTopTeaser : public LegacyTopTeaser {
public:
    static constexpr const char* kListener = "biggestwinnereventtopbar";

    BiggestWinTopTeaser();
    void updateBiggestWinAmount();

protected:
    void backgroundArrived() override;

private:
    std::shared_ptr<kit::TextObject> amount_;
};
