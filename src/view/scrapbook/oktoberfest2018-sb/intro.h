#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

struct BulkImageList;

// A scrapbook event's help pages, made from its help layer's loaded
// pictures: "bg" behind everything, the pages "infolayer01", "infolayer02",
// ... one at a time, the headline ("headline" on the first page,
// "headline2" on the others, each standing in for the other), an optional
// "badge", page dots ("pia<n>" for the page on show, "pin<n>" for the
// others, or a dimmed "pia<n>" without them), arrows ("arrowl", and
// "arrowr" mirrored) and the close picture "btnclose". Every event's intro
// slug uses this one pager.
class ScrapbookIntroPages {
public:
    static constexpr const char* kModule = "src.view.scrapbook.oktoberfest2018-sb.intro";
    static constexpr const char* kCarnivalModule = "src.view.scrapbook.carnival2019-sb.intro";
    static constexpr const char* kWorldCupModule = "src.view.scrapbook.wm2018-sb.intro";

    struct Params {
        std::shared_ptr<BulkImageList> assets;
        int index = 1;  // the page to start on, from 1
        bool chipsOnly = false;
        std::function<void()> onClose;  // the close picture's tap
    };
    void init(Params params);
    // The group the help layer adds to its content.
    const std::shared_ptr<engine::Group>& view();

    int page() const { return page_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Shows page n (1..pageCount), clamped.
    void showPage(int n);

    const Params& params() const { return params_; }
    std::vector<std::string> calls;  // "init <index> <chipsOnly>"

private:
    void build();
    std::shared_ptr<engine::Group> take(const std::string& key);

    Params params_;
    std::shared_ptr<engine::Group> view_, headline_, headline2_, previous_, next_;
    std::vector<std::shared_ptr<engine::Group>> pages_;
    struct Dot {
        std::shared_ptr<engine::Group> active, inactive;
    };
    std::vector<Dot> dots_;
    int page_ = 0;
};
