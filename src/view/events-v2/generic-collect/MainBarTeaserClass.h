#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

// The collect event's progress as a bar that fills from the left, following
// the win-and-gain progress. Until the first heartbeat that carries that
// progress there is nothing to show: the spinner stays and the next showing
// tries again.
class MainBarTeaserWinAndGain : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.generic-collect.MainBarTeaserClass";

    static std::shared_ptr<MainBarTeaserWinAndGain> create(const std::string& slug);
    explicit MainBarTeaserWinAndGain(std::string slug);

    void destroy() override;

    // The bar's fill and its clipping window (null before the build).
    const std::shared_ptr<engine::Group>& fill() const { return fill_; }
    const std::shared_ptr<engine::Container>& window() const { return window_; }

protected:
    bool hasLogo() const override { return false; }
    void addPictures(BulkImageList& list) const override;
    bool canLoad() const override;
    void onBuilt() override;
    void refresh() override;

private:
    std::string listenerTag() const { return "mainbar" + slug; }

    std::shared_ptr<engine::Group> fill_;
    std::shared_ptr<engine::Container> window_;
    bool listening_ = false;
};
