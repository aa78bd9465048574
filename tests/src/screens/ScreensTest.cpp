/*
 * Gives the screen tests taps, typing, frame stepping and a look at what is drawn. SetUp registers
 * HostSplash under the splash's name, so opening that name brings up a small host for the fallback
 * and banned login views. The accessors for those views go through the current overlay and
 * therefore work only while the splash is that overlay. shownTexts and screenshot share one walk
 * of the display tree, which keeps the texts that are visible together with their parents up to
 * the given root.
 */
#include "tests/src/screens/ScreensTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextInput.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/scenes/splash/loginBanned.h"
#include "src/view/scenes/splash/loginFallback.h"
#include "utils/kit/NativeField.h"

namespace {

// The splash as far as the login views need it: a group centred on the
// screen with the fallback or the banned view on it.
class HostSplash : public Overlay, public SplashOverlayHooks {
public:
    void init(const OverlayParams&) override {
        group_ = engine::Group::create(engine::stage().topLayer().get());
        group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    }
    // The views go before the group that holds them. Resetting the pointer turns later show calls
    // into no-ops, since they check it first.
    void destroy() override {
        hideFallbackLogin();
        if (group_) group_->removeSelf();
        group_.reset();
    }
    void updateProgressBar(double, const std::string&) override {}
    // At most one of the two views is up: the banned view is destroyed before the fallback enters
    // the group, and showBannedLogin does the reverse.
    void showFallbackLogin(const nlohmann::json& params) override {
        if (!group_) return;
        banned.destroy();
        fallback.init(params);
        group_->insert(fallback.getView());
    }
    // Clears both views, not just the fallback; destroy relies on that.
    void hideFallbackLogin() override {
        fallback.destroy();
        banned.destroy();
    }
    void showBannedLogin() override {
        if (!group_) return;
        fallback.destroy();
        banned.init();
        group_->insert(banned.getView());
    }

    LoginFallback fallback;
    LoginBanned banned;

private:
    std::shared_ptr<engine::Group> group_;
};

// Null when no overlay is open or another one is current. The pointer does not own the splash, so
// take it anew for each use.
HostSplash* hostSplash() { return dynamic_cast<HostSplash*>(uiManager->getCurrentOverlay().get()); }

// Climbs from the object to `root`, both included, and fails at the first hidden or fully
// transparent link. It also gives false when `root` is not above the object. Parents of `root` are
// not looked at.
bool shownInTree(const engine::DisplayObject& object, const engine::DisplayObject& root) {
    for (const engine::DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->isVisible() || at->alpha() <= 0) return false;
        if (at == &root) return true;
    }
    return false;
}

// Depth first in child order, so the texts come out in the order of the tree. Hidden groups are
// entered too, but their texts fail shownInTree. The pointers stay valid only as long as the tree
// does.
void collect(const engine::DisplayObject& object, const engine::DisplayObject& root,
             std::vector<const engine::Text*>& out) {
    if (object.kind() == engine::DisplayKind::Text) {
        const auto& text = static_cast<const engine::Text&>(object);
        if (shownInTree(text, root)) out.push_back(&text);
    }
    if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) collect(*child, root, out);
    }
}

}  // namespace

void ScreensTest::SetUp() {
    LoginTest::SetUp();
    // Comes after the base SetUp, and before a test shows the splash by this name.
    uiManager->overlays().add("src.view.scenes.splash", [] { return std::make_shared<HostSplash>(); });
}

void ScreensTest::TearDown() { LoginTest::TearDown(); }

void ScreensTest::tap(const kit::Interface::Button& button) {
    // A fatal failure leaves only this helper; the calling test runs on unless it checks for it.
    ASSERT_TRUE(button.view) << "no such button";
    tap(*button.view);
}

void ScreensTest::tap(const engine::DisplayObject& object) {
    EXPECT_TRUE(engine::input::tap(object)) << "the tap reached nothing";
}

void ScreensTest::tapCorner() {
    // Five units in from the visible edge. The touch goes to a screen position, not to a chosen
    // object, so whatever lies there receives it.
    const double x = layoutManager->getLeft() + 5, y = layoutManager->getTop() + 5;
    engine::input::touchAt(x, y, engine::TouchPhase::Began);
    engine::input::touchAt(x, y, engine::TouchPhase::Ended);
}

void ScreensTest::type(const std::shared_ptr<kit::NativeField>& field, const std::string& text) {
    ASSERT_TRUE(field);
    // A native field follows its view only when a frame runs; without one the visibility check
    // could see an old state.
    frames(1);
    ASSERT_TRUE(field->field()->isVisible()) << "typing into a hidden field";
    engine::platform::typeInto(field->field(), text);
    engine::platform::leaveField(field->field());
}

void ScreensTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::runtime().stepFrame();
}

void ScreensTest::advance(std::int64_t ms) { engine::runtime().advance(ms); }

std::vector<std::string> ScreensTest::shownTexts(const engine::DisplayObject& root) {
    std::vector<const engine::Text*> texts;
    collect(root, root, texts);
    std::vector<std::string> out;
    for (const auto* t : texts) out.push_back(t->wholeText());
    return out;
}

void ScreensTest::screenshot(const engine::DisplayObject& root, const std::string& name,
                             const std::vector<std::string>& expected) {
    frames(1);
    engine::Bounds box;
    // `box` receives the area that the picture covers. At scale 1 its top-left corner is pixel (0,
    // 0), which the pixel search below relies on.
    auto picture = engine::renderToPicture(root, 1, &box);
    ASSERT_TRUE(picture) << name << " draws nothing";
    ASSERT_TRUE(engine::writePicture(*picture, dataDir() / (name + ".png")));
    // To look at them: GLIMMORA_SCREENSHOT_DIR keeps a copy.
    if (const char* keep = std::getenv("GLIMMORA_SCREENSHOT_DIR"); keep && *keep) {
        // This extra copy is a convenience, so a failed write does not fail the test, unlike the
        // one above.
        engine::writePicture(*picture, std::filesystem::path(keep) / (name + ".png"));
    }
    std::vector<const engine::Text*> texts;
    collect(root, root, texts);
    for (const auto& want : expected) {
        // By its whole text, also where it is drawn cut short.
        auto it = std::find_if(texts.begin(), texts.end(), [&](const engine::Text* t) { return t->wholeText() == want; });
        ASSERT_NE(it, texts.end()) << name << ": \"" << want << "\" is not shown";
        // Some pixel of the text's box is drawn.
        const engine::Bounds b = (*it)->contentBounds();
        bool drawn = false;
        // Turns the text's box into pixel rows by subtracting the picture's origin: with box.yMin
        // at -160 and b.yMin at -100 the search starts at row 60. The limits keep texts that stick
        // out of the picture from reading outside it, and `drawn` ends both loops at the first
        // hit.
        for (int y = std::max(0, static_cast<int>(b.yMin - box.yMin)); !drawn && y < picture->height() &&
                                                                        y < static_cast<int>(b.yMax - box.yMin);
             ++y) {
            for (int x = std::max(0, static_cast<int>(b.xMin - box.xMin));
                 x < picture->width() && x < static_cast<int>(b.xMax - box.xMin); ++x) {
                if (picture->pixel(x, y).a > 0.2) {
                    drawn = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(drawn) << name << ": \"" << want << "\" has no drawn pixels";
    }
}

LoginFallback& ScreensTest::fallback() {
    auto* splash = hostSplash();
    // Throws because a reference has to be returned; gtest reports the exception as a failure of
    // the running test.
    if (!splash) throw std::runtime_error("the splash is not the current overlay");
    return splash->fallback;
}

LoginBanned& ScreensTest::banned() {
    auto* splash = hostSplash();
    if (!splash) throw std::runtime_error("the splash is not the current overlay");
    return splash->banned;
}

// Also false while another overlay is the current one, so a false result does not prove that the
// view is gone.
bool ScreensTest::splashShowsFallback() { return hostSplash() && hostSplash()->fallback.getView() != nullptr; }
bool ScreensTest::splashShowsBanned() { return hostSplash() && hostSplash()->banned.getView() != nullptr; }
