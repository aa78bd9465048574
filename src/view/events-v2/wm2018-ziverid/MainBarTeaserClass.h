#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

namespace kit {
class RemoteSourceImage;
}

// The world-cup buddy in the top bar's teaser strip: its life bar, the chips
// it holds, its mood as a word and as an animated picture, and a danger sign
// that bounces while the buddy is dead. The strip waits, half transparent,
// for the buddy's next update before it shows anything of it.
class MainBarTeaserWmZiverid final : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.wm2018-ziverid.MainBarTeaserClass";
    static constexpr const char* kFolder = "wm2018-ziverid";
    static constexpr const char* kListenerTag = "mainteaser-wmziverid";
    static constexpr std::int64_t kAlertMs = 2000;

    static std::shared_ptr<MainBarTeaserWmZiverid> create(const std::string& slug);
    explicit MainBarTeaserWmZiverid(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

    void destroy() override;

    // What is shown (tests read these).
    std::optional<int> shownMood() const { return mood_; }
    double barShare() const { return barShare_; }
    const std::shared_ptr<kit::TextObject>& moodLabel() const { return moodLabel_; }
    const std::shared_ptr<kit::TextObject>& chipsLabel() const { return chipsLabel_; }
    const std::shared_ptr<engine::Group>& moodPicture() const { return stateGrp_; }
    bool waiting() const { return spinner_ != nullptr; }

protected:
    bool hasLogo() const override { return false; }
    void addPictures(BulkImageList& list) const override;
    void onBuilt() override;
    void refresh() override;

private:
    void showBar(double share);
    void showMood(int mood);

    std::shared_ptr<engine::DisplayObject> fill_, danger_;
    std::shared_ptr<engine::Group> clip_, stateGrp_, spinner_;
    std::shared_ptr<kit::TextObject> moodLabel_, chipsLabel_;
    std::shared_ptr<kit::RemoteSourceImage> moodImage_;
    std::optional<int> mood_;
    double barShare_ = 0.5;
    bool listening_ = false;
};
