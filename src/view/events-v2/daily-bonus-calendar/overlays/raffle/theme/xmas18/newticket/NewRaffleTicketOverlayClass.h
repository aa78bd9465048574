#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {
class CalendarButton;
class MessageLayer;
struct BroadcastConfig;
}  // namespace dbc

// The xmas18 six-of-49 ticket sheet: the player marks six different numbers
// (or lets the sheet draw them) and books the ticket with them. Opened by a
// door's ticket (`fieldId`), a bought ticket (`broadcast`) or the completion
// gift (`gift`); its close button goes back where each came from.
namespace dbc::classic {

class RaffleNumber;
class FinalRaffleNumber;
class TutorialLayer;

class NewRaffleSheetOverlay : public CalendarSubView {
public:
    static constexpr int kNumbers = 49;
    static constexpr std::size_t kPicks = 6;
    static constexpr std::int64_t kInfoAfterMs = 500;
    static constexpr std::int64_t kGiftDay = 32;

    NewRaffleSheetOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~NewRaffleSheetOverlay() override;
    void destroy() override;

    // Deselects a selected number, selects another while fewer than six
    // are; whether nr is selected afterwards.
    bool selectNumber(int nr);
    // Six different numbers of 1 to 49 from the engine's seeded random.
    std::vector<int> genRandomNumber() const;
    void randomNumbers();
    void finished();
    void onClose();
    void showTutorial();

    std::vector<int> selection() const;  // ascending
    const RaffleNumber& field(int nr) const { return *fields_[static_cast<std::size_t>(nr - 1)]; }
    const FinalRaffleNumber& ball(std::size_t i) const { return *balls_[i]; }
    bool confirmEnabled() const;
    const std::shared_ptr<CalendarButton>& confirmButton() const { return confirm_; }
    const std::shared_ptr<CalendarButton>& randomButton() const { return random_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return info_; }
    const std::unique_ptr<TutorialLayer>& tutorial() const { return tutorial_; }
    const std::shared_ptr<MessageLayer>& layer() const { return layer_; }
    const std::string& broadcastSlug() const { return broadcast_; }
    bool booking() const { return booking_; }

private:
    void refresh();
    void onBooked(bool ok, const std::string& message);
    void showInfoButton(bool bounce);

    std::map<int, bool> selectedNumbers_;
    std::optional<std::int64_t> fieldId_;
    std::string paramBroadcast_;
    bool gift_ = false;
    std::string broadcast_;  // the ticket's draw, resolved at opening; empty for none
    std::vector<std::unique_ptr<RaffleNumber>> fields_;
    std::vector<std::unique_ptr<FinalRaffleNumber>> balls_;
    std::shared_ptr<CalendarButton> random_, confirm_;
    std::shared_ptr<engine::Group> greyed_, info_;
    std::shared_ptr<kit::TouchGroupButton> infoTouch_;
    std::unique_ptr<TutorialLayer> tutorial_;
    std::shared_ptr<MessageLayer> layer_;
    bool booking_ = false;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeNewRaffleSheet(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc::classic
