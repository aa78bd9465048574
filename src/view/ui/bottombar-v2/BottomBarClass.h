#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/BarLinks.h"

class BottomBarEntry;
class LeagueComponentClass;
class TweenGroup;

// The strip of feature entries along the lower edge of the lobby. Showing
// builds it from the feature switches of that moment and hiding destroys
// it, so every appearance reflects the present state; the entries update
// themselves while it stands.
class BottomBar : public StripBarLink {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.BottomBarClass";
    static constexpr const char* kBackground = "bottombar-v3/bottombar";
    static constexpr const char* kSignalName = "BottomBarClass";

    BottomBar();
    ~BottomBar() override;
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;

    // Nothing to prepare: the bar is built when it is shown.
    void init() {}
    // Built, that is shown.
    bool isInited() const { return content != nullptr; }
    // Builds the bar unless it stands.
    void show() override;
    // Takes a built bar down; any argument is ignored.
    void hide(bool atOnce = false) override;
    // Slides a built bar in or out (600 ms), or puts it there at once.
    void setVisible(bool visible = true, bool animated = true);
    // The magic bonus entry; null while the bar is not built.
    BottomBarEntry* getMagicCoinComponent() const { return magicbonus.get(); }

    // The five places on the centre line, from the bar's centre, for the
    // visible screen width.
    enum class Slot { LeftOuter, LeftInner, Centre, RightInner, RightOuter };
    static double slotX(Slot slot, double screenWidth);

    // Present exactly while the bar is built.
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<engine::DisplayObject> bg;
    std::shared_ptr<BottomBarEntry> magicbonus, revarev, personalJackpots, treasureCard, challenges, piggybank;
    std::shared_ptr<LeagueComponentClass> league;
    std::shared_ptr<engine::Group> journey;
    // Set by no entry of this build; kept for the feature that places it.
    std::shared_ptr<engine::Group> zado2vizov;
    int builds = 0;  // how often the bar was built (tests read it)

private:
    void build();
    double shownY() const;
    double hiddenY() const;
    void place(engine::DisplayObject& entry, Slot slot, double up = 0) const;

    std::shared_ptr<TweenGroup> tween_;
};

extern engine::Global<BottomBar> bottomBar;
