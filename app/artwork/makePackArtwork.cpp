// Draws the test server's feature packs that hold skeletons: pictures,
// atlas texts and skeleton data, written by the same tool. Run at build time:
//
//   make_pack_artwork <folder>
//
// writes <folder>/<pack>/..., which the build zips into the test server's packs.
#include <cstdio>

#include "app/artwork/dbcSpringArtwork.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pack_artwork <folder>\n");
        return 2;
    }
    engine::installTextMetrics();
    return artwork::drawDbcSpringPack(argv[1]) ? 0 : 1;
}
