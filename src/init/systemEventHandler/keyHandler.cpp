/*
 * Installs at most one key listener, on the simulator; it returns false, so no key is consumed.
 */
#include "src/init/systemEventHandler/keyHandler.h"

#include "engine/core/Runtime.h"

engine::Global<KeyHandler> keyHandler;

void KeyHandler::init() {
    if (!engine::runtime().device().isSimulator() || listener_) return;
    listener_ = engine::runtime().addKeyListener([](const engine::KeyEvent&) { return false; });
}
