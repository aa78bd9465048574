#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/default/component/offer.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// "src.view.events-v2.default.helpteaser-overlay": an event's help in one
// full-screen picture from the content server, with an optional picture
// button and a close button; a tap on any of them or on the dark background
// closes it, and so does a picture that fails to load.
class HelpTeaserOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.default.helpteaser-overlay";
    static constexpr std::int64_t kBounceEveryMs = 5000;

    // params: {teaserData (the help record), eventId, isButtonAction}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // The content paths of a help record: "bg", and "button" with custom_button.
    static std::string assetPath(const nlohmann::json& teaserData, const std::string& name);

    const std::shared_ptr<engine::Group>& pictureButton() const { return pictureButton_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }

protected:
    // A form of the help that shows more adds its pictures to the list
    // before it loads, and lays what it shows over the built layer.
    virtual void addPictures(BulkImageList&) {}
    virtual void builtOver(BulkImageList&) {}

private:
    void loadAssets();
    void build(BulkImageList& list);

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> pictureButton_, closeButton_;
    std::shared_ptr<EventOfferBlock> offer_;
};

// Adds the default event help layer to the registry.
void registerEventHelpOverlay(OverlayRegistry& registry);
