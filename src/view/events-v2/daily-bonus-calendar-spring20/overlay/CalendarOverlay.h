/*
 * Declares the screen that hosts the calendar's sub-views and switches between them by option
 * name. It is an app overlay with the usual init, present and destroy, and also the CalendarHost
 * that a sub-view calls back into, so a button inside a sub-view can replace or close that very
 * sub-view. What each option looks like comes from the edition's table rather than from code here.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/OverlayOptions.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

namespace dbc {

// The calendar's main screen: the doors, the menu, the wallets and the
// buttons, and at most one sub-view made by option through the calendar
// module registry. While it is open automatic offers are held back.
class CalendarOverlay : public BaseOverlay, public CalendarHost {
public:
    static constexpr const char* kPath = "src.view.events-v2.daily-bonus-calendar-spring20.overlay";
    static constexpr const char* kOfferBlock = "xmaslayer";
    static constexpr const char* kDoorsModule = "calendar.CalendarClass.page";

    explicit CalendarOverlay(const OverlayEdition& edition = spring20OverlayEdition());
    ~CalendarOverlay() override;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // With no sub-view open the null check ends the expression, so the bare calendar counts as not
    // busy.
    bool isBusy() const override { return subView_ && subView_->busy(); }

    // The qualified call is needed: an unqualified tweenGroup() would call this override again
    // without end.
    std::shared_ptr<TweenGroup> tweenGroup() override { return BaseOverlay::tweenGroup(); }
    void showOverlay(const std::string& option, const nlohmann::json& params) override;
    void closeOverlay() override;
    std::string menuOption() const override;
    double topButtonsLeft() const override;
    // BuyFieldOverlay adds a gap to this and compares it with a left edge in its view's parent's
    // coordinates, so the value must be in that same space.
    double menuRight() const override;
    void showHelp();
    // A menu choice passes an empty object, without the fieldId or purchased keys that
    // BuyFieldOverlay sends when it returns to the calendar.
    void onMenuChanged(const std::string& option) { showOverlay(option, nlohmann::json::object()); }
    void toggleSound();

    // What a test reads.
    const std::shared_ptr<CalendarSubView>& subView() const { return subView_; }
    const Menu* menu() const { return menu_.get(); }
    DoorsMode doorsMode() const { return doorsMode_; }
    bool panelsShown() const;
    bool buttonsShown() const;
    bool soundOn() const { return soundOn_; }
    const std::shared_ptr<engine::Group>& starWalletView() const;
    const std::shared_ptr<engine::Group>& cookieWalletView() const;
    const std::shared_ptr<engine::Group>& factoryView() const;
    const std::shared_ptr<engine::Group>& boosterView() const;
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::Group>& soundButton() const { return soundButton_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }

private:
    void buildButtons();
    void setDoors(DoorsMode mode);
    void setPanels(PanelsMode mode);
    void shadeStandingPieces(bool dimmed);
    void setButtons(bool shown);
    void showButtonsLater();
    void placeWallets(bool onTop);
    void playLoop();
    std::string soundPath(const std::string& name) const;
    double subViewShift() const;
    const std::string& soundKey() const;
    // Sub-views take the host as a weak pointer; since the host owns them through subView_, a
    // shared one would form a cycle.
    std::weak_ptr<CalendarHost> self();

    // Held by reference, so the edition must outlive the overlay; the default one is a function
    // static and does.
    const OverlayEdition& edition_;
    DoorsPage doors_;
    std::unique_ptr<Menu> menu_;
    std::unique_ptr<StarWallet> starWallet_;
    std::unique_ptr<CookieWallet> cookieWallet_;
    std::unique_ptr<ElfFactory> factory_;
    std::unique_ptr<ElixirBoosterClass> booster_;
    std::shared_ptr<engine::Group> closeButton_, soundButton_, infoButton_, soundOnImage_, soundOffImage_;
    std::shared_ptr<CalendarSubView> subView_;
    // The last closed sub-view, kept until the next close: it may be closing
    // itself from one of its own taps.
    std::shared_ptr<CalendarSubView> retired_;
    // These starting values match the "calendar" row of the spring table: active doors and visible
    // buttons.
    DoorsMode doorsMode_ = DoorsMode::Active;
    bool buttonsShown_ = true;
    bool soundOn_ = true;
    bool closing_ = false;
};

void registerCalendarOverlay(OverlayRegistry& overlays);

}  // namespace dbc
