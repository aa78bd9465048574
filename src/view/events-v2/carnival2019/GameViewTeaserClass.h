#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/ScrapbookTaskPanel.h"

// The carnival collection beside the slot: the logo and info button (the
// event's help), the field being collected with its task and parts, the
// collect button once it is full, and the button into the scrapbook.
class GameViewTeaserCarnival2019 final : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.carnival2019.GameViewTeaserClass";
    static constexpr const char* kFolder = "carnival2019";
    static constexpr const char* kInfoName = "carnival2019.teaser.info";
    static constexpr const char* kEventName = "carnival2019.teaser.event";

    GameViewTeaserCarnival2019(std::string teaserSlug, GameViewFrameClass* frame);
    void destroy() override;

    const ScrapbookTaskPanel& task() const { return task_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }
    const std::shared_ptr<engine::Group>& eventButton() const { return eventButton_; }
    std::string scrapbookTag() const { return "scrapbook-sbgamebar" + instanceTag_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::shared_ptr<engine::Group> tapArea(const std::shared_ptr<engine::DisplayObject>& object, bool help);

    std::string instanceTag_;
    ScrapbookTaskPanel task_;
    bool listening_ = false;
    std::shared_ptr<engine::Group> infoButton_, eventButton_;
};

// Its flag in the minimised side bar: every parts update while the event
// is not the full panel raises the badge by one and flashes the flag.
class GameViewMiniTeaserCarnival2019 final : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.carnival2019.GameViewMiniTeaserClass";

    explicit GameViewMiniTeaserCarnival2019(std::string teaserSlug);
    void destroy() override;
    std::string scrapbookTag() const { return "scrapbook-sbgamebarmini" + instanceTag_; }

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::string instanceTag_;
    bool listening_ = false;
};
