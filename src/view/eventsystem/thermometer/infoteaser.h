#pragma once

#include "src/view/eventsystem/generic/infoteaser.h"

// The temperature lottery's info layer: the generic info teaser whose main
// button makes the lottery's pack present and, when it is, reads the event
// list again; then, in every case, it calls back and closes.
class ThermometerInfoTeaser : public LegacyInfoTeaser {
public:
    static constexpr const char* kPath = "src.view.eventsystem.thermometer.infoteaser";

    ThermometerInfoTeaser();

protected:
    void go() override;
};
