#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"
#include "src/view/jackpot-journey/layers/MapEntry.h"

// The journey's map selection: the info box, then the map explored last and
// the current map as cards, built from the manager's state when presented.
// A row wider than the background less 100 scrolls sideways.
class JourneyMapSelection : public BaseOverlay {
public:
    static constexpr const char* kName = "jj.mapselection";
    static constexpr double kGap = 10, kMargin = 100;

    void init(const OverlayParams& params) override;
    void present() override;

    const std::vector<JourneyMapEntry>& entries() const { return entries_; }
    bool scrolls() const { return scrolls_; }

private:
    std::shared_ptr<engine::Group> infoBox();

    std::vector<JourneyMapEntry> entries_;
    bool scrolls_ = false;
};

class OverlayRegistry;
// The journey's overlays: the map selection, the help and the end layer.
void registerJackpotJourneyOverlays(OverlayRegistry& registry);
