#pragma once

#include <array>
#include <memory>

#include "engine/core/Handle.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The treasure chest's entry: its label, the chest growing in with a gloss
// sweeping across it, one light per completed task (up to three), and a
// tap that opens the chest screen.
class RevarevTreasureComponentClass : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.RevarevTreasureComponentClass";
    static constexpr const char* kListenerTag = "bottombar";

    RevarevTreasureComponentClass();
    ~RevarevTreasureComponentClass() override;
    void destroy() override;

    // Lights for the completed task count: 1 to 3 light that many in turn,
    // 200 ms apart; any other count lights none.
    void updateLights();
    const std::array<std::shared_ptr<engine::DisplayObject>, 3>& lights() const { return lights_; }
    const std::shared_ptr<engine::DisplayObject>& chest() const { return chest_; }

private:
    void startGlossLoop();
    void sweep();

    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<engine::DisplayObject> chest_, gloss_;
    std::shared_ptr<engine::Group> glossGroup_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> lights_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    engine::Handle languageListener_;
};
