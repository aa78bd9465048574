/*
 * Leads the player through deleting the account, from the question to the confirmation, and
 * through cancelling a deletion that is already scheduled. showDisplayType() builds the panel for
 * one state, and sendRequest() moves on to the next state on success or lets requestRefused() open
 * the current one for another try. displayType_ holds the state, buttonPressed_ stops a second
 * request, refresh_ is the timer behind the countdown texts, and showing_ numbers the showings so
 * that a late reply cannot change a newer one.
 */
#include "src/view/deleteUser/overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr std::int64_t kCloseLaterMs = 50;
// The deletion period the config gives when it names none: a week.
constexpr std::int64_t kDefaultPeriodSeconds = 604800;
// The frame's size when its image is missing (a small placeholder).
constexpr double kFrameW = 400, kFrameH = 260;
// The texts are at most four short lines: the shared panel drawn lower
// keeps no empty band between them and the button.
constexpr double kPanelHeight = 150;
// The shared call-to-action picture is drawn for large labels; here it is
// no larger than the small label asks for.
constexpr double kButtonW = 140, kButtonH = 30;

// The reply's user record when it has one, else a heartbeat brings it.
void applyReply(const nlohmann::json& reply) {
    const auto& user = engine::json::field(reply, "user");
    if (user.is_object()) {
        dataManager->setUser(user);
    } else {
        connectionManager->makeHeartbeat();
    }
}

// The full length of the waiting period, for the question asked before a deletion is scheduled;
// remainingTimeText() gives the time left once it is.
std::string periodText() {
    return kit::Utils::timeToClockAndDay(engine::json::wholeNumber(dataManager->getDeleteTotalTime(), kDefaultPeriodSeconds,
                                                                   engine::json::range::kSeconds, "config:userDeleteTime"),
                                         true);
}

}  // namespace

// Works out the time left anew on every call, which is what lets a repeating timer show a
// countdown. It is measured against the server's time: a purge date 86400 seconds ahead of it
// gives one day. Without a deletion date the text is empty.
std::string DeleteUserOverlay::remainingTimeText() {
    if (!dataManager->hasAccountDeleteTime()) return {};
    const auto purgeAt = engine::json::wholeNumber(dataManager->getAccountDeleteTime(), 0, engine::json::range::kTimeSeconds,
                                                   "user:purgeDate");
    const auto left = purgeAt - dataManager->getServerTime();
    return kit::Utils::timeToClockAndDay(left, false);
}

void DeleteUserOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.75);
    const auto& type = engine::json::field(params.data(), "displayType");
    // Without a string in displayType the overlay starts with the question. An empty string is
    // kept and makes showDisplayType() close the overlay.
    displayType_ = type.is_string() ? type.get<std::string>() : DISPLAY_TYPES.DELETE_QUESTION;
    buttonPressed_ = false;
    refresh_ = {};
    // Requests sent during an earlier showing of this object carry the old number, so their
    // replies no longer touch the view.
    ++showing_;
    enableBackgroundTapClose();
    present();
}

// The order matters: the close button is placed by the size of the background, and
// showDisplayType() may hide the close button, so both must exist before it runs.
void DeleteUserOverlay::present() {
    BaseOverlay::present();
    background_ = kit::_newImg(content(), "featureloader/bg");
    // The panel is only ever made lower: a height of 260 becomes 150, one of 120 stays.
    if (background_->height() > kPanelHeight) background_->setHeight(kPanelHeight);
    kit::Utils::stopPropagation(*background_);
    close_ = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    close_.view->setName("deleteuser.close");
    // Positions count from the middle of the frame. A frame of 400 by 150 puts the button at x
    // 185, y -65, near the upper right corner.
    close_.view->setPosition(frameWidth() / 2 - 15, -frameHeight() / 2 + 10);
    showDisplayType(displayType_);
}

void DeleteUserOverlay::destroy() {
    group_.reset();
    topText_.reset();
    shadowText_.reset();
    errorText_.reset();
    refresh_ = {};
    BaseOverlay::destroy();
}

// Replaces the whole content below the frame with that of the given state. The background and the
// close button stay, as they belong to content() and not to group_.
void DeleteUserOverlay::showDisplayType(const std::string& type) {
    if (isDestroyed()) return;
    if (type.empty()) {
        // This can run inside init() by way of present(), so the close waits for a short timer
        // instead of happening in the middle of the opening.
        tweenGroup()->timer(kCloseLaterMs, [this] { close(); });
        return;
    }
    displayType_ = type;
    if (group_) group_->removeSelf();
    group_ = engine::Group::create(content().get());
    // The old texts went with the old group. Cleared pointers keep setTopText() from writing to
    // them and make requestRefused() create its error text in the new group.
    topText_.reset();
    shadowText_.reset();
    errorText_.reset();
    button_ = {};
    const auto& T = DISPLAY_TYPES;

    if (type == T.DELETE_QUESTION) {
        addTopText(kit::S_("delete_account.really_delete", {{"time", periodText()}}));
        addButton("delete_account.delete_btn", [this] { sendRequest(API.USER_DELETE_ACCOUNT, DISPLAY_TYPES.DELETE_CONFIRMED, false); });
    } else if (type == T.DELETE_CONFIRMED) {
        // The deletion is under way, so the background tap and the close button are taken away and
        // the button that ends the app is left.
        disableBackgroundTapClose();
        close_.view->setVisible(false);
        // One function supplies both the first text and each refresh, so the wording cannot differ
        // between them.
        auto text = [] { return kit::S_("delete_account.delete_confirm", {{"time", remainingTimeText()}}); };
        addTopText(text());
        startRefresh(text);
        addButton("delete_account.close_app", [this] {
            close();
            engine::log::info("deleteUser: the player ends the app after asking for deletion");
            // A trace reader tells this end from any other end of the run.
            engine::trace::emit("exit", {{"by", kName}, {"control", "delete_account.close_app"}});
            engine::runtime().requestExit(0);
        });
    } else if (type == T.APP_START_AFTER_DELETE) {
        auto text = [] {
            return kit::S_("delete_account.see_you") + "\n\n" +
                   kit::S_("delete_account.delete_reset", {{"time", "\n" + remainingTimeText()}});
        };
        addTopText(text());
        startRefresh(text);
        addButton("div.label_close", [this] {
            stopRefresh();
            close();
        });
    } else if (type == T.DELETE_STATE_INFO) {
        auto text = [] { return kit::S_("delete_account.delete_time", {{"time", remainingTimeText()}}); };
        addTopText(text());
        startRefresh(text);
        addButton("delete_account.cancel_del_btn",
                  [this] { sendRequest(API.USER_DELETE_CANCEL_ACCOUNT, DISPLAY_TYPES.DELETE_STOPPED, true); });
    } else if (type == T.DELETE_STOPPED) {
        // This state has no panel of its own: it is the target of a successful cancel request and
        // just ends the overlay.
        close();
    } else {
        engine::log::warn("deleteUser: unknown display type " + type);
    }
}

double DeleteUserOverlay::frameWidth() const {
    // A picture of 100 units or less counts as a placeholder, so one 64 wide lays the panel out as
    // if it were 400 wide.
    return background_ && background_->width() > 100 ? background_->width() : kFrameW;
}

double DeleteUserOverlay::frameHeight() const {
    return background_ && background_->height() > 100 ? background_->height() : kFrameH;
}

// Draws the text twice from the same options, first the dark copy and then the light one a unit
// further left and up, which gives a shadow. Both wrap at 80 percent of the frame's width, 320 of
// 400, so their lines match. A frame 150 high puts the shadow's top at -45 and the text's at -46.
void DeleteUserOverlay::addTopText(const std::string& text) {
    const double wrap = frameWidth() * 0.8;
    const double top = -frameHeight() / 2 + 30;
    kit::TextOption o{.text = text, .size = 14, .font = FNT->regular(), .color = "000000",
                      .align = "left", .anchorX = 0.5, .anchorY = 0};
    o.maxAreaWidth = wrap;
    shadowText_ = kit::Utils::createTextOption(group_.get(), o);
    shadowText_->setAlpha(0.75);
    shadowText_->group()->setY(top);
    o.color = "eeeeee";
    topText_ = kit::Utils::createTextOption(group_.get(), o);
    topText_->group()->setPosition(-1, top - 1);
}

void DeleteUserOverlay::setTopText(const std::string& text) {
    if (topText_) topText_->setText(text);
    if (shadowText_) shadowText_->setText(text);
}

void DeleteUserOverlay::addButton(const std::string& slug, kit::Interface::Tap onTap) {
    kit::TextOption o;
    // Every letter is raised, umlauts too: a label in capitals with one
    // small letter in it reads as a fault.
    o.text = kit::Utils::toUpper(kit::S_(slug));
    o.size = 9;
    o.font = FNT->bold();
    o.color = "ffffff";
    o.shadowColor = "000000";
    o.shadowAlpha = 0.7;
    // The label is held to the same 140 by 30 as the button picture.
    o.maxWidth = 140;
    o.maxHeight = 30;
    button_ = kit::Interface::createTextButton(group_.get(), o, "login/login_cta", std::move(onTap));
    if (auto& image = button_.background; image && image->width() > 0 && image->height() > 0) {
        // The smallest factor wins, which keeps the proportions and never enlarges: a 350 by 60
        // picture gives 1, 0.4 and 0.5 and becomes 140 by 24.
        const double fit = std::min({1.0, kButtonW / image->width(), kButtonH / image->height()});
        image->setHeight(image->height() * fit);
        image->setWidth(image->width() * fit);
    }
    button_.view->setName(slug);
    // Leaves 15 units below a button up to its real height, counted as at least 30. In a frame 150
    // high a button of 30 is centred at 75 - 15 - 15 = 45.
    button_.view->setY(frameHeight() / 2 - 15 - std::max(button_.view->height(), 30.0) / 2);
}

// Repeats until it is stopped. The handle in refresh_ is overwritten, so an earlier timer must
// have ended before this is called; sendRequest() and requestRefused() see to that on their paths.
void DeleteUserOverlay::startRefresh(std::function<std::string()> text) {
    refresh_ = tweenGroup()->timer(kRefreshMs, [this, text = std::move(text)] {
        if (!isDestroyed()) setTopText(text());
    }, 0);
}

void DeleteUserOverlay::stopRefresh() {
    if (refresh_) tweenGroup()->stopTimer(refresh_);
    // An empty handle tells requestRefused() that the countdown has to be started again.
    refresh_ = {};
}

// Locks the panel while the request runs: no second press, no close button, no background tap and
// no old error text. A refusal undoes this in requestRefused(). The pointer next is kept until the
// reply comes, so it must point to text that lives that long.
void DeleteUserOverlay::sendRequest(const char* path, const char* next, bool stopsRefresh) {
    if (buttonPressed_) return;
    buttonPressed_ = true;
    close_.view->setVisible(false);
    if (stopsRefresh) stopRefresh();
    disableBackgroundTapClose();
    if (errorText_) errorText_->group()->setVisible(false);
    // The reply may come after the overlay is gone, so the callbacks hold it weakly. self() gives
    // null if it has been freed, destroyed or opened again since.
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::string shownType = displayType_;
    const std::uint64_t showing = showing_;
    auto self = [weak, showing]() -> std::shared_ptr<DeleteUserOverlay> {
        auto overlay = std::static_pointer_cast<DeleteUserOverlay>(weak.lock());
        return overlay && !overlay->isDestroyed() && overlay->showing_ == showing ? overlay : nullptr;
    };
    apiManager->request(
        path,
        [self, next](const nlohmann::json& reply) {
            // Done before the overlay is looked up, because the account's new state counts even if
            // the view has closed.
            applyReply(reply);
            auto overlay = self();
            if (!overlay) return;  // applied; the view is left alone
            // The old timers must go before the next state is shown; the other way round this
            // would cancel the countdown that showDisplayType() has just started.
            overlay->tweenGroup()->cancelAll();
            overlay->showDisplayType(next);
        },
        [self, shownType](const nlohmann::json&) {
            auto overlay = self();
            // The refusal belongs to the state that sent the request and is dropped if another one
            // is on display.
            if (overlay && overlay->displayType_ == shownType) {
                overlay->requestRefused(shownType);
            }
        },
        nlohmann::json::object());
}

void DeleteUserOverlay::requestRefused(const std::string& type) {
    // The player can leave again, or try once more.
    engine::log::warn("deleteUser: the server refused the request of " + type);
    // Without this reset sendRequest() would return at once on the next try.
    buttonPressed_ = false;
    close_.view->setVisible(true);
    enableBackgroundTapClose();
    // Of the two states that send requests only this one has a countdown, which sendRequest()
    // stopped. The check of refresh_ prevents a second timer beside a running one.
    if (type == DISPLAY_TYPES.DELETE_STATE_INFO && !refresh_) {
        startRefresh([] { return kit::S_("delete_account.delete_time", {{"time", remainingTimeText()}}); });
    }
    // Created at the first refusal in a state and then reused; sendRequest() merely hides it.
    if (!errorText_) {
        errorText_ = kit::Utils::createTextOption(group_.get(), {.text = "", .size = 12, .font = FNT->bold(),
                                                                 .color = "E01C69", .shadowColor = "000000",
                                                                 .maxWidth = 300});
        // Between the notice and its button, a gap above the button.
        const double buttonTop = button_.view ? button_.view->y() - button_.view->height() / 2 : frameHeight() / 2 - 55;
        // A button 30 high centred at 45 has its top at 30, which puts the error text at 16.
        errorText_->group()->setY(buttonTop - 14);
    }
    errorText_->setText(kit::S_("delete_account.request_failed"));
    errorText_->group()->setVisible(true);
}

void registerDeleteUserOverlay(OverlayRegistry& registry) {
    // The factory makes a new overlay on each call. It has to be a shared pointer, since
    // sendRequest() relies on weak_from_this().
    registry.add(DeleteUserOverlay::kName, [] { return std::make_shared<DeleteUserOverlay>(); });
}
