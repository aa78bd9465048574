#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserPictureLoad.h"

struct BulkImageList;
struct IngameFillBar;
struct ImageBufferItem;
class GameViewFrameClass;
namespace kit {
class TouchGroupButton;
}

// The wide panel of an event beside the running slot. Nothing loads until the
// side bar first shows it (inView(true)); then a spinner turns while the
// background and the derived class's pictures download. A failed picture
// keeps the spinner and is loaded again, from scratch, at the next showing.
//
// A derived panel overrides loadAssets() to name its pictures and call
// loadAssets(background, list), and onAssetsComplete() (calling this one
// first) to build its items in content().
class GameViewBaseClass : public Teaser {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.GameViewBaseClass";
    static constexpr const char* kSpinnerBack = "common-v2/bg_loading";
    static constexpr const char* kSpinnerRotator = "common-v2/loader_rotator";

    // frame: the side bar holding the panel (null for a flag).
    GameViewBaseClass(std::string teaserSlug, GameViewFrameClass* frame);
    ~GameViewBaseClass() override;

    void inView(bool state) override;
    // Whether a touch on the side bar's handle may minimise it.
    bool hasClickHandler() const { return hasClickHandleBar; }
    // The teaser's current record.
    std::shared_ptr<nlohmann::json> getConfig() const { return params_; }
    void destroy() override;

    // The content group: null before the first load and after a discarded one.
    const std::shared_ptr<engine::Group>& getView() const { return content_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    bool isInView() const { return isInView_; }
    bool remoteImageLoadFailed() const { return remoteImageLoadFailed_; }
    // The list once loaded (panel only).
    const std::shared_ptr<BulkImageList>& assetList() const { return assetList_; }
    const std::shared_ptr<engine::DisplayObject>& bg() const { return bg_; }
    GameViewFrameClass* gameViewFrameClass() const { return frame_; }

protected:
    // Names the pictures and calls the two-argument form.
    virtual void loadAssets() = 0;
    // Nothing when a load runs or is done; a missing background is logged
    // and tried again at the next showing.
    void loadAssets(const std::optional<std::string>& backgroundURL, std::shared_ptr<BulkImageList> assets);
    // Called once the whole list has loaded: stores it and places `bg`.
    virtual void onAssetsComplete(BulkImageList& list);

    // "events/" + theme (else slug) + "/ingame/" + file.
    std::string ingamePath(const std::string& file) const;
    // The record's asset folder (its theme, else the slug) is a name from the
    // server: only a plain one may enter a picture's path. False (logged
    // under `what`) when it is refused; then nothing should load.
    bool ingameFolderIsSafe(const std::string& what) const;
    // Adds the in-game picture `file` under `key` to the list.
    ImageBufferItem& addIngame(BulkImageList& list, const std::string& key, const std::string& file) const;
    // Where an event display beside the slot starts: half the side bar's
    // width, 28 points further on a device with a notch.
    static constexpr double kDisplayNotchOffset = 28;
    double displayOffsetX() const;
    // "logo/logo.png", or "logo/logo_<short locale>.png" when the record
    // has multilanguage_logo.
    std::string logoFile() const;
    // A tag no other panel has, for listeners on shared managers.
    static std::string newInstanceTag();
    std::string imageSuffix() const;
    // "_" + the short locale when the record asks for translated logos
    // (`multilanguage_logo`), else "".
    std::string logoLocale() const;
    // The loaded picture of `key` put into parent; an empty group there when
    // the list lacks it, so a layout can always place what it gets.
    static std::shared_ptr<engine::DisplayObject> placePicture(BulkImageList& list, const char* key,
                                                               engine::Group& parent);
    // The cached mask file of `key` on target at the asset manager's mask
    // scale, offset by (x, y); the file is never fetched here. A missing one
    // is logged under `what`.
    static void maskFromList(BulkImageList& list, const char* key, engine::DisplayObject& target, double x, double y,
                         const std::string& what);
    // The pictures "logo" (in a group at logoY) and "btn_info" (a button)
    // added to parent; a tap on either opens the teaser's help ("infoteaser").
    // The caller places the button.
    struct LogoAndInfo {
        std::shared_ptr<engine::Group> logo;
        std::shared_ptr<engine::DisplayObject> logoPicture;
        std::shared_ptr<kit::TouchGroupButton> info;
    };
    LogoAndInfo addLogoAndInfo(BulkImageList& list, const std::shared_ptr<engine::Group>& parent, double logoY) const;
    // The vertical bar of the list's "bar_mask", "bar_fill", "bar_fill_end" and
    // "bar_reflection" in a new masked group of parent at y (IngameFillBar).
    static IngameFillBar addFillBar(BulkImageList& list, engine::Group& parent, double y);

    // Creates content with a spinner and loads the list; the completed list
    // reaches onAssetsComplete unless the teaser was destroyed meanwhile.
    void startLoad(const char* spinnerBack, double backX, double rotatorX, std::shared_ptr<BulkImageList> list);

    // A new group of content at `index`, in content's own coordinates, that
    // shows its children only on the panel's background as the bar shows it
    // (cut at the screen's left edge): moving decoration (sprites, snow)
    // stays on the panel and never stretches its touch area past the screen.
    // A plain group while the panel has no background.
    std::shared_ptr<engine::Group> clippedToPanel(std::size_t index);
    void setBg(std::shared_ptr<engine::DisplayObject> bg) { bg_ = std::move(bg); }
    // Takes the background (and what cuts it) off the panel.
    void removeBackground();
    void setRemoteImageLoadFailed(bool failed) { remoteImageLoadFailed_ = failed; }
    bool hasClickHandleBar = true;

private:

    GameViewFrameClass* frame_;
    std::shared_ptr<nlohmann::json> params_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<engine::DisplayObject> bg_;
    // The box that cuts the background at the bar's left edge, when it
    // reaches past it.
    std::shared_ptr<engine::Container> bgClip_;
    TeaserPictureLoad load_;
    std::shared_ptr<BulkImageList> assetList_;
    bool isInView_ = false;
    bool remoteImageLoadFailed_ = false;
};
