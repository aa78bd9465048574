#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserPictureLoad.h"

struct BulkImageList;
namespace kit {
class TextObject;
}

// The skeleton every main-bar teaser shares: it loads the event's strip
// (background, info button and, unless the record says `logo` false, the
// logo) with a spinner meanwhile, then lays them out with their taps and
// hands over to the member, which adds its value display. A failed picture
// keeps the spinner and is loaded again when the teaser next comes into view.
class MainBarTeaserBase : public Teaser {
public:
    static constexpr const char* kSpinnerBack = "common-v2/loader_bg";
    static constexpr const char* kSpinnerRotator = "common-v2/loader_rotator";

    ~MainBarTeaserBase() override;

    void inView(bool state) override;
    std::shared_ptr<nlohmann::json> getConfig() const override { return params_; }
    void destroy() override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    bool remoteImageLoadFailed() const { return remoteImageLoadFailed_; }
    // The value label (null for members without one or before the build).
    const std::shared_ptr<kit::TextObject>& amountLabel() const { return amountLabel_; }

protected:
    explicit MainBarTeaserBase(std::string teaserSlug);
    // Starts the first load; members call it at the end of their making.
    void start();
    // The member's value display, after the common build.
    virtual void onBuilt() {}
    // The label of the common look, moved by the record's offsets.
    std::shared_ptr<kit::TextObject> makeValueLabel(double size = 14, double maxWidth = 56);
    void setAmountLabel(std::shared_ptr<kit::TextObject> label) { amountLabel_ = std::move(label); }
    const nlohmann::json& params() const;

private:
    void loadAssets();
    void onAssetsComplete(BulkImageList& list);
    std::string mainbarPath(const std::string& name, const char* languageFlag) const;
    void runAction(bool infoButton) const;

    std::shared_ptr<nlohmann::json> params_;
    std::shared_ptr<engine::Group> content_;
    // Kept for the pictures' lifetime.
    std::shared_ptr<BulkImageList> assetList_;
    TeaserPictureLoad load_;
    std::shared_ptr<kit::TextObject> amountLabel_;
    bool remoteImageLoadFailed_ = false;
};
