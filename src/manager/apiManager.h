#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/connectionmanager/ServiceWire.h"

namespace engine::net {
struct HttpResult;
}

// Names of service paths for features that call apiManager.request.
struct ApiPaths {
    const char* CDN_CONFIG = "config";
    const char* DEVICE_INIT = "init";
    const char* GAMELIST = "games";
    const char* PLAY = "play";
    const char* USER_LOGIN = "userLogin";
    const char* SYNC = "heartbeat";
    const char* BONUS = "bonus";
    const char* SET_LOCALE = "user/setLocale";
    const char* PURCHASE_ITUNES = "payment/itunes";
    const char* PURCHASE_PLAYSTORE = "payment/playstore";
    const char* PIGGYBANK_CRACK = "userBank/crack";
    const char* PIGGYBANK_SHOPPINGCARTID = "userBank/shoppingCartId";
    const char* PIGGYBANK_CRACK_DEBUG = "userBank/debugCrackTheBank";
    const char* MATCH3_GET = "match-three/get";
    const char* MATCH3_REVEAL = "match-three/reveal";
    const char* MATCH3_COLLECT = "match-three/collect";
    const char* NEWSLETTER_SET = "user/setNewsletter";
    const char* NEWSLETTER_RESEND_ACTIVATION = "user/resendActivation";
    const char* UPDATE_EMAIL = "user/updateEmail";
    const char* MAGIC_BONUS_REDUCE_TIME = "video/magicWheel";
    const char* BONUS_BAZAR_INIT = "bonus-bazar/init";
    const char* BONUS_BAZAR_CLAIM = "bonus-bazar/claim";
    const char* SHOP_DATA = "shop/initData";
    const char* JACKPOT_SCORE = "jackpot/score";
    const char* USER_EVENT_TOGGLE = "user/toggleEventActive";
    const char* STORE_PLAYSTORE_OPEN = "purchase/playstore/open";
    const char* STORE_PLAYSTORE_CLOSE = "purchase/playstore/close";
    const char* STORE_ITUNES_OPEN = "purchase/itunes/open";
    const char* STORE_ITUNES_CLOSE = "purchase/itunes/close";
    const char* STORE_AMAZON_OPEN = "purchase/amazon/open";
    const char* STORE_AMAZON_CLOSE = "purchase/amazon/close";
    const char* SHOP_INIT_REAL_DATA = "shop/initRealData";
    const char* SHOP_GET_ITEM_URL = "shop/urlByShopItem";
    const char* SET_EXCHANGE_DATA = "real-money/setExchangeData";
    const char* GET_REAL_DATA = "shop/initRealData";
    const char* STORE_HUAWEI_OPEN = "purchase/huawei/open";
    const char* STORE_HUAWEI_CLOSE = "purchase/huawei/close";
    const char* REAL_MONEY_LOBBY_SWITCH = "real-money/switchLobby";
    const char* GET_TRANSACTION_WITH_DRAWS = "real-money/getWithdraws";
    const char* GET_TRANSACTION_DEPOSITS = "real-money/getDeposits";
    const char* GET_OUTOFSTORE_URLBYSHOPITEMID = "shop/urlByShopItem";
    const char* GET_OUTOFSTORE_URLBYSHOPPING_CARDID = "shop/urlByShoppingCartId";
    const char* EXCHANGE_PAYOUT = "real-money/exchange";
    const char* GET_EXCHANGE_INFO_DATA = "real-money/getExchangeData";
    const char* COLLECT_PAYMENT_REWARD = "payment-bar/reward/collect";
    const char* USER_DELETE_ACCOUNT = "user/deleteAccount";
    const char* USER_DELETE_CANCEL_ACCOUNT = "user/cancelDeleteAccount";
    const char* GOOGLE_SIGN_IN = "sso/google";
};

inline constexpr ApiPaths API{};

// The generic service call of the newer features. It posts the same body as
// connectionManager's road but keeps a retry count per call, waits 1000 ms
// before each repost, counts a reply without `status` as success, reports to
// the "api" analytics category and leaves a lost session to the caller. A
// spending call (spendcalls::isSpend) is sent once: a transport failure (no
// answer, a time-out, a 504) is not posted again but answers
// onError(outcomeUnknownReply()).
//
// A path that its callers ask again and again (an answer that starts the next
// ask, a refresh on every update) is posted at most kPaceBurst times within
// any kPaceWindowMs of app time; the posts after those wait, in order, until
// the window lets them go. Retries count too; spending calls are never held.
class ApiManager {
public:
    using ReplyFn = servicewire::ReplyFn;
    static constexpr std::size_t kPaceBurst = 30;
    static constexpr std::int64_t kPaceWindowMs = 60000;

    ApiManager();
    ~ApiManager();

    // Posts {deviceId, sessionId} with every field of `data` copied over it
    // (a field of the same name replaces an id). onComplete(reply) once on
    // success; onError(reply), or onError(null) for an HTTP 500 or a body
    // that does not decode, once on failure.
    void request(const std::string& name, ReplyFn onComplete, ReplyFn onError, const nlohmann::json& data);
    // The same for a service that may answer with a bare JSON list or text,
    // which then reaches onComplete as it is (other callers see a failure).
    void requestAcceptingBareReplies(const std::string& name, ReplyFn onComplete, ReplyFn onError,
                                     const nlohmann::json& data);
    // Posts `data` as it is, without the ids.
    void requestAnonym(const std::string& name, ReplyFn onComplete, ReplyFn onError, const nlohmann::json& data);

private:
    struct Call;
    struct Pace;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<Pace> pace_;

    void requestWith(const std::string& name, ReplyFn onComplete, ReplyFn onError, const nlohmann::json& data,
                     bool bareReplies);
    void start(const std::string& name, const nlohmann::json& message, ReplyFn onComplete, ReplyFn onError,
               bool bareReplies = false);
    void post(const std::shared_ptr<Call>& call);
    void send(const std::shared_ptr<Call>& call);
    void releaseLater(const std::string& path);
    void releaseWaiting(const std::string& path);
    void onAnswer(const std::shared_ptr<Call>& call, const engine::net::HttpResult& result);
};

extern engine::Global<ApiManager> apiManager;
