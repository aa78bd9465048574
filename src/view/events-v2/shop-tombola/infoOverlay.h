#pragma once

#include <memory>
#include <vector>

#include "src/view/events-v2/shop-tombola/infoPages.h"
#include "src/view/factory/base-overlay.h"

class ButtonSwitchLine;
class OverlayRegistry;
namespace shoptombola {
class Conditions;
}

// The tombola's animated introduction: four pages that follow each other
// by themselves (buy and get tickets, the draw date, the draw and the prize,
// the summary with the terms link), a switch line to start again from a
// page, and a close button. The background closes it only once the summary
// has shown for a while.
class ShopTombolaInfoOverlay : public BaseOverlay {
public:
    static constexpr const char* kCloseName = "shoptombola.info.close";
    static constexpr const char* kBackgroundName = "shoptombola.info.background";
    static constexpr std::int64_t kSlideMs = 400;
    static constexpr std::int64_t kSlideSoundMs = 50;

    ShopTombolaInfoOverlay();
    ~ShopTombolaInfoOverlay() override;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read.
    int playing() const { return playing_; }
    bool canClose() const { return canClose_; }
    const std::vector<std::unique_ptr<shoptombola::InfoPage>>& pages() const { return pages_; }
    const std::shared_ptr<ButtonSwitchLine>& switchLine() const { return switchLine_; }
    const std::shared_ptr<shoptombola::Conditions>& conditions() const { return conditions_; }

private:
    void play(int page);
    void slideOut(int page);
    void resetAll();
    void openTerms();

    std::vector<std::unique_ptr<shoptombola::InfoPage>> pages_;
    std::unique_ptr<shoptombola::PageHooks> hooks_;
    std::shared_ptr<ButtonSwitchLine> switchLine_;
    std::shared_ptr<shoptombola::Conditions> conditions_;
    int playing_ = 0;
    bool canClose_ = false;
};

void registerShopTombolaInfoOverlay(OverlayRegistry& registry);
