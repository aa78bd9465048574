// Prints the colours of a picture at given places, for the run checks:
//   picture_pixels FILE X,Y [X,Y...]
// One line "X,Y R G B" (0-255, straight alpha) per place; exit 1 when the
// file cannot be read or a place is outside the picture.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_pixels FILE X,Y [X,Y...]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = engine::decodePicture(bytes);
    if (!picture) {
        std::fprintf(stderr, "picture_pixels: %s is not a picture\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        int x = -1, y = -1;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= picture->width() ||
            y >= picture->height()) {
            std::fprintf(stderr, "picture_pixels: %s is not a place in the %dx%d picture\n", argv[i],
                         picture->width(), picture->height());
            return 1;
        }
        const engine::Color c = picture->pixel(x, y);
        auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
        std::printf("%d,%d %d %d %d\n", x, y, byte(c.r), byte(c.g), byte(c.b));
    }
    return 0;
}
