#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class HelpPager;
class OverlayRegistry;
struct BulkImageList;

// The golden hour's help on two pages: the edition's prize badge between
// two texts, then the ticket task over a picture of slot games. Its pictures
// come from the content server in one batch; one that fails closes it.
class GoldenHourHelpOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.golden-hour.helpteaser-overlay";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<HelpPager>& pager() const { return pager_; }

private:
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<HelpPager> pager_;

    void loadAssets();
    void build(BulkImageList& list);
};

void registerGoldenHourHelpOverlay(OverlayRegistry& registry);
