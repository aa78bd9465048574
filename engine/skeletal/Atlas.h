#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/FileSystem.h"

namespace engine {
class ImageSheet;
}

namespace engine::skeletal {

struct AtlasPage {
    std::string file;  // the page picture, next to the atlas
    double width = 0, height = 0;
};

// A named rectangle of a page. Frame numbers count from 1 within the page,
// as the page's image sheet numbers them.
struct AtlasRegion {
    std::string name;
    std::size_t page = 0;
    int frameNumber = 0;
    double x = 0, y = 0, width = 0, height = 0;  // on the page, as packed
    bool rotated = false;
    int index = -1;
};

// A texture atlas in the usual text form: blocks of a page file name, the
// page's fields ("size: w,h", ...) and its regions, each a name followed by
// indented fields ("xy" and "size", or "bounds").
class Atlas {
public:
    // Nothing (logged, naming `what`) when the text holds no page.
    static std::shared_ptr<Atlas> parse(std::string_view text, std::string_view what);
    // Reads `folder` + `file` from `base` and loads the page pictures from the
    // same folder. An atlas already loaded from there is shared.
    static std::shared_ptr<const Atlas> load(std::string_view folder, std::string_view file, BaseDir base);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* findRegion(std::string_view name) const;
    // The page's picture cut into its regions; null when it could not be read.
    std::shared_ptr<ImageSheet> sheet(std::size_t page) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::vector<std::shared_ptr<ImageSheet>> sheets_;
};

}  // namespace engine::skeletal
