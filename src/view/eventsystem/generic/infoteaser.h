#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"
#include "utils/JsonBox.h"

struct BulkImageList;
class OverlayRegistry;
class LegacyTeaserRegistry;

// The full-screen introduction of an older event, opened with {teaserData,
// eventId} and the extra "callBack" (std::function<void()>): the headline
// picture over the centre line, a title strip, the info line and the
// description on a gradient lower half, the main button ("infoteaser.go":
// its `button_action`, then callBack, then closing) and, with
// `config.closebutton`, a close button. The copies differ by their row.
class LegacyInfoTeaser : public BaseOverlay {
public:
    static constexpr const char* kGenericPath = "src.view.eventsystem.generic.infoteaser";

    struct Variant {
        // The wait blocker while loading, and a failing picture closing the layer.
        bool blockerAndFailure;
        // The text base is `textSlug` when set; else always `slug`.
        bool textSlug;
        bool stripColour;
        bool shrinkInfoLine;
        // The button placed by `config.button_height` (default 51), not its picture.
        bool buttonByConfigHeight;
        const char* introSound;
    };
    static const Variant kGeneric, kPresentHunter;

    explicit LegacyInfoTeaser(const Variant& variant);
    void init(const OverlayParams& params) override;
    void destroy() override;

    // The texts' base ("eventsystem." + base + "_splash_title" ...).
    std::string textBase() const;
    bool isLaidOut() const { return laidOut_; }

protected:
    // How the layer is painted and worded: the lower half's base and its
    // gradient, the title's top and bottom colour, the info line's and the
    // description's colour, their text keys and boxes, the band's colour
    // (empty: black at 0.3).
    struct Look {
        std::string base, inner, outer, titleTop, titleBottom, info, desc, strip;
        std::string titleKey, infoKey, descKey;
        double descWidthShare = 0.76;
        std::optional<double> descHeight = 52;
        bool shrinkInfo = true;
    };
    virtual Look look() const;
    // The address of a picture: "splash", "button" or "closebutton".
    virtual std::string pictureUrl(const std::string& role) const;
    // A member's further pictures, its further objects once all are in,
    // and their entrance.
    virtual void addPictures(BulkImageList&) {}
    virtual void arrangeExtras(BulkImageList&) {}
    virtual void tweenExtras() {}
    const nlohmann::json& record() const { return *record_; }
    const std::shared_ptr<engine::Group>& header() const { return header_; }
    // The record's `button_action` through the teaser actions.
    void runButtonAction();

    // The main button: the record's `button_action`, then leave().
    virtual void go();
    // The main button of a layer whose action may open a screen in its
    // place: the action, then leave() only while the layer is still open.
    void goUnlessReplaced();
    // Runs callBack, then closes.
    void leave();
    // Runs callBack, then closes while this layer is still the one shown.
    void finish(std::function<void()> callBack);
    const std::function<void()>& callBack() const { return callBack_; }
    void initAssets();
    void arrangeAssets(BulkImageList& list);
    void initTween();

private:
    const Variant& variant_;
    JsonBox record_;
    std::string eventId_;
    std::function<void()> callBack_;
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> header_, lower_, strip_, description_, button_, closeButton_;
    bool laidOut_ = false;
    std::uint64_t showing_ = 0;
};

// An info teaser of `folder` in the overlay registry, named in the older teasers'.
void registerLegacyInfoTeaser(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers, const char* folder,
                              const LegacyInfoTeaser::Variant& variant);
