#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

namespace kit {
class TextObject;
}

// The temperature lottery's top teaser: the tickets of the active lottery
// with its icon and the current degree, or, without a lottery, an overlay
// with the city and its temperature; and the notice of a bet below the
// lottery's minimum. It follows every load of the record and every change
// notification under tags of its own, so that two teasers never take each
// other's listeners; both go with the view.
class ThermometerTopTeaser : public LegacyTopTeaser {
public:
    static const Member kMember;

    ThermometerTopTeaser();
    ~ThermometerTopTeaser() override;

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    // After every load of the record (and once when the background is in).
    void update();
    // The notice's rule, on every change notification.
    void updateMinbet();

    // The tags this teaser listens under.
    const std::string& managerTag() const { return managerTag_; }
    const std::string& changeTag() const { return changeTag_; }
    // What is shown (tests read these).
    std::string degreeText() const;
    std::string overlayDegreeText() const;
    const std::shared_ptr<engine::DisplayObject>& icon() const { return icon_; }
    const std::shared_ptr<engine::Group>& overlay() const { return overlay_; }
    using LegacyTopTeaser::content;

protected:
    void backgroundArrived() override;

private:
    bool gone() const;
    void stopListening();

    std::string managerTag_, changeTag_;
    std::shared_ptr<kit::TextObject> count_, degree_, city_, overlayDegree_;
    std::shared_ptr<engine::DisplayObject> icon_;
    std::shared_ptr<engine::Group> overlay_;
    std::string iconValue_;
};
