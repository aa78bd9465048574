#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/JsonBox.h"

struct BulkImageList;

// The VIP-slot event's small teasers: a VIP face that takes the lobby to
// the VIP games and a back face that takes it back to the popular ones,
// shown by the lobby's filter of the moment. A button kind: every init
// builds a new view; destroy removes it with the filter listener.
class VipSlotSmallTeaser : public LegacyTeaser, public std::enable_shared_from_this<VipSlotSmallTeaser> {
public:
    static constexpr double kStartX = -200;
    static constexpr const char* kListenerTag = "smallTeaser";

    explicit VipSlotSmallTeaser(bool single) : single_(single) {}
    ~VipSlotSmallTeaser() override;

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    void destroy() override;
    void tap();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    bool backFaceShown() const;
    bool vipFaceShown() const;

private:
    void imagesArrived();
    void applyFaceRule();

    bool single_;
    JsonBox params_;
    std::shared_ptr<engine::Group> view_, content_, vipFace_, backFace_;
    std::shared_ptr<BulkImageList> images_;
};

void registerVipSlotSmallTeasers(LegacyTeaserRegistry& registry);
