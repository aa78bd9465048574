#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class ScrapbookIntroPages;
struct BulkImageList;

// The scrapbook event's help: the intro pages over its info-layer pictures.
// Opened by a tap it always shows; started automatically it shows only while
// the buddy's intro is not switched off, else it closes at once. A picture
// that fails to load closes it.
class Oktoberfest2018HelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.oktoberfest2018.helpteaser-overlay";
    static constexpr const char* kEvent = "oktoberfest2018";

    // params: {teaserData (the help record), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // Null until the pictures are in (tests read it).
    const std::shared_ptr<ScrapbookIntroPages>& pages() const { return pages_; }

private:
    void loadAssets();
    void build(BulkImageList& list);

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<ScrapbookIntroPages> pages_;
};

void registerOktoberfest2018HelpOverlay(OverlayRegistry& registry);
