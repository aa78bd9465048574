/*
 * Builds the surroundings for the shell tests and gives them helpers to search, tap and photograph
 * the stage. SetUp points the app at the shared test server, installs a fake plug-in and a log
 * sink that write into the fixture, and registers the screens; TearDown undoes this before the
 * base class cleans up. The search helpers walk the display tree from a root downwards.
 * screenshot() leaves its frame in the renderer, and shownAt() reads colours from that frame, so
 * the two must be called in that order.
 */
#include "tests/src/shell/ShellTest.h"

#include "app_config.h"

#include <cmath>
#include <sstream>
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/net/NetSettings.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/view/settings/registerShellScreens.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/support/TreePaths.h"

testserver::Server& ShellTest::server() { return ContentServer::get(); }

void ShellTest::SetUp() {
    AppTest::SetUp();
    engine::files().setResourceDir(testpaths::appResourceDir());
    // The server is shared between tests, so each one starts it afresh to keep earlier requests
    // out of its own results.
    server().reset();
    // The test server's certificate must be accepted before anything connects. A failed ASSERT
    // ends SetUp, and the test body is then skipped.
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    appConfig->derive(STORE_BUILD);
    ASSERT_TRUE(appConfig->useServer(server().url("/")));
    engine::runtime().device().environment = "device";
    engine::runtime().device().language = "en";
    dataManager->setDeviceId("dev-1");
    dataManager->setConfig({{"config", {{"languages", {"de", "en"}}}}});
    plugin = engine::platform::FakeNativePlugin::install();
    plugin->onCall("setFirebaseAnalyticsEnabled", [this](const nlohmann::json& args) {
        // dump() writes a boolean without quotes, so the entry reads "firebase:true" or
        // "firebase:false".
        calls.push_back("firebase:" + args.at(0).dump());
        return nlohmann::json();
    });
    plugin->onCall("trackGoogleAnalyticsScreen", [this](const nlohmann::json& args) {
        // Takes the plain string, because dump() would put quotes around the name:
        // "screen:Settings" is what the tests compare.
        calls.push_back("screen:" + args.at(0).get<std::string>());
        return nlohmann::json();
    });
    // The earlier sink is kept so that TearDown can put it back; the new one writes into this
    // fixture.
    previousSink_ = engine::log::setSink(
        [this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    // Uses the same display metrics that shownAt later uses to turn stage positions into pixels.
    renderer_ = std::make_unique<engine::Renderer>(engine::Viewport::fromMetrics(engine::displayMetrics()));
    localizationManager->init();
    registerShellScreens(uiManager->overlays());
}

void ShellTest::TearDown() {
    // Put back first, because the current sink points to this fixture, which is destroyed after
    // TearDown.
    engine::log::setSink(std::move(previousSink_));
    renderer_.reset();
    plugin.reset();
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

bool ShellTest::runUntil(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 10000); }

::testing::AssertionResult ShellTest::installPacks(std::initializer_list<const char*> packs) {
    // The storage address and build kind are set before the first pack is requested below.
    packSettings->developmentStorageUrl = server().url("/");
    appConfig->isReleaseBuild = false;
    registerFeatureLoaderOverlays(uiManager->overlays());
    for (const char* pack : packs) {
        // Only a successful answer sets this. A pack that reports failure leaves it false, so the
        // wait runs to its time limit and the pack is named in the result.
        bool ready = false;
        uiManager->initFeature(pack, "", [&ready](bool ok, const nlohmann::json&, int) { ready = ok; }, "");
        if (!runUntil([&ready] { return ready; })) return ::testing::AssertionFailure() << "the pack " << pack;
    }
    return ::testing::AssertionSuccess();
}

std::vector<nlohmann::json> ShellTest::bodies(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& request : server().requests(path)) {
        // Parsing without exceptions turns a malformed body into a discarded value, so it still
        // counts as one POST. Requests of other methods are left out.
        if (request.method == "POST") out.push_back(nlohmann::json::parse(request.body, nullptr, false));
    }
    return out;
}

std::shared_ptr<engine::DisplayObject> ShellTest::find(const std::shared_ptr<engine::DisplayObject>& root,
                                                       const std::string& name) {
    if (!root) return nullptr;
    // The root is compared before its children, so an outer object wins over an inner one of the
    // same name. Visibility is not checked here, unlike in findShown.
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) {
            if (auto hit = find(child, name)) return hit;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::DisplayObject> ShellTest::find(const std::string& name) {
    return find(engine::stage().root(), name);
}

std::vector<std::string> ShellTest::texts(const std::shared_ptr<engine::DisplayObject>& root) {
    std::vector<std::string> out;
    if (!root) return out;
    // An object's own text comes before those of its children. Hidden objects are not skipped, so
    // a text counts even while it is invisible.
    if (auto text = std::dynamic_pointer_cast<engine::Text>(root)) out.push_back(text->text());
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) {
            auto more = texts(child);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

bool ShellTest::shows(const std::shared_ptr<engine::DisplayObject>& root, const std::string& text) {
    for (const auto& t : texts(root)) {
        // Whole text and exact case: "Delete" does not match "Delete account".
        if (t == text) return true;
    }
    return false;
}

namespace {
// Its name, or where an unnamed one lies: "an unnamed object in panel at [x0, y0, x1, y1]".
std::string describe(const engine::DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    std::string in;
    // Climbs until an ancestor has a name; if none has one, the stage is given as the place.
    for (const engine::DisplayObject* o = object.parent(); o && in.empty(); o = o->parent()) in = o->name();
    const auto box = object.contentBounds();
    std::ostringstream out;
    out << "an unnamed object in " << (in.empty() ? "the stage" : in) << " at [" << std::lround(box.xMin) << ", "
        << std::lround(box.yMin) << ", " << std::lround(box.xMax) << ", " << std::lround(box.yMax) << "]";
    return out.str();
}

bool isShown(const engine::DisplayObject& object) {
    // One hidden or fully transparent ancestor is enough to hide the object, so the whole chain is
    // checked.
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->isVisible() || o->alpha() <= 0) return false;
    return true;
}
}  // namespace

void ShellTest::tap(const std::string& name) {
    auto object = find(name);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(object) << "nothing is named " << name;
    tap(object);
}

void ShellTest::tap(const std::shared_ptr<engine::DisplayObject>& object) {
    ASSERT_TRUE(object);
    const std::string name = object->name().empty() ? "an unnamed object" : object->name();
    const auto box = object->contentBounds();
    // The centre of the box: edges at 100 and 140 give 120.
    const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    // A tap on a hidden control, or where nothing listens, does nothing, as
    // a test of a control that takes no taps expects; a shown control whose
    // tap something else takes (and keeps) is a fault.
    const auto landing = engine::input::tapLanding(*object, x, y);
    // The landing was worked out before this line, because the tap itself may close a screen and
    // change what lies at that point.
    engine::input::tap(*object);
    // All four conditions must hold to report a fault, so a hidden control or a point without a
    // taker passes quietly. The failure does not stop the test.
    if (isShown(*object) && !landing.onTarget && landing.taker && !engine::input::lastTouchReached(*object))
        ADD_FAILURE() << "the tap on " << name << " lands on " << describe(*landing.taker);
}

bool ShellTest::screenshot(const std::string& name, bool needsContent) {
    // Steps a frame first, so that changes waiting for the next frame are in the picture.
    engine::runtime().stepFrame();
    renderer_->render(*engine::stage().root());
    const auto& frame = renderer_->frame();
    if (!frame) return false;
    if (!engine::writePicture(*frame, name + ".png")) return false;
    if (!needsContent) return true;
    // The top left pixel is the reference. Sampling every third column and row is enough to find a
    // second colour in a drawn screen, but a lone dot between the samples is not seen.
    const auto first = frame->pixel(0, 0);
    for (int y = 0; y < frame->height(); y += 3) {
        for (int x = 0; x < frame->width(); x += 3) {
            const auto p = frame->pixel(x, y);
            if (p.r != first.r || p.g != first.g || p.b != first.b) return true;
        }
    }
    return false;
}

bool ShellTest::logged(const std::string& part) const {
    for (const auto& line : logLines) {
        // Part of a line is enough here, unlike in shows().
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

namespace {
// The first visible object of that name (depth first, through visible groups).
std::shared_ptr<engine::DisplayObject> findShown(const std::shared_ptr<engine::DisplayObject>& root,
                                                 const std::string& name) {
    // Leaves out a hidden object with its whole subtree. A hidden copy that comes earlier in the
    // tree would otherwise be picked, and the pixel at its place would show something else.
    if (!root || !root->isVisible() || root->alpha() <= 0) return nullptr;
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) {
            if (auto hit = findShown(child, name)) return hit;
        }
    }
    return nullptr;
}
}  // namespace

engine::Color ShellTest::shownAt(const std::string& asset, double fx, double fy) const {
    auto object = findShown(engine::stage().root(), asset);
    if (!object) {
        ADD_FAILURE() << "no picture " << asset;
        // The default colour lets the test go on after the failure has been noted.
        return {};
    }
    return shownAt(object, fx, fy);
}

engine::Color ShellTest::shownAt(const std::shared_ptr<engine::DisplayObject>& object, double fx, double fy) const {
    // The frame is from the last screenshot but the box is read now, so an object that has moved
    // since then needs a new screenshot.
    const auto& frame = renderer_->frame();
    if (!object || !frame) {
        ADD_FAILURE() << "no picture or no screenshot";
        return {};
    }
    const std::string asset = object->name();
    const auto box = object->contentBounds();
    const auto& m = engine::displayMetrics();
    // Example: a box from 100 to 140 with fx 0.5 gives x 120; with a screen origin of -20 and a
    // scale of 2 that is pixel (120 + 20) * 2 = 280.
    const double x = box.xMin + box.width() * fx, y = box.yMin + box.height() * fy;
    const int px = static_cast<int>((x - m.screenOriginX) * m.contentScaleX);
    const int py = static_cast<int>((y - m.screenOriginY) * m.contentScaleY);
    // A frame 640 wide accepts columns 0 to 639, so a point on the far edge of the screen is
    // already outside.
    if (px < 0 || py < 0 || px >= frame->width() || py >= frame->height()) {
        ADD_FAILURE() << asset << " lies off the screen";
        return {};
    }
    return frame->pixel(px, py);
}
