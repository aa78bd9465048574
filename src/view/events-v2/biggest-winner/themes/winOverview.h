#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/manager/uimanager/Overlay.h"
#include "src/view/events-v2/biggest-winner/themes/layerComponents/tableComponent.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class OverlayRegistry;
class TweenGroup;

// The ladder as the player reads it: the step table under the theme's
// headline, a close button and the main button, each closing the overview
// once. The olymp theme shows its climb-down screen first when the overview
// opens for a climb-down.
class BigWinnerWinOverview : public Overlay {
public:
    static constexpr const char* kMainButton = "bigwinner.overview.main";
    static constexpr const char* kClimbDownButton = "bigwinner.climbdown.continue";
    static constexpr std::int64_t kCloseMs = 250, kEmptyCloseMs = 10, kIdleAtMs = 700, kOlympTapFromMs = 700;

    enum class Theme { Default, Inferno, Olymp };
    explicit BigWinnerWinOverview(Theme theme);
    ~BigWinnerWinOverview() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests look at; null while closed.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    const std::shared_ptr<WinnerTable>& table() const { return table_; }
    const std::shared_ptr<engine::Group>& mainButton() const { return mainButton_; }
    const std::shared_ptr<engine::Group>& climbDown() const { return climbDown_; }
    bool closing() const { return closing_; }
    void close();

private:
    Theme theme_;
    std::string images_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, middle_, mainButton_, climbDown_;
    std::shared_ptr<engine::DisplayObject> darkener_, closeButton_, lines_;
    std::shared_ptr<WinnerTable> table_;
    bool closing_ = false;
    bool darkenerTaps_ = false;

    void buildOverview();
    void buildHeadline();
    void buildThemedHeadline();
    void buildButtons();
    void introTables();
    WinnerTableLook tableLook() const;
};

// The overviews of the three themes under their module paths.
void registerBigWinnerOverviews(OverlayRegistry& registry);
