#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace sendPersonalInfoView {
class Form;
}
namespace setTransActionAmountView {
class Step;
}
namespace sendTransActionView {
class Step;
}
namespace sendConfirmTransActionView {
class Step;
}

// The cash-out wizard: coins of the real-money wallet become a bank
// transfer. Up to four steps slide in turn: the personal data (only while
// the player has no e-mail address), the amount, the bank data and the
// result. The payout record and the bank data live only as long as the
// wizard and its steps.
namespace transActionComponentView {

struct ANI_DIRECTION {
    static constexpr const char* LEFT = "LEFT";
    static constexpr const char* RIGHT = "RIGHT";
};

struct Record {
    std::function<void()> onClose;
};
Record createDataVo(std::function<void()> onClose = {});

using PayOut = std::shared_ptr<nlohmann::json>;

class Component : public std::enable_shared_from_this<Component> {
public:
    static constexpr double kSlideX = 500;
    static constexpr std::int64_t kSlideMs = 500, kSlideDelayMs = 250;

    // Expects the exchange configuration loaded (the cashier loads it first).
    static std::shared_ptr<Component> init(Record record = {});
    ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // The host's back control.
    void back();
    // Destroys the wizard, then tells the host.
    void onClose();
    // Removes every step at once; a second call does nothing.
    void destroy();

    void initSendPersonalComp(bool moveIn, PayOut payOutData = nullptr);
    void initSetTransActionAmountView(bool moveIn, PayOut payOutData = nullptr,
                                      const std::string& direction = ANI_DIRECTION::RIGHT,
                                      std::optional<int> errorId = std::nullopt);
    void initSendTransAction(bool moveIn, PayOut payOutData = nullptr, std::optional<int> errorId = std::nullopt);
    void initConfirmTransAction(bool moveIn, PayOut payOutData = nullptr, std::optional<int> errorId = std::nullopt);
    void removeSendPersonalComp(bool moveOut, std::function<void()> onComplete = {});
    void removeSetTransActionAmountView(bool moveOut, std::function<void()> onComplete = {});
    void removeSendTransAction(bool moveOut, std::function<void()> onComplete = {},
                               const std::string& direction = ANI_DIRECTION::LEFT);
    void removeConfirmTransAction(bool moveOut, std::function<void()> onComplete = {});
    // Sends the payout; nothing while one is outstanding.
    void sendDataToServer(const PayOut& payOutData);

    // What tests look at.
    const std::shared_ptr<sendPersonalInfoView::Form>& personalStep() const { return personal_; }
    const std::shared_ptr<setTransActionAmountView::Step>& amountStep() const { return amount_; }
    const std::shared_ptr<sendTransActionView::Step>& bankStep() const { return bank_; }
    const std::shared_ptr<sendConfirmTransActionView::Step>& resultStep() const { return result_; }
    bool isBackLocked() const { return backLock_; }
    bool isPayoutOutstanding() const { return payoutOutstanding_; }
    // The spinner shown while the payout's answer is awaited.
    static constexpr const char* kWaiting = "cashout.waiting";
    bool isDestroyed() const { return destroyed_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Component(Key, Record record);

private:
    enum class Kind { Personal, Amount, Bank, Result };
    // A step on its way out: destroyed when its slide ends, or at once.
    struct Leaving {
        Kind kind;
        std::shared_ptr<engine::Group> view;
        std::function<void()> destroyStep;
        std::function<void()> onComplete;
    };

    void start();
    void place(const std::shared_ptr<engine::Group>& view, bool moveIn, const std::string& from);
    void leave(Kind kind, std::shared_ptr<engine::Group> view, std::function<void()> destroyStep, bool moveOut,
               double toX, std::function<void()> onComplete);
    void finishLeaving(int id);
    // The bank step, also one still sliding out, goes at once.
    void dropBankStepAtOnce();
    void payoutAnswered(const PayOut& payOutData, bool ok, int code);
    void dropWaitingSign();
    // A call back from a step counts only while that step is the one shown.
    std::function<void()> whileShown(Kind kind, int serial, std::function<void(Component&)> fn);
    int& serialOf(Kind kind);

    Record record_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<sendPersonalInfoView::Form> personal_;
    std::shared_ptr<setTransActionAmountView::Step> amount_;
    std::shared_ptr<sendTransActionView::Step> bank_;
    std::shared_ptr<sendConfirmTransActionView::Step> result_;
    std::shared_ptr<engine::Group> waiting_;
    int personalSerial_ = 0, amountSerial_ = 0, bankSerial_ = 0, resultSerial_ = 0, serials_ = 0;
    std::map<int, Leaving> leaving_;
    int leavingIds_ = 0;
    bool backLock_ = false;
    bool payoutOutstanding_ = false;
    bool destroyed_ = false;
};

}  // namespace transActionComponentView
