#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "src/manager/localization/TextParams.h"
#include "src/view/factory/base-overlay.h"

class TweenGroup;
#include "utils/kit/ColorKit.h"
#include "utils/kit/Interface.h"

// A text of the first generation's windows, with a dark shadow; wrapped
// within `width` when given.
std::shared_ptr<kit::TextObject> roadToVegasText(engine::Group& parent, const std::string& value, bool bold,
                                                 double size, double x, double y, const kit::ColorSpec& colour,
                                                 std::optional<double> width = {},
                                                 const std::string& align = "center");

// A picture of the feature's pack, "roadtovegas" + the edition's prefix +
// (for the localised ones) the short locale + "/" + name.
std::string roadToVegasImage(const std::string& name, bool localised = false);

// A theme colour as six hex digits; `fallback` when the theme has none.
std::string roadToVegasThemeHex(const char* id, const char* fallback);

// The texts of a road to vegas lock screen: the slugs and the info line's
// parameters.
struct RoadToVegasLockTexts {
    std::string locked, info, linePrefix;
    kit::TextParams infoParams;
};
// The lock screen's body in `group`: the header, the locked title in the
// theme's look, the info line, four lines and a close button that closes
// the current overlay.
void buildRoadToVegasLockScreen(engine::Group& group, const RoadToVegasLockTexts& texts);

// The layout the road to vegas' splash and timeout notice share: the
// picture on the centre line, the lower half in a radial gradient, the title strip, the
// description, the "don't show again" box (unticked at every showing, each
// tap stored at once) and one button.
class RoadToVegasIntroWindow {
public:
    struct Options {
        // The lower half's radial gradient runs from topColour at its centre
        // to bottomColour; the title fades from white to titleColour.
        std::string topColour, bottomColour, titleColour, titleSlug, descriptionSlug, buttonSlug;
        // The pictures and the box's label; the first generation's unless set.
        std::string picture = roadToVegasImage("bg_splash"), checkbox = "common-v2/misc/checkbox",
                    checker = "common-v2/misc/checker", boxSlug = "fortunewheel.intro_dont_show_tut";
        std::function<void(bool ticked)> store;
        std::function<void()> onButton;
    };
    RoadToVegasIntroWindow(engine::Group& parent, const Options& options);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& box() const { return box_; }
    bool ticked() const { return ticked_; }
    // The splash's entrance: the picture, the lower half and the text drop
    // in from the top edge, then the button and the box fade in.
    void enter(TweenGroup& tweens);
    void tapBox();
    void pressButton();
    const kit::Interface::TextButton& button() const { return button_; }
    const std::shared_ptr<engine::Shape>& lowerHalf() const { return lower_; }

private:
    Options options_;
    std::shared_ptr<engine::Group> view_, box_;
    std::shared_ptr<engine::DisplayObject> tick_, picture_, description_, strip_;
    std::shared_ptr<engine::Shape> lower_;
    kit::Interface::TextButton button_;
    bool ticked_ = false;
};

// A splash before a road to vegas map: a darkened screen, the intro layout
// entering, and the go button that runs the opener's callback (the map) and
// then closes the splash when the map did not replace it already. Each
// generation gives its layout and names.
class RoadToVegasSplashOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<RoadToVegasIntroWindow>& window() const { return window_; }

protected:
    // The layout's options but its button, which the splash sets.
    virtual RoadToVegasIntroWindow::Options windowOptions() const = 0;
    virtual const char* overlayName() const = 0;
    // The names of the go button and the box: prefix + ".go" / ".box".
    virtual const char* objectPrefix() const = 0;

private:
    std::shared_ptr<RoadToVegasIntroWindow> window_;
    std::function<void()> callback_;
};
