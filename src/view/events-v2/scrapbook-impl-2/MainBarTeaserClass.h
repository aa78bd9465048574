#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

namespace kit {
class RemoteSourceImage;
}

// The scrapbook's field being collected: its parts ("5/10 (+2)" with two
// not yet revealed) beside the field's symbol, which flashes now and then;
// once the collection is finished, the raffle ticket of its first stage.
class MainBarTeaserScrapImpl2 : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.scrapbook-impl-2.MainBarTeaserClass";
    static constexpr const char* kTicket = "common/ticket";
    static constexpr const char* kCheck = "common/ico_check";

    static std::shared_ptr<MainBarTeaserScrapImpl2> create(const std::string& slug);
    explicit MainBarTeaserScrapImpl2(std::string slug);

    void destroy() override;

    // The parts text ("7/10", "5/10 (+2)") of a field's state.
    static std::string partsText(const nlohmann::json& field, double max);

    // What is shown (tests read these).
    const std::shared_ptr<kit::TextObject>& partLabel() const { return partLabel_; }
    std::int64_t currentFieldId() const { return currentFieldId_; }
    const std::shared_ptr<kit::RemoteSourceImage>& symbol() const { return symbolRemote_; }
    const std::shared_ptr<engine::Group>& ticket() const { return ticket_; }

protected:
    bool hasLogo() const override { return true; }
    void addPictures(BulkImageList& list) const override;
    void onBuilt() override;
    void refresh() override;
    // The active field's parts and, on a change of field, its symbol.
    void showParts();
    const std::shared_ptr<engine::Group>& partGroup() const { return partGrp_; }
    // Where the symbol and its parts text stand, from the strip's centre:
    // the symbol just right of the logo (26 wide, centred 30 left of it).
    virtual double partsX() const { return 22; }

private:
    void showTicket();
    void showSymbol(std::int64_t fieldId);
    std::string listenerTag() const { return "scrapbook-sbtopbar" + slug; }

    std::shared_ptr<engine::Group> partGrp_, ticket_;
    std::shared_ptr<kit::TextObject> partLabel_;
    std::shared_ptr<kit::RemoteSourceImage> symbolRemote_;
    std::int64_t currentFieldId_ = 0;
    bool listening_ = false;
};
