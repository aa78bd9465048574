#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

struct BulkImageList;

// The scrapbook event's intro pages (three pages with their indicators,
// arrows and close button), made from the help layer's loaded pictures.
// Until the scrapbook is built it only keeps what it was given and records
// each call in `calls`.
class ScrapbookIntroPages {
public:
    static constexpr const char* kModule = "src.view.scrapbook.oktoberfest2018-sb.intro";

    struct Params {
        std::shared_ptr<BulkImageList> assets;
        int index = 1;
        bool chipsOnly = false;
    };
    void init(Params params);
    // The group the help layer adds to its content (empty until built).
    const std::shared_ptr<engine::Group>& view();

    const Params& params() const { return params_; }
    std::vector<std::string> calls;  // "init <index> <chipsOnly>"

private:
    Params params_;
    std::shared_ptr<engine::Group> view_;
};
