#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class OverlayRegistry;
namespace engine::widgets {
class TableView;
}
namespace kit {
class TextObject;
}

// The testers' list of every offer of the server ("offers/all"): one row per
// offer with a layer id, its name, ids and state. A tap asks for the row's
// offer by its slug and opens its page, or marks it inactive when the server
// has no page for it. Registered only in builds that are not release builds;
// nothing in the app opens it.
class DebugOffersScreen : public Overlay {
public:
    static constexpr const char* kModule = "src.view.debug.offers";

    ~DebugOffersScreen() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;

    const std::shared_ptr<engine::widgets::TableView>& table() const { return table_; }

private:
    struct Row {
        std::string slug;
        std::shared_ptr<kit::TextObject> name, status;
    };
    void fill(const nlohmann::json& reply);
    void request(std::size_t index);

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::widgets::TableView> table_;
    std::vector<Row> rows_;
    std::shared_ptr<int> showing_;
};

// Adds the testers' offer list to the registry outside release builds.
void registerOfferScreens(OverlayRegistry& registry);
