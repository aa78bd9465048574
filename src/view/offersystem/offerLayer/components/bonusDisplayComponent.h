#pragma once

#include <memory>
#include <string>

#include "src/view/baseClasses/RemoteAssetBaseClass.h"

// The bonus badge of a native offer: the sum of the player's own, the
// event's and the loyalty bonus as "+N%", four twinkling sparkles and a
// drawer with one row per bonus that a tap on the badge opens and closes.
// A picture that fails leaves the loading rotator in its place.
class BonusDisplayComponent : public RemoteAssetBaseClass {
public:
    struct Multipliers {
        double user = 0, event = 0, loyalty = 0;
    };
    static std::shared_ptr<BonusDisplayComponent> create(const Multipliers& multipliers);

    void start() override;
    void destroy() override;
    bool isDrawerOpen() const { return drawerOpen_; }
    const std::shared_ptr<engine::Group>& drawer() const { return drawer_; }
    void toggleDrawer();

    static constexpr const char* kDimmed = "a160b7";
    static constexpr const char* kGold = "ffc704";

private:
    void build(BulkImageList& list);
    void addRow(double y, const std::string& header, double value);
    void twinkle(const std::shared_ptr<engine::DisplayObject>& sparkle, double from, std::int64_t everyMs);

    Multipliers m_;
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> drawer_;
    bool drawerOpen_ = false;
};
