#pragma once

#include "engine/core/Global.h"

// The in-app web page layer. Until it is built: never visible unless a test
// says so; closing and the block are recorded.
class WebLayer {
public:
    bool isWebLayerVisible() const { return visible; }
    void close();
    void blockLayer(bool block = true) { blocked = block; }

    bool visible = false;
    bool blocked = false;
    int closes = 0;

    void unBlockLayer() { blocked = false; }
};

extern engine::Global<WebLayer> webLayer;
