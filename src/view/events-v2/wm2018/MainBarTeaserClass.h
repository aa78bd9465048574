#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.h"

// The world-cup collection's strip: the field's parts and symbol as the
// scrapbook strip shows them and, once the player holds raffle tickets,
// their count in place of the logo for the rest of the teaser's life.
class MainBarTeaserWm2018 final : public MainBarTeaserScrapImpl2 {
public:
    static constexpr const char* kModule = "src.view.events-v2.wm2018.MainBarTeaserClass";
    static constexpr const char* kFolder = "wm2018";

    static std::shared_ptr<MainBarTeaserWm2018> create(const std::string& slug);
    explicit MainBarTeaserWm2018(std::string slug) : MainBarTeaserScrapImpl2(std::move(slug)) {}

    // The ticket count (null before the build; hidden until tickets are held).
    const std::shared_ptr<engine::Group>& tickets() const { return tickets_; }
    const std::shared_ptr<kit::TextObject>& ticketCount() const { return ticketCount_; }

protected:
    void addPictures(BulkImageList& list) const override;
    void onBuilt() override;
    void refresh() override;
    double partsX() const override;

private:
    std::shared_ptr<engine::Group> tickets_;
    std::shared_ptr<kit::TextObject> ticketCount_;
};
