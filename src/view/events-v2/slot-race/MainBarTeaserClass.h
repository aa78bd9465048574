#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

namespace channelrace::slot {

// The slot race in the top bar's teaser strip: the event's logo, a symbol
// that flashes and bounces now and then, and the player's flag count,
// redrawn at every flag change of the race.
class MainBarTeaserSlotRace final : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.MainBarTeaserClass";
    static constexpr const char* kSource = "slot-race";
    static constexpr std::int64_t kSymbolEveryMs = 3300, kFlashMs = 1000;

    static std::shared_ptr<MainBarTeaserSlotRace> create(const std::string& slug);
    explicit MainBarTeaserSlotRace(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

    void destroy() override;

    const std::shared_ptr<engine::Group>& symbol() const { return symbol_; }
    std::string listenerTag() const { return "mainbarslotrace" + slug; }

protected:
    void addPictures(BulkImageList& list) const override;
    void onBuilt() override;
    void refresh() override;

private:
    std::shared_ptr<engine::Group> symbol_;
    bool listening_ = false;
};

}  // namespace channelrace::slot
