#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}

// The booster shop's list: the server's active boosters by priority, each
// with its joker price on a buy button. A price above the joker balance
// sends the player to the joker bail-out; the mystery booster goes to the
// box pick; any other is bought and shown in the after-buy screen.
class BoosterShopOverlay : public BaseOverlay {
public:
    static constexpr double kRowSpacing = 85;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // The listed items in their order, and their buy buttons (tests read
    // these); a row not made near the list's frame has a button without view.
    const std::vector<nlohmann::json>& items() const { return items_; }
    const std::vector<kit::Interface::Button>& buyButtons() const { return buyButtons_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    const kit::Interface::Button& closeButton() const { return close_; }

    static void buy(const nlohmann::json& item);

private:
    void keepTapsOnPanel(double panelW, double panelH, double listW, double listH, double listY);
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::vector<nlohmann::json> items_;
    std::vector<kit::Interface::Button> buyButtons_;
    std::vector<std::shared_ptr<engine::Group>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    kit::Interface::Button close_;
    std::uint64_t showing_ = 0;  // an index reply for an earlier showing is dropped

    void addGlint(engine::Group* panel, double y, double fromX, double toX);
    void showItems(const nlohmann::json& items);
    void addRow(std::size_t item, double y, double width);
};
