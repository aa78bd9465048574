// The risky bar's fixed resources: the window its running rope shows through.
// Read at the asset manager's mask scale, so its pixels are half units.
#include "app/artwork/riskyBarArtwork.h"

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

// Opaque: the renderer reads an opaque mask by its brightness.
void ropeWindow(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    box(g, w / 2, h / 2, w - 4, h - 40, kWhite);
}

}  // namespace

bool drawRiskyBarMasks(const std::filesystem::path& masks) {
    return drawAll(masks / "riskybarbilly", {{"ropemask", 40, 300, ropeWindow}});
}

}  // namespace artwork
