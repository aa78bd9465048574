#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserPictureLoad.h"

struct BulkImageList;
struct ImageBufferItem;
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
    // The opening of the main bar's teaser window.
    static constexpr double kWindowWidth = 160, kWindowHeight = 40;
    static constexpr const char* kSpinnerRotator = "common-v2/loader_rotator";
    static constexpr double kSpinnerScale = 0.3;
    // The info button keeps this far inside the strip's right end, off the
    // background's rim.
    static constexpr double kInfoInset = 6;

    ~MainBarTeaserBase() override;

    void inView(bool state) override;
    std::shared_ptr<nlohmann::json> getConfig() const { return params_; }
    void destroy() override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    bool remoteImageLoadFailed() const { return remoteImageLoadFailed_; }
    // The value label (null for members without one or before the build).
    const std::shared_ptr<kit::TextObject>& amountLabel() const { return amountLabel_; }

protected:
    // A value label: the common look, placed at (0, y) in its parent (the
    // content when none is given) and moved by the record's `config` keys.
    struct LabelLook {
        double size = 14;
        double maxWidth = 56;
        double x = 0, y = 0;
        // 0: the text starts at x and grows right; 0.5: centred on x.
        double anchorX = 0.5;
        const char* offsetKeyX = "offset_label_x";
        const char* offsetKeyY = "offset_label_y";
        engine::Group* parent = nullptr;
    };

    explicit MainBarTeaserBase(std::string teaserSlug);
    // Starts the first load; members call it at the end of their making.
    void start();
    // The member's value display, after the common build.
    virtual void onBuilt() = 0;
    // The member's redraw from its owner's values.
    virtual void refresh() = 0;
    // An owner's update listener: refreshes this teaser while it is built;
    // called once the teaser is destroyed or has lost its content, it runs
    // `unlisten` instead.
    std::function<void()> refreshWhileBuilt(std::function<void()> unlisten);
    // Refreshes this teaser every 1000 ms on its tween group.
    void refreshEverySecond();
    // Whether the strip has a logo: unless the record says `logo` false.
    virtual bool hasLogo() const;
    // The member's own pictures beside the strip's ("bg", "btn_info",
    // "logo"), or changes to how those are fetched.
    virtual void addPictures(BulkImageList&) const {}
    // false: the load counts as failed before anything is asked for (the
    // spinner stays, the next showing tries again).
    virtual bool canLoad() const { return true; }
    // "events/<theme or slug>/mainbar/<name>.png".
    std::string mainbarPicture(const std::string& name) const;
    // "3 / 10" with grouped digits; "-" when the total reads "0".
    static std::string countText(double count, double total);
    // A picture of the finished load; null before the build.
    ImageBufferItem* picture(const char* name) const;
    std::shared_ptr<kit::TextObject> makeValueLabel(const LabelLook& look);
    std::shared_ptr<kit::TextObject> makeValueLabel() { return makeValueLabel(LabelLook{}); }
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
