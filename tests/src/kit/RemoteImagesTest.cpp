/*
 * Tests pictures loaded by address, singly and in bulk lists, and two base classes that own a
 * view. The fixture replaces the source of remote files with timers on the runtime's clock, so an
 * answer arrives only when a test advances it. Tests set delays and failures before starting a
 * load, then step the clock between the expected answers and check callbacks and the display tree.
 * Picture requests are recorded in `requests` and file preloads in `preloads`, which shows the
 * path a load took.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/tweenManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/baseClasses/RemoteAssetBaseClass.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// A file cache on the virtual clock: each address answers after its delay
// with a file of the temporary folder, or fails when listed.
class RemoteImagesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Each successful answer names this one file, so a loaded picture is 40 wide whatever its
        // address.
        makePng(temporary(), "persist/file1.png", 40, 20);
        remotefiles::setSource({
            .fetch =
                [this](const remotefiles::Request& r, remotefiles::Done done, remotefiles::Failed fail) {
                    requests.push_back(r);
                    // Delay and failure are read when the request is made, not when it is
                    // answered, so a test must fill `delays` and `failing` before it starts the
                    // load.
                    std::int64_t delay = delays.contains(r.url) ? delays[r.url] : 100;
                    bool bad = failing.contains(r.url);
                    // The timer captures by value: the request is only a reference here and may be
                    // gone by the time the timer fires.
                    engine::runtime().performWithDelay(delay, [=](const engine::TimerEvent&) {
                        if (bad) {
                            fail(r.url);
                        } else {
                            done({"persist/file1.png", engine::BaseDir::Temporary});
                        }
                    });
                },
            .preload =
                [this](const std::vector<std::string>& urls, std::function<void()> done, std::function<void()> fail) {
                    // Only the first address is recorded and decides the outcome for the whole
                    // call; an empty list would throw from at(0).
                    bool bad = failing.contains(urls.at(0));
                    preloads.push_back(urls.at(0));
                    // Preloads answer after 50 ms, ahead of the 100 ms default for a fetch, and
                    // their failure carries no address.
                    engine::runtime().performWithDelay(50, [=](const engine::TimerEvent&) { bad ? fail() : done(); });
                },
            .cachedFile = [](const std::string&, bool) -> std::optional<CachedFileRef> {
                return CachedFileRef{"persist/file1.png", engine::BaseDir::Temporary};
            },
        });
    }

    std::vector<remotefiles::Request> requests;
    std::vector<std::string> preloads;
    std::map<std::string, std::int64_t> delays;
    std::set<std::string> failing;
};

TEST_F(RemoteImagesTest, RemoteSourceImageShowsItsPlaceholderUntilThePictureArrives) {
    int loaded = 0;
    auto remote = kit::RemoteSourceImage::create(
        {.url = "avatars/7.png", .placeholder = "common/box", .onLoaded = [&](kit::RemoteSourceImage&) { ++loaded; },
         .noCache = true, .fromContentServer = true});
    auto group = remote->getDisplayGroup();
    ASSERT_EQ(group->numChildren(), 1u);
    EXPECT_EQ(group->child(0)->name(), "common/box");
    // Checked before the clock moves: the fetch is asked for within create(), not on a later
    // frame.
    EXPECT_TRUE(requests.at(0).noCache);
    engine::runtime().advance(150);
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(remote->getImage());
    // Still one child: the picture took the placeholder's place and was not laid over it.
    EXPECT_EQ(group->numChildren(), 1u);
    EXPECT_EQ(group->child(0), remote->getImage());
    EXPECT_EQ(remote->getImage()->width(), 40);

    failing.insert("avatars/8.png");
    auto broken = kit::RemoteSourceImage::create({.url = "avatars/8.png", .placeholder = "common/box",
                                                  .fromContentServer = true});
    std::string failedAt;
    // Setting the callback after create() is early enough, as the failure arrives only when the
    // clock reaches 100 ms.
    broken->setErrorCallback([&](const std::string& a) { failedAt = a; });
    engine::runtime().advance(150);
    EXPECT_EQ(failedAt, "avatars/8.png");
    EXPECT_EQ(broken->getDisplayGroup()->child(0)->name(), "common/box");

    // A placeholder given a size keeps it for good after a failed download,
    // so that a frame drawn for that size still fits around it.
    failing.insert("avatars/10.png");
    auto sized = kit::RemoteSourceImage::create({.url = "avatars/10.png", .placeholder = "common/box",
                                                 .width = 40, .height = 30, .fromContentServer = true});
    engine::runtime().advance(150);
    ASSERT_EQ(sized->getDisplayGroup()->numChildren(), 1u);
    EXPECT_EQ(sized->getDisplayGroup()->child(0)->width(), 40);
    EXPECT_EQ(sized->getDisplayGroup()->child(0)->height(), 30);

    std::string refused;
    // This address is refused with no clock step, before a callback is set. The callback still
    // hears of it, so setErrorCallback also reports a failure that has already happened.
    auto unsafe = kit::RemoteSourceImage::create({.url = "../x.png", .fromContentServer = true});
    unsafe->setErrorCallback([&](const std::string& a) { refused = a; });
    EXPECT_EQ(refused, "../x.png");

    auto late = kit::RemoteSourceImage::create({.url = "avatars/9.png", .onLoaded = [&](auto&) { ++loaded; },
                                                .fromContentServer = true});
    // Destroyed with its fetch under way. The answer still comes at 100 ms but must neither call
    // onLoaded, leaving the count at 1 from the first picture, nor create an image.
    late->destroy();
    engine::runtime().advance(150);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(late->getImage());
}

// Avatar addresses come without a scheme ("//host/x"): they were taken for a
// content path, never fetched, and the ring kept its stand-in face.
TEST_F(RemoteImagesTest, AnAddressWithoutASchemeIsFetchedOverHttpsAndPlainHttpIsNot) {
    // The last two addresses also begin with two slashes, but no host follows them, so there is
    // nothing to put https in front of.
    const struct {
        const char* url;
        const char* fetched;  // empty: refused, nothing fetched
    } cases[] = {
        {"//pics.example/a.png", "https://pics.example/a.png"},
        {"https://pics.example/b.png", "https://pics.example/b.png"},
        {"http://pics.example/c.png", ""},
        {"///etc/passwd", ""},
        {"//", ""},
    };
    for (const auto& c : cases) {
        // The fixture collects requests over the whole test; clearing them lets each case expect
        // exactly one or none.
        requests.clear();
        std::string failedAt;
        auto image = kit::RemoteSourceImage::create({.url = c.url});
        image->setErrorCallback([&](const std::string& a) { failedAt = a; });
        engine::runtime().advance(150);
        if (*c.fetched) {
            ASSERT_EQ(requests.size(), 1u) << c.url;
            EXPECT_EQ(requests[0].url, c.fetched);
            EXPECT_TRUE(image->getImage()) << c.url;
        } else {
            EXPECT_TRUE(requests.empty()) << c.url;
            EXPECT_FALSE(image->getImage()) << c.url;
        }
    }
}

TEST_F(RemoteImagesTest, BulkListLoadsOnceAfterTheLastEntry) {
    auto list = BulkImageList::create();
    (*list)["bg_mask"] = {.url = "events/x/bg_mask.png", .isMask = true};
    (*list)["bar_fill"] = {.url = "events/x/bar_fill.png", .cache = false};
    // The mask takes the preload path and is ready at 50 ms, the fill is fetched and arrives at
    // 300. The check at 100 ms therefore sees one entry ready and no callback, the one at 400 ms a
    // single callback.
    delays["events/x/bar_fill.png"] = 300;
    int loaded = 0;
    assetManager->loadBulkRemoteImages(list, [&](BulkImageList& l) {
        ++loaded;
        EXPECT_EQ(&l, list.get());
    });
    EXPECT_EQ(preloads, std::vector<std::string>{"events/x/bg_mask.png"});
    EXPECT_TRUE(requests.at(0).noCache);
    engine::runtime().advance(100);
    EXPECT_TRUE((*list)["bg_mask"].ready);
    EXPECT_EQ(loaded, 0);
    engine::runtime().advance(300);
    EXPECT_EQ(loaded, 1);
    auto& mask = (*list)["bg_mask"];
    auto& fill = (*list)["bar_fill"];
    // A mask entry ends with a file reference for use as a mask, not with a display image.
    EXPECT_FALSE(mask.image);
    ASSERT_TRUE(mask.getMaskAsset());
    EXPECT_EQ(mask.getMaskAsset()->fileName, "persist/file1.png");
    ASSERT_TRUE(fill.image && fill.group);

    // An independent copy through the cache, noCache passed on.
    RemoteImageResult clone;
    // cloneGroup returns its group at once and fills it later. The clone has the same address and
    // so the same 300 ms delay, which the 400 ms step covers.
    auto cloneGroup = fill.cloneGroup([&](const RemoteImageResult& r) { clone = r; });
    EXPECT_TRUE(requests.back().noCache);
    engine::runtime().advance(400);
    ASSERT_TRUE(clone.image);
    EXPECT_NE(clone.image, fill.image);
    EXPECT_EQ(clone.group, cloneGroup);

    auto view = engine::Group::create();
    // The group now sits in a view the list knows nothing of; destroying the list must still take
    // it out of there. The mask has no display object and stays ready.
    view->insert(fill.group);
    assetManager->destroyBulkList(list);
    EXPECT_EQ(view->numChildren(), 0u);
    EXPECT_FALSE(fill.image);
    EXPECT_TRUE(mask.ready);
    EXPECT_EQ(loaded, 1);
}

TEST_F(RemoteImagesTest, OneFailureRemovesTheLoadedPicturesAndReportsItsAddress) {
    auto list = BulkImageList::create();
    (*list)["a"] = {.url = "events/x/a.png"};
    (*list)["b"] = {.url = "events/x/b.png"};
    (*list)["c"] = {.url = "events/x/c.png"};
    // Answers come at 100, 200 and 300 ms, the last a failure. At 250 ms "a" and "b" are loaded;
    // at 350 the failure of "c" has taken back even the picture already placed in a holder.
    delays["events/x/b.png"] = 200;
    delays["events/x/c.png"] = 300;
    failing.insert("events/x/c.png");
    int loaded = 0;
    std::vector<std::optional<std::string>> errors;
    assetManager->loadBulkRemoteImages(
        list, [&](BulkImageList&) { ++loaded; }, true, [&](const std::optional<std::string>& a) { errors.push_back(a); });
    engine::runtime().advance(250);
    auto aGroup = (*list)["a"].group;
    ASSERT_TRUE(aGroup);
    auto holder = engine::Group::create();
    holder->insert(aGroup);
    engine::runtime().advance(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "events/x/c.png");
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(holder->numChildren(), 0u);
    EXPECT_FALSE((*list)["a"].image);
    EXPECT_FALSE((*list)["c"].ready);

    // A failed file-only entry reports without an address.
    auto files = BulkImageList::create();
    (*files)["m"] = {.url = "events/x/m.png", .onlyPreload = true};
    // Listed before the load starts, because the preload source looks it up when called.
    failing.insert("events/x/m.png");
    assetManager->loadBulkRemoteImages(files, {}, true, [&](const std::optional<std::string>& a) { errors.push_back(a); });
    engine::runtime().advance(100);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], std::nullopt);
}

TEST_F(RemoteImagesTest, EntriesArrivingAfterDestroyDoNothing) {
    auto list = BulkImageList::create();
    (*list)["a"] = {.url = "events/x/a.png"};
    int loaded = 0;
    assetManager->loadBulkRemoteImages(list, [&](BulkImageList&) { ++loaded; });
    assetManager->destroyBulkList(list);
    engine::runtime().advance(200);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE((*list)["a"].image);

    auto dropped = BulkImageList::create();
    (*dropped)["a"] = {.url = "events/x/a.png"};
    assetManager->loadBulkRemoteImages(dropped, [&](BulkImageList&) { ++loaded; });
    // Here the list is let go without being destroyed. That the callback stays silent shows that a
    // running load doesn't keep its list alive.
    dropped.reset();
    engine::runtime().advance(200);
    EXPECT_EQ(loaded, 0);
}

TEST_F(RemoteImagesTest, BaseDisplayClassCleansUpOnceWhenRemovedMidTransition) {
    auto parentTween = TWEEN->createTweenGroup();
    auto component = BaseDisplayClass::create(parentTween);
    int destroyed = 0;
    component->onDestroy = [&] { ++destroyed; };
    auto holder = engine::Group::create();
    holder->insert(component);
    auto star = kit::_newImg(component, "common/box");
    component->tween->to(star, {.x = 100, .timeMs = 1000});
    engine::runtime().advance(500);
    // Halfway through the 1000 ms transition. The exact value depends on easing, so the test only
    // asks that the star has moved, and later that it stayed there.
    double halfway = star->x();
    EXPECT_GT(halfway, 0);
    holder->removeSelf();  // the parent's removal reaches the component
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(component->tween);
    engine::runtime().advance(1000);
    EXPECT_EQ(star->x(), halfway);
    // A second removal, now direct, must not run onDestroy again.
    component->removeSelf();
    EXPECT_EQ(destroyed, 1);

    // The parent's cancelAll stops a component before its removal.
    auto other = BaseDisplayClass::create(parentTween);
    auto dot = kit::_newImg(other, "common/box");
    other->tween->to(dot, {.x = 100, .timeMs = 1000});
    engine::runtime().advance(100);
    // The component made its own tween group from parentTween, so cancelling the parent stops the
    // child's transitions while the component itself stays in place. The first component's cleanup
    // left parentTween usable.
    parentTween->cancelAll();
    double stopped = dot->x();
    engine::runtime().advance(1000);
    EXPECT_EQ(dot->x(), stopped);
}

// Counts start() calls, so that the test can tell a repeated init() from a first one: the second
// keeps the view and doesn't start again.
class Layout : public RemoteAssetBaseClass {
public:
    int starts = 0;
    void start() override { ++starts; }
};

TEST_F(RemoteImagesTest, RemoteAssetBaseClassSpinsUntilItsPicturesArrive) {
    auto layout = std::make_shared<Layout>();
    layout->init();
    auto firstView = layout->view;
    layout->init();
    EXPECT_EQ(layout->view, firstView);
    EXPECT_EQ(layout->starts, 1);

    auto list = BulkImageList::create();
    (*list)["bg"] = {.url = "offers/x/bg.png"};
    (*list)["mask"] = {.url = "offers/x/mask.png", .isMask = true};
    int loaded = 0;
    layout->loadAssets(list, [&](BulkImageList& l) {
        ++loaded;
        layout->onAssetsLoaded(l);
    });
    ASSERT_TRUE(layout->spinner());
    auto rotator = layout->spinner()->child(0);
    EXPECT_EQ(rotator->name(), RemoteAssetBaseClass::kSpinnerImage);
    // At 50 ms only the mask has answered; the background needs 100, so the spinner is still
    // turning. By 150 ms both are there.
    engine::runtime().advance(50);
    EXPECT_GT(rotator->rotation(), 0);
    engine::runtime().advance(100);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(layout->areAssetsLoaded);
    EXPECT_FALSE(layout->spinner());
    EXPECT_TRUE(rotator->isRemoved());

    // Destroyed before the pictures arrive: nothing is called.
    auto gone = std::make_shared<Layout>();
    gone->init();
    auto later = BulkImageList::create();
    (*later)["bg"] = {.url = "offers/x/bg.png"};
    // Both callbacks raise the same counter, so a call to either one after destroy() would show as
    // more than 1.
    gone->loadAssets(later, [&](BulkImageList&) { ++loaded; }, [&](const std::string&) { ++loaded; });
    gone->destroy();
    EXPECT_FALSE(gone->view);
    engine::runtime().advance(200);
    EXPECT_EQ(loaded, 1);
    // With its view gone, the layout takes a further loadAssets call without calling back.
    gone->loadAssets(later, [&](BulkImageList&) { ++loaded; });
    EXPECT_EQ(loaded, 1);
}

}  // namespace
