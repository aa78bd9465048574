#pragma once

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// Developer keys of the desktop simulator. The simulator gets a key
// listener that handles no key (the product defines none); devices get
// none here, since the screen manager owns the back key.
class KeyHandler {
public:
    void init();
    bool installed() const { return static_cast<bool>(listener_); }

private:
    engine::Handle listener_;
};

extern engine::Global<KeyHandler> keyHandler;
