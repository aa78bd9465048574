#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

struct BulkImageList;
class FloorStatusComponent;
namespace engine::widgets {
class ScrollView;
struct ScrollEvent;
}

// The elevator's help: two pages to swipe between. Page one explains the
// floor goal with a running demonstration of the status panel; page two
// what follows a reached goal, in the version of the player's test group.
// A picture that fails closes it; closing stops every sound.
class ElevatorHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.elevator-action.helpteaser-overlay";
    static constexpr double kPageWidth = 400, kPageHeight = 300;
    static constexpr std::int64_t kDemoStepMs = 500;
    static constexpr double kDemoTarget = 10000000;

    struct Page {
        std::shared_ptr<engine::Group> view;
        int number = 0;
        bool inView = false;
        std::function<void()> onIn, onOut;  // page one's demonstration
        void show(bool value);
        void outView() const {
            if (onOut) onOut();
        }
    };
    // What page one's panel shows.
    struct Demo {
        double target = kDemoTarget, win = 0, progress = 0, spins = 0;
    };

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read and drive.
    const std::vector<Page>& pages() const { return pages_; }
    const Demo& demo() const { return demo_; }
    FloorStatusComponent* statusPanel() const { return status_.get(); }
    // The choice at the end of a swipe from start to end (content positions).
    void endSwipe(double start, double end);
    int litDot() const { return litDot_; }

private:
    void loadAssets();
    void build(BulkImageList& list);
    Page createBasePage(int number);
    Page createPageOne(BulkImageList& list);
    Page createPageTwoActive(BulkImageList& list);
    Page createPageTwoPassive(BulkImageList& list);
    void createPager(BulkImageList& list);
    void switchPageGlow(int page, bool animated);
    void initPageFlipper();
    void onScroll(const engine::widgets::ScrollEvent& event);
    void startDemo();
    void stopDemo();
    void demoStep();
    void showDemo();

    std::shared_ptr<BulkImageList> list_;
    std::vector<Page> pages_;
    std::vector<std::shared_ptr<engine::DisplayObject>> dotsActive_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<FloorStatusComponent> status_;
    Demo demo_;
    double swipeStart_ = 0;
    int litDot_ = 0;
};

class OverlayRegistry;
void registerElevatorHelpOverlay(OverlayRegistry& registry);
