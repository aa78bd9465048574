#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/view/eventsystem/scrapbookTopTeasers.h"

namespace kit {
class RemoteSourceImage;
}

// The Halloween scrapbook's tile: in counter mode the active field's parts
// over the parts per field (the hidden ones as "(+n)"), and the field's
// picture, loaded again only when the active field changes.
class HalloweenTopTeaser : public ScrapbookTopTeaser {
public:
    explicit HalloweenTopTeaser(std::shared_ptr<bool> addedAmounts);
    ~HalloweenTopTeaser() override;
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    const std::shared_ptr<engine::Group>& fieldPicture() const { return fieldPicture_; }
    std::optional<std::int64_t> requestedField() const { return requestedField_; }

protected:
    void updateCounter() override;

private:
    void requestField(std::int64_t fieldId);

    std::optional<std::int64_t> requestedField_;
    std::shared_ptr<engine::Group> fieldPicture_;
    std::shared_ptr<kit::RemoteSourceImage> loading_;
    bool arrived_ = false;
};
