/*
 * Declares the Oktoberfest scrapbook teaser, which splits its state in two: the collecting task
 * lives in a ScrapbookTaskPanel, whose parts are passed through by getters, while the buddy's
 * parts are members here. The base class drives it through loadAssets(), onAssetsComplete() and
 * destroy().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/ScrapbookTaskPanel.h"

namespace kit {
// Names are enough here, since the header only handles shared pointers to these types.
class RemoteSourceImage;
class TextObject;
}

// The scrapbook board beside the slot: the field being collected (its
// collectable, the task and the parts found), a collect button once the
// field is full, and the buddy's illustration, life bar and mood. Taps lead
// to the scrapbook or the event's help.
class GameViewTeaserOktoberfest2018 : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.oktoberfest2018.GameViewTeaserClass";
    static constexpr const char* kFolder = "oktoberfest2018";
    // Taken from the task panel, so the two durations cannot drift apart.
    static constexpr std::int64_t kCollectFlashMs = ScrapbookTaskPanel::kCollectFlashMs;

    GameViewTeaserOktoberfest2018(std::string teaserSlug, GameViewFrameClass* frame);

    void destroy() override;

    // What is shown (tests read these).
    std::int64_t currentFieldId() const { return task_.currentFieldId(); }
    const std::shared_ptr<kit::RemoteSourceImage>& symbol() const { return task_.symbol(); }
    // Null until the first mood is drawn, and another object after each change of mood.
    const std::shared_ptr<kit::RemoteSourceImage>& illustration() const { return illu_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return task_.taskText(); }
    const std::shared_ptr<kit::TextObject>& counter() const { return task_.counter(); }
    const std::shared_ptr<kit::TextObject>& moodText() const { return moodText_; }
    const std::shared_ptr<engine::DisplayObject>& check() const { return task_.check(); }
    const std::shared_ptr<engine::Group>& collectButton() const { return task_.collectButton(); }
    const std::shared_ptr<engine::Group>& buddy() const { return buddy_; }
    const std::shared_ptr<engine::DisplayObject>& noBuddy() const { return noBuddy_; }
    const std::shared_ptr<engine::Group>& eventButton() const { return eventButton_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }
    const std::shared_ptr<engine::DisplayObject>& lifeFill() const { return lifeFill_; }
    const std::shared_ptr<engine::Group>& illustrationSpinner() const { return illuSpinner_; }
    // Adding and removing a listener must use the same string, so both go through this getter.
    std::string scrapbookTag() const { return "scrapbook-sbgamebar" + instanceTag_; }
    std::string buddyTag() const { return "gameviewteaser-wmziverid" + instanceTag_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildBuddy(BulkImageList& list);
    void updateBuddy();
    void showIllustration(int mood);
    void placeLife(double life);
    std::shared_ptr<engine::Group> tapArea(const std::shared_ptr<engine::DisplayObject>& object, const char* action);

    // Must not change while a listener is registered, or destroy() would ask for a different key.
    std::string instanceTag_;
    ScrapbookTaskPanel task_;
    // Mood last drawn; empty until the first updateBuddy().
    std::optional<int> mood_;
    // Set once the matching listener is registered, so destroy() removes only what was added.
    bool listeningScrapbook_ = false, listeningBuddy_ = false;
    std::shared_ptr<kit::RemoteSourceImage> illu_;
    std::shared_ptr<kit::TextObject> moodText_;
    // Either stays null when its picture is not in the loaded list; the code that moves or shows
    // them checks for that.
    std::shared_ptr<engine::DisplayObject> noBuddy_, lifeFill_;
    // illuSlot_ is created before the life bar and the mood text, so an illustration inserted
    // later still lies behind both.
    std::shared_ptr<engine::Group> panel_, buddy_, illuSlot_, illuSpinner_, lifeWindow_, eventButton_, infoButton_;
};
