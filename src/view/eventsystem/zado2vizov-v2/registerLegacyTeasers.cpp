#include "src/view/eventsystem/zado2vizov-v2/registerLegacyTeasers.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/zado2vizov-v2/superteaser.h"

namespace {

// The one super teaser of the module; it reads no record, only the frame.
class SuperTeaserMember : public LegacyTeaser {
public:
    std::shared_ptr<engine::Group> init(const nlohmann::json&, const std::string& eventId,
                                        LegacyTeaserFrame frame) override {
        RoadToVegasSuperTeaser::Params params;
        if (frame.show) params.show = [show = frame.show] { show([] {}); };
        params.hide = frame.hide;
        return roadToVegasSuperTeaser->init(std::move(params), eventId);
    }
    double getTeaserWidth() const override { return roadToVegasSuperTeaser->getTeaserWidth(); }
    void destroy() override { roadToVegasSuperTeaser->destroy(); }
};

}  // namespace

void registerRoadToVegasLegacyTeasers(LegacyTeaserRegistry& registry) {
    registry.addView("zado2vizov-v2", "superteaser", [] { return std::make_shared<SuperTeaserMember>(); });
}
