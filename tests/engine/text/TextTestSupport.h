#pragma once

#include "engine/text/FontCatalog.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextRenderer.h"

// One font set-up for the text tests: the installed faces only.
inline engine::PangoTextMetrics& testMetrics() {
    static engine::FontCatalog catalog(engine::FontCatalogOptions{{}, {"/usr/share/fonts"}});
    static engine::PangoTextMetrics metrics(catalog);
    return metrics;
}

// The bounding box of the pixels a text image inked (alpha above a threshold),
// in content units relative to the text's box.
struct InkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

InkBox inkOf(const engine::TextImage& image, int alphaThreshold = 8);

// The straight RGBA of one pixel at content position (x, y) of the text's box.
engine::Rgba pixelAt(const engine::TextImage& image, double x, double y);
