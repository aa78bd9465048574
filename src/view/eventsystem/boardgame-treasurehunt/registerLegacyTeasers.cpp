#include "src/view/eventsystem/boardgame-treasurehunt/registerLegacyTeasers.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"
#include "src/view/eventsystem/boardgame-treasurehunt/topteaser.h"

namespace {

constexpr const char* kFolder = "boardgame-treasurehunt";

// The one super teaser of the module.
class SuperTeaserMember : public LegacyTeaser {
public:
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override {
        return boardSuperTeaser->init(record, eventId, std::move(frame));
    }
    double getTeaserWidth() const override { return boardSuperTeaser->getTeaserWidth(); }
    void destroy() override { boardSuperTeaser->destroy(); }
};

// A new top teaser per opening; its owner removes the view.
class TopTeaserMember : public LegacyTeaser {
public:
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override {
        auto callback = std::move(frame.callback);
        teaser_ = BoardTopTeaser::init(record, eventId, [callback](const std::shared_ptr<engine::Group>& view) {
            if (callback) callback(view, false);
        });
        return teaser_ ? teaser_->view() : nullptr;
    }
    double getTeaserWidth() const override { return BoardTopTeaser::kWidth; }

private:
    std::shared_ptr<BoardTopTeaser> teaser_;
};

}  // namespace

void registerBoardgameLegacyTeasers(LegacyTeaserRegistry& registry) {
    registry.addView(kFolder, "superteaser", [] { return std::make_shared<SuperTeaserMember>(); });
    registry.addView(kFolder, "topteaser", [] { return std::make_shared<TopTeaserMember>(); });
}
