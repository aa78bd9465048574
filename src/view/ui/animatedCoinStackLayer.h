#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class CoinStack;
class CoinStackFailer;
namespace kit {
class TextObject;
}

// The shared chip-win presentation: rays, fifteen chip stacks with coins
// raining on them, an amount box that counts the won chips up under the
// owner's header, a collect button, and on collect the stacks fly to the
// wallet at the top left. The owner places the view at the screen centre,
// does the booking itself and hears three events on the way; a destroyed
// layer fires none.
class AnimatedCoinStackLayer : public std::enable_shared_from_this<AnimatedCoinStackLayer> {
public:
    using Event = std::function<void()>;
    // The name of the layer's own collect button.
    static constexpr const char* kCollectButton = "coinstack.collect";
    struct Params {
        std::optional<double> bonusChips = {};
        std::optional<std::int64_t> scoreDuration = {};
        std::int64_t delay = 1000;
        double phase2YShift = 0;
        double phase1EndY = 128;
        bool headerBelowScore = false;
        bool noAmountBox = false;
        bool noDarkener = false;
        bool buttomDimOut = false;
        std::string amountBoxPath = "common-v2/misc/amount_display";
        std::string amountHighlihterBoxPath = "common-v2/misc/amount_highlighter";
        std::string rayBgPath = "levelup/rays";
        std::shared_ptr<engine::DisplayObject> customButton = {};
        bool moveToWallet = true;
        Event onBeforeMoveStackToWallet = {};
        Event onChipStackIsMovingToWallet = {};
        Event onStackMovedToWallet = {};
        bool facebookShareEnabled = false;
        Event onFacebookShare = {};
        bool noWalletDisplay = false;  // accepted, without effect
        // The daily challenges' look (createDaily): a darker layer,
        // smaller rays, the three daily amount images, the prize's name
        // above a signed count, the generic collect button and a shorter
        // flight. create() leaves it unread.
        struct DailyLook {
            std::string prizeTitle;
            std::string prizeSlug;  // "chipsprize": the count is the bare number
            bool smallFont = false;
            std::optional<std::int64_t> preDelay;  // the stack field's delay
        };
        std::optional<DailyLook> daily = {};
    };

    // Builds the layer in the shared look (params.daily is not read) and
    // starts it at once. Without a header nothing is built and the layer has
    // no view.
    static std::shared_ptr<AnimatedCoinStackLayer> create(const std::shared_ptr<engine::DisplayObject>& header,
                                                          Params params);
    // The same in the daily look of params.daily (its defaults when unset).
    static std::shared_ptr<AnimatedCoinStackLayer> createDaily(const std::shared_ptr<engine::DisplayObject>& header,
                                                               Params params);
    virtual ~AnimatedCoinStackLayer();
    AnimatedCoinStackLayer(const AnimatedCoinStackLayer&) = delete;
    AnimatedCoinStackLayer& operator=(const AnimatedCoinStackLayer&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Null with noAmountBox.
    std::shared_ptr<engine::Group> getAmountGroup() const;
    std::shared_ptr<engine::Group> getWinAmountGroup() const { return getAmountGroup(); }
    // Owners that hear onBeforeMoveStackToWallet call this once their
    // server call has succeeded.
    void moveStackToWallet();
    // After a failed server call in place of moveStackToWallet: the amount
    // box and its collect button come back and the next press collects again.
    void rearmCollect();
    void fadeOut(std::function<void()> onComplete = {}, std::int64_t duration = 300);
    void destroy();

    // What tests look at.
    double bonusChips() const { return params_.bonusChips.value_or(0); }
    const std::vector<std::shared_ptr<CoinStack>>& mainStacks() const { return mainStacks_; }
    std::size_t allStackCount() const { return allStacks_.size(); }
    const std::shared_ptr<engine::DisplayObject>& collectButton() const { return button_; }
    const std::shared_ptr<kit::TextObject>& counter() const { return counter_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    const std::shared_ptr<kit::TextObject>& prizeName() const { return prizeName_; }
    const std::shared_ptr<engine::DisplayObject>& rays() const { return rays_; }

protected:
    struct Key {
        explicit Key() = default;
    };

public:
    AnimatedCoinStackLayer(Key, std::shared_ptr<engine::DisplayObject> header, Params params);

protected:
    // What the daily look does its own way: when the stack field comes, and
    // the texts on the amount box.
    virtual void startStackField();
    virtual void buildCounter();
    void startDailyStackField();
    void buildDailyTexts();

private:
    struct Raiser;

    // Starts a layer just made, unless it has no header (logged under logTag).
    static std::shared_ptr<AnimatedCoinStackLayer> launch(std::shared_ptr<AnimatedCoinStackLayer> layer,
                                                          const char* logTag);

    bool shown() const;
    void later(std::int64_t delayMs, std::function<void()> fn);
    void fire(const Event& event);
    void start();
    void buildStacks();
    void rainPass();
    void buildAmountGroup();
    void glowLoop(const std::shared_ptr<engine::DisplayObject>& target, double high, bool rays);
    void secondStage();
    void settleAmountBox();
    void showButton();
    void showShareButton();
    void pulseShare();
    void onCollect();
    void fallAway();

    Params params_;
    std::shared_ptr<engine::DisplayObject> header_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<engine::DisplayObject> rays_;
    std::shared_ptr<engine::Group> stacksGroup_;
    std::shared_ptr<engine::Group> winGroup_;
    std::shared_ptr<engine::Group> amountGroup_;
    std::shared_ptr<engine::DisplayObject> dimOut_;
    std::shared_ptr<engine::DisplayObject> box_;
    std::shared_ptr<engine::DisplayObject> glow_;
    std::shared_ptr<kit::TextObject> counter_;
    std::shared_ptr<kit::TextObject> prizeName_;
    std::shared_ptr<engine::DisplayObject> smallBox_;
    std::shared_ptr<engine::DisplayObject> button_;
    std::shared_ptr<engine::Group> share_;
    std::vector<std::shared_ptr<CoinStack>> mainStacks_;
    std::vector<std::shared_ptr<Raiser>> allStacks_;
    std::vector<engine::Handle> timers_;
    bool collected_ = false;
    bool moving_ = false;
};
