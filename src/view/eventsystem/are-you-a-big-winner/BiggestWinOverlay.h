#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class CoinStack;
class CoinStackFailer;
class OverlayRegistry;
class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
class TouchGroupButton;
}  // namespace kit

// The celebration of a new biggest win: the old and the new record, the
// bonus counted up over fifteen chip stacks that fill with falling coins,
// and one collect button. Every showing claims its bonus exactly once:
// through the button, or when it closes before the claim was sent. A claim
// the server refused brings the button back; a close then claims again.
// The object is itself the view's owner, one for every showing.
class BiggestWinOverlay : public Overlay {
public:
    static constexpr const char* kCollect = "bigwin.collect";
    static constexpr const char* kBadge = "bigwin.badge";

    ~BiggestWinOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;

    // The content path of picture n (1 the win form, 2 the doubled-win
    // title, 3 the other title) in the player's language.
    static std::string picturePath(int n);
    // The pictures a record's showing needs: the win form and its title.
    static std::vector<std::string> picturesFor(const nlohmann::json& record);

    // Null outside a showing.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool claimed() const { return claimed_; }
    int titlePicture() const { return titleNumber_; }
    const std::vector<std::shared_ptr<CoinStack>>& stacks() const { return stacks_; }
    const std::vector<std::shared_ptr<CoinStackFailer>>& bouncers() const { return bouncers_; }
    const std::shared_ptr<kit::TextObject>& counter() const { return counter_; }
    const std::shared_ptr<kit::TextObject>& newRecord() const { return newRecord_; }
    const std::shared_ptr<engine::Group>& amountGroup() const { return amountGroup_; }

private:
    bool showing() const;
    // fn after delayMs, when the showing's foreground still exists.
    void later(std::int64_t delayMs, std::function<void()> fn);
    void initAssets();
    void showWin();
    void buildStacks();
    void rainPass();
    void glowLoop(const std::shared_ptr<engine::DisplayObject>& target, double high);
    void showRecords();
    void riseAmountBox();
    void countBonus();
    void showBadge();
    void settle();
    void showButton();
    void collect();
    void sendClaim();
    void onClaimAnswer(bool ok);
    void restoreCollect();
    void flight();
    void takeDown();

    double multiplier_ = 0, bonusChips_ = 0, biggestWin_ = 0, currentMaxWin_ = 0;
    int titleNumber_ = 3;
    int showingId_ = 0;
    // The login the showing opened in: its claim is that player's alone.
    std::weak_ptr<const void> session_;
    bool claimed_ = false, collecting_ = false, raining_ = false;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> view_, field_, winGroup_, amountGroup_, header_, form_, badge_;
    std::shared_ptr<engine::DisplayObject> darkener_, rays_, title_, box_, highlighter_;
    // Held: a count runs only while its text is held.
    std::shared_ptr<kit::TextObject> counter_, oldRecord_, newRecord_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::vector<std::shared_ptr<CoinStack>> stacks_;
    std::vector<std::shared_ptr<CoinStackFailer>> bouncers_;
    // The rain's pieces in order: each stack followed by its bouncing coin.
    std::vector<std::function<bool()>> rain_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures_;
};

// Registers the overlay and links the push table's preload to it.
void registerBiggestWinOverlay(OverlayRegistry& registry);
