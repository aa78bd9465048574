#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class ParticleEffects;
struct BulkImageList;
namespace kit {
class TextObject;
}

// The spin cup's final place and trophy reward, collected from its one
// button (the overlay has no other way out).
class SpinCupWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.scenario.SPIN-CUP.overlays.win-overlay";
    static constexpr int kSparks = 70;

    struct PlaceStyle {
        std::string top, bottom, shadow;
    };
    static PlaceStyle styleFor(int place);

    // params: {place, score, reward, additionalRewards}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& placeNumber() const { return placeNumber_; }
    // Null outside the locale "en".
    const std::shared_ptr<kit::TextObject>& placeSuffix() const { return placeSuffix_; }
    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collect_; }
    const std::shared_ptr<ParticleEffects>& sparks() const { return sparks_; }

private:
    void addPlace(engine::Group& parent, int place);
    void addReward(engine::Group& parent, double reward);
    void onCollect();

    std::shared_ptr<kit::TextObject> placeNumber_, placeSuffix_, amount_;
    std::shared_ptr<engine::Group> collect_;
    std::shared_ptr<ParticleEffects> sparks_;
};

// The panel's help: five remote pictures from the fixed folder
// "events/rivozadiravi2-spincup/infolayer/", a spinner until they are in;
// any failing picture closes it.
class SpinCupHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.scenario.SPIN-CUP.overlays.help-overlay";
    static constexpr const char* kFolder = "events/rivozadiravi2-spincup/infolayer/";
    static constexpr std::int64_t kBounceMs = 5000;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<BulkImageList>& images() const { return list_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }

private:
    void build(BulkImageList& list);

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> closeButton_;
};

// What the trophy shop is, from the pack's pictures; opened by the teaser
// action that names it.
class SpinCupShopInfoOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule =
        "src.view.events-v2.rivozadiravi2.scenario.SPIN-CUP.overlays.shop-info-overlay";

    void init(const OverlayParams& params) override;
    void present() override;

    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }

private:
    std::shared_ptr<engine::Group> closeButton_;
};

// A close button 30 in from the visible screen's top-right corner that
// bounces at once and every 5000 ms on the overlay's tweens.
std::shared_ptr<engine::Group> addSpinCupCloseButton(BaseOverlay& overlay,
                                                     const std::shared_ptr<engine::DisplayObject>& face);

void registerSpinCupOverlays(OverlayRegistry& registry);
