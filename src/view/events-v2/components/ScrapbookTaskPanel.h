#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
struct BulkImageList;
namespace kit {
class RemoteSourceImage;
class TextObject;
}

// The task block of a scrapbook event's panel beside the slot: the field
// being collected (its collectable, "collect <n> <field>", the parts found)
// and, once the field is full, a flashing collect button and a check mark in
// place of the count. Both the collect button and the event's own texts
// come from the event's text group.
class ScrapbookTaskPanel {
public:
    static constexpr std::int64_t kCollectFlashMs = 1500;
    struct Look {
        std::string textGroup;  // "oktoberfest2018_sb": its "task", "collect_now", "board_field_<id>"
        bool hover = false;     // symbol and count hover on every update
    };
    // `ingamePath` makes a file's content path; `onCollect` runs on a tap on
    // the collect button.
    ScrapbookTaskPanel(Look look, std::function<std::string(const std::string&)> ingamePath,
                       std::function<void()> onCollect);
    ~ScrapbookTaskPanel();

    // Builds the block in `parent` from the loaded in-game pictures
    // ("bg_counter", "bg_amount", "icon_check", "btn_collect"); the flash
    // timer runs on `tweens`.
    std::shared_ptr<engine::Group> build(engine::Group& parent, BulkImageList& list, std::shared_ptr<TweenGroup> tweens);
    // Shows the scrapbook manager's first field not yet collected.
    void update();
    void destroy();

    std::int64_t currentFieldId() const { return currentFieldId_; }
    const std::shared_ptr<kit::RemoteSourceImage>& symbol() const { return symbol_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return taskText_; }
    const std::shared_ptr<kit::TextObject>& counter() const { return counter_; }
    const std::shared_ptr<engine::DisplayObject>& check() const { return check_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collect_; }

private:
    void showSymbol(std::int64_t fieldId);

    Look look_;
    std::function<std::string(const std::string&)> ingamePath_;
    std::function<void()> onCollect_;
    std::shared_ptr<TweenGroup> tweens_;
    std::int64_t currentFieldId_ = -1;
    std::shared_ptr<kit::RemoteSourceImage> symbol_;
    std::shared_ptr<kit::TextObject> taskText_, counter_;
    std::shared_ptr<engine::DisplayObject> check_, collectImage_;
    std::shared_ptr<engine::Group> panel_, symbolSlot_, collect_;
};
