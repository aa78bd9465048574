/*
 * Takes a player from app start or a login button to a session the server has confirmed, and takes
 * that session down at logout. The login paths meet in checkLoginProcess, which reads the stored
 * session and has the login heartbeat confirm it; the answer then completes the login, replays the
 * stored one or retries. The caller's completion waits in waiting_ across these asynchronous steps
 * until onLoginComplete calls it, while a failure ends at the fallback login. When the player
 * changes, logout must run before tryDirectLogin, because it ends the old delayed steps and
 * forgets the old player's data.
 */
#include "src/init/initAppLogin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/init/login/loginDirect.h"
#include "src/init/login/loginEmail.h"
#include "src/init/login/loginFacebook.h"
#include "src/init/login/loginGoogle.h"
#include "src/init/login/loginNeighbours.h"
#include "src/init/login/loginQuick.h"
#include "src/init/login/loginReply.h"
#include "src/init/login/loginVK.h"
#include "src/init/vuzidiStartup/asyncServerCalls.h"
#include "src/manager/achievementManager.h"
#include "src/manager/apteligentManager.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/spinManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/googleManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/preInstallVersionManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/manager/vkManager.h"
#include "src/manager/welcomeWheelManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "utils/loadsave.h"

engine::Global<InitAppLogin> initAppLogin;

namespace {

constexpr const char* kSessionTable = "session";
constexpr const char* kMainBundleId = "de.vantrel.glimmora";

// A "session" file that is there but no longer loads (its session id entry
// is gone from the credential store): the server would refuse it.
bool sessionFileWithoutId() {
    // Asked only after dataManager->loadTable gave nothing usable, so an object here separates a
    // session that was lost from a device that never had one.
    return loadsave::loadTable(std::string(kSessionTable) + ".cfg").is_object();
}

// The registered e-mail the fallback login offers: the held player's, else,
// after a logout that kept the stored login (a lost session), the stored
// login's. A full logout deleted that record: nothing of the player is offered.
std::string registeredEmail(const nlohmann::json& record) {
    if (dataManager->isUserEmailSet()) return dataManager->getUserEmail();
    std::string email = engine::json::getString(record, "email", "", "autologin", engine::json::kTextLimit);
    const auto& placeholder = dataManager->getQuickPlayEmailDomain();
    if (!placeholder.empty() && email.find(placeholder) != std::string::npos) return {};
    return email;
}

}  // namespace

InitAppLogin::InitAppLogin() : lastState_(LOGIN_NOT_DONE) {}
InitAppLogin::~InitAppLogin() = default;

void InitAppLogin::progress(double amount, const char* label) { uiManager->updateLoginProgess(amount, label); }

// alive_ is destroyed together with this object, so an expired weak pointer tells a callback that
// its captured this is gone. The check made here covers fn, which is why the lambdas given to
// later capture this without a test of their own; callbacks handed to other managers have to carry
// alive themselves.
void InitAppLogin::later(int ms, std::function<void()> fn) {
    // A logout between arming and firing ends the session and with it the step.
    loginSession->later(ms, [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void InitAppLogin::traceState(const char* step, int state) {
    engine::trace::emit("login", {{"step", step}, {"state", state}});
}

// --- A. Automatic login ------------------------------------------------------

void InitAppLogin::autoLogin(Completion callback) { startAutoLogin(std::move(callback)); }

// Shared by autoLogin and cleanDirectPlay. The callback is parked before the first step because
// the answer comes from onLoginComplete, several asynchronous steps later. A failed login does not
// call it: onLoginError shows the fallback login instead, and the login the player starts there
// brings its own callback.
void InitAppLogin::startAutoLogin(Completion callback) {
    dataManager->setQuickPlayPassword(LoginQuick::quickPlayPassword());
    retryCount_ = 0;
    waiting_ = std::move(callback);
    uiManager->showSplash();
    progress(0.35, "1");
    uiManager->hideFallbackLogin();
    progress(0.4, "4");
    applyDeviceConfig();
    tryDirectLogin();
}

void InitAppLogin::applyDeviceConfig() {
    const nlohmann::json& reply = deviceConfig->getDeviceConfigData();
    progress(0.45, "5");
    // Not an error: tryDirectLogin asks hasConfig and fetches the configuration before it logs in.
    if (!reply.is_object()) {
        engine::log::info("no device configuration is held yet; the direct-login step fetches it");
        return;
    }
    const auto& config = engine::json::getObject(reply, "config", "device configuration");
    dataManager->setLastConfigVersion(engine::json::field(config, "revision"));
    // The whole reply is stored, while the revision and the season events come from its "config"
    // member. The localization reload stays last so that it runs with the new configuration
    // already in place.
    dataManager->setConfig(reply);
    loginNeighbours->initSeasonEvents(engine::json::field(config, "season_events"));
    localizationManager->reload();
}

// --- B. Direct-login step -------------------------------------------------------

void InitAppLogin::tryDirectLogin() {
    // Also the way back in after a logout that kept the tables, so it cannot count on a
    // configuration being held. The direct-login step is wrapped in a lambda to run either at once
    // or as the answer to the configuration fetch.
    progress(0.5, "6");
    auto directLogin = [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        // A reply is already kept as the stored "session" by the provider.
        loginDirect->login([this, alive](const nlohmann::json&) {
            if (!alive.expired()) checkLoginProcess();
        });
    };
    if (!dataManager->hasConfig()) {
        dataManager->resetData();
        deviceConfig->initDevice(directLogin);
        return;
    }
    directLogin();
}

// --- C. Stored-session check ------------------------------------------------------

void InitAppLogin::checkLoginProcess() {
    progress(0.55, "7");
    nlohmann::json table = dataManager->loadTable(kSessionTable);
    // Three cases leave from here. A usable table goes on to the heartbeat; no table but a file on
    // disk means a known player, who is logged in again from the stored login; neither of them
    // means a new player, who is signed up by quick play.
    if (!table.is_object() || table.empty()) {
        if (sessionFileWithoutId()) {
            engine::log::info("the stored session cannot be used; logging in again from the stored login");
            reLogin(ReloginPoint::SessionRefused);
            return;
        }
        onLoginComplete(LOGIN_NEW_USER);
        return;
    }
    // The stored user is taken over before the server has confirmed it; the heartbeat answer
    // decides whether the login may go on with it.
    dataManager->saveServiceUser(table, false);
    sendHeartbeat();
}

void InitAppLogin::sendHeartbeat() {
    HeartbeatAnswer answer = [this, alive = std::weak_ptr<int>(alive_)](std::optional<int> status,
                                                                        const nlohmann::json& reply) {
        if (!alive.expired()) onHeartBeatComplete(status, reply);
    };
    if (heartbeatSender_) {
        heartbeatSender_(std::move(answer));
    } else {
        connectionManager->heartBeatInit(std::move(answer));
    }
}

// --- D. Login heartbeat answer ------------------------------------------------------

void InitAppLogin::onHeartBeatComplete(std::optional<int> status, const nlohmann::json& reply) {
    // The refusals with a meaning of their own are tested before the status, and the first match
    // wins. What is left at the end, including an answer without a body, counts as a failed
    // heartbeat and is retried.
    progress(0.6, "8");
    if (loginreply::is(reply, 403, 6)) {
        reLogin(ReloginPoint::SessionRefused);
        return;
    }
    // Takes the same retry as the unnamed failures below, but is not tracked as an error.
    if (loginreply::is(reply, 404, 2)) {
        reTryAnswer();
        return;
    }
    if (loginreply::is(reply, 400, 115) || loginreply::is(reply, 400, 4)) {
        // Banned or unknown player: the heartbeat shows its view and the
        // login waits for the player's choice there.
        return;
    }
    // An empty optional compares unequal to 1, so a missing status falls through to the retry
    // without a check of its own.
    if (status == 1) {
        connectionManager->setLoginStatus(true);
        connectionManager->startWebSocketService(engine::json::field(reply, "socketConfigs"));
        // Comes last because it hands control to the waiting caller, which should find the
        // connection marked as logged in and the web socket service started.
        onLoginComplete(LOGIN_OK);
        return;
    }
    googleAnalyticsManager->trackErrorWithData("Heartbeat", reply);
    reTryAnswer();
}

// --- E. Re-login by the stored login data ------------------------------------------------

void InitAppLogin::reLogin(ReloginPoint point) {
    // The point matters only when no login is stored. After a refused session the player can just
    // be signed up as new, but after failed heartbeats nothing shows that the session is invalid,
    // so the login ends in the error screen rather than replace the player with a new guest.
    const nlohmann::json record = autologin::read();
    if (record.is_null()) {
        if (point == ReloginPoint::SessionRefused) {
            onLoginComplete(LOGIN_NEW_USER);
        } else {
            onLoginError();
        }
        return;
    }
    // A provider's answer leads through onLoginProcess back to checkLoginProcess and so to another
    // heartbeat. retryCount_ is kept across that loop, which is how repeated heartbeat failures
    // come to an end.
    auto answer = [this, alive = std::weak_ptr<int>(alive_)](int state, const nlohmann::json&) {
        if (!alive.expired()) onLoginProcess(state);
    };
    const std::string type = engine::json::getString(record, "lastLoginType", {}, "auto-login record");
    const std::string email = engine::json::getString(record, "email", {}, "auto-login record");
    const std::string password = engine::json::getString(record, "password", {}, "auto-login record");
    const std::string token = engine::json::getString(record, "token", {}, "auto-login record");
    const bool nativeSignIn = engine::platform::nativePlugin().present();
    // A stored VK login can be replayed without the native sign-in only if both values are held: a
    // token with an empty user id still ends in the error below when there is no plug-in. Google
    // needs the native sign-in in each case.
    const bool vkHeld = !vkManager->getVkToken().empty() && !vkManager->getVkUserId().empty();
    if ((type == LOGIN_TYPE_GOOGLE || (type == LOGIN_TYPE_VK && !vkHeld)) && !nativeSignIn) {
        // The native sign-in would never answer here; the splash must not wait for it.
        engine::log::info("the stored " + type + " login needs the native sign-in, which is not available here");
        onLoginError();
        return;
    }
    if (type == LOGIN_TYPE_FACEBOOK) {
        loginFacebook->connect(answer, token);
    } else if (type == LOGIN_TYPE_GOOGLE) {
        // The stored token is not used for Google; the silent sign-in supplies a fresh id token
        // first.
        googleManager->reLogin([answer](const std::string& idToken) { loginGoogle->connect(idToken, answer); });
    } else if (type == LOGIN_TYPE_VK) {
        // Both values are required, so an e-mail or quick-play record that lacks one of them falls
        // to the last branch instead of sending a login that is incomplete.
        loginVK->connect(answer, token, {});
    } else if ((type == LOGIN_TYPE_EMAIL || type == LOGIN_TYPE_QUICK) && !email.empty() && !password.empty()) {
        if (type == LOGIN_TYPE_QUICK) {
            loginQuick->login(password, email, answer);
        } else {
            loginEmail->login(password, email, answer);
        }
    } else {
        // A record the app never writes, or one whose password entry is gone.
        engine::log::warn("the stored login cannot be replayed (type \"" + type + "\"); the login fails");
        onLoginError();
    }
}

// --- F. Completion -------------------------------------------------------------------

void InitAppLogin::onLoginComplete(int state) {
    // For a new player this runs twice. LOGIN_NEW_USER starts the signup; when that answers
    // LOGIN_OK, checkLoginProcess runs after 50 ms, finds the new session and sends the heartbeat,
    // and status 1 brings LOGIN_OK here, where the waiting completion gets (LOGIN_OK, true). A
    // successful signup therefore never completes the login by itself.
    lastState_ = state;
    traceState("complete", state);
    if (state == LOGIN_NEW_USER || state == FIRST_START) {
        connectionManager->setLoginStatus(false);
        newUser_ = true;
        loginQuick->signup([this, alive = std::weak_ptr<int>(alive_)](int answer, const nlohmann::json&) {
            if (alive.expired()) return;
            if (answer == LOGIN_OK || answer == FIRST_START) {
                if (newUser_) appsflyerManager->checkRegistration(dataManager->getUserData());
                later(kFirstStartCheckDelayMs, [this] { checkLoginProcess(); });
            } else {
                // A failed signup comes back through this method so that its state is recorded and
                // traced before onLoginError takes over.
                onLoginComplete(answer);
            }
        });
        retryCount_ = 0;
        return;
    }
    if (state == LOGIN_OK) {
        tellNativePluginThePlayer();
        // The install data goes out through one of the two managers, never both.
        if (preInstallVersionManager->isActive()) {
            preInstallVersionManager->sendInstallConversionData();
        } else {
            appsflyerManager->sendInstallConversionData();
        }
        apteligentManager->loginComplete(engine::json::getString(dataManager->userFields(), "userId"));
        appsflyerManager->trackLoginSuccessful();
        googleAnalyticsManager->trackEvent("Userflow", "login", "", 0);
        connectionManager->setLoginStatus(true);
        // One completion per login: the casino starts once.
        auto done = std::move(waiting_);
        // Emptied before the call, since a moved-from std::function has no guaranteed state and
        // the completion may itself start a login that parks a new callback; clearing afterwards
        // would lose that one. A login nobody waits for finds done empty.
        waiting_ = {};
        retryCount_ = 0;
        if (done) done(LOGIN_OK, newUser_);
        return;
    }
    // Reached by each state that is neither a new player nor LOGIN_OK.
    onLoginError();
}

void InitAppLogin::tellNativePluginThePlayer() {
    auto& plugin = engine::platform::nativePlugin();
    if (!plugin.present()) return;
    const auto& userId = dataManager->userField("userId");
    // The id may be held as text or as a number, and the plug-in takes text: the number 4711
    // becomes "4711". Any other type gives an empty id, and the plug-in is told nothing.
    std::string id = userId.is_string() ? userId.get<std::string>() : (userId.is_number() ? userId.dump() : "");
    if (id.empty()) return;
    // Bounded read: a float level beyond the whole numbers would be an undefined cast.
    const std::int64_t playerLevel = engine::json::getInt(dataManager->userFields(), "level", 1, "user");
    // Both conditions must hold; under another bundle id the plug-in is told not to track,
    // whatever the tracking setting says.
    const bool tracking = plugin.getBundleId() == kMainBundleId && firebaseManager->isTrackingEnabled();
    plugin.initUserId(id, playerLevel, tracking);
}

// --- G. Retry ------------------------------------------------------------------------

void InitAppLogin::reTryAnswer() {
    connectionManager->setLoginStatus(false);
    if (retryCount_ == 0) {
        later(kFirstRetryDelayMs, [this] {
            ++retryCount_;
            reLogin(ReloginPoint::FirstRetry);
        });
        return;
    }
    engine::platform::alerts().show(
        kit::S_("login.alert_login_failed"), kit::S_("login.alert_reg_again"), {kit::S_("button.ok")},
        [this, alive = std::weak_ptr<int>(alive_)](const engine::platform::AlertEvent&) {
            if (alive.expired()) return;
            ++retryCount_;
            if (retryCount_ >= kMaxHeartbeatAttempts) {
                onLoginError();
            } else {
                reLogin(ReloginPoint::LaterRetry);
            }
        });
}

// --- H. Login error ----------------------------------------------------------------------

void InitAppLogin::onLoginError() {
    traceState("error", LOGIN_ERROR);
    const nlohmann::json record = autologin::read();
    const std::string email = registeredEmail(record);
    const bool registered = !email.empty();
    // A stored login is reported only together with an e-mail that can be offered. A quick-play
    // record yields no such e-mail, so unless the held player has one, it is reported as not saved
    // and without its type.
    const bool withRecord = registered && record.is_object();
    nlohmann::json params = {
        {"password_saved", withRecord},
        {"login_type", withRecord ? engine::json::getString(record, "lastLoginType", "unkown") : "unkown"}};
    firebaseManager->trackEvent("login_error_screen", params);
    // The fallback login gets the registered e-mail at most; never a password.
    uiManager->showFallbackLogin({{"email", email}});
    uiManager->hideWaitBlocker();
    // The player's next attempt starts with the silent retry again instead of the alert.
    retryCount_ = 0;
}

// --- I. Provider continuation ----------------------------------------------------------------

void InitAppLogin::onLoginProcess(int state) {
    traceState("provider", state);
    // A provider's success is not yet a login: the session it stored must pass the same check and
    // heartbeat as one from an earlier start. States not listed are reduced to LOGIN_ERROR, so
    // onLoginComplete sees no provider-specific failure.
    switch (state) {
        case LOGIN_OK:
        case LOGIN_NEW_USER:
        case CONNECTED_FACEBOOK:
        case CONNECTED_VK:
        case RELOGIN_FACEBOOK:
        case RELOGIN_VK:
            checkLoginProcess();
            return;
        default:
            onLoginComplete(LOGIN_ERROR);
    }
}

// --- Player-started logins --------------------------------------------------------------------

void InitAppLogin::cleanDirectPlay(Completion callback) {
    uiManager->showSplash();
    logout(true);
    uiManager->hideFallbackLogin();
    startAutoLogin(std::move(callback));
}

// Moves the app to the player a provider has just logged in. The logout keeps the tables because
// the session stored by the provider is among them, and checkLoginProcess reads it next; clearing
// them would lose the new login. logout does not touch waiting_, so the callback can be parked
// before it.
void InitAppLogin::afterIdentityLogin(Completion callback, double amount, const char* label) {
    waiting_ = std::move(callback);
    uiManager->showSplash();
    progress(amount, label);
    uiManager->hideFallbackLogin();
    logout(false);
    // The logout's screen reset closed the splash; the login goes on under it.
    uiManager->showSplash();
    tryDirectLogin();
}

void InitAppLogin::emailLogin(const std::string& email, const std::string& password, Completion callback) {
    firebaseManager->trackEvent("email_start_connect");
    retryCount_ = 0;
    // The callback stays in the lambda until the server accepts the login. A failure can then
    // answer it directly, with no completion parked that a later login might call.
    waiting_ = {};
    progress(0.35, "2");
    uiManager->hideFallbackLogin();
    // Answered at once and without a request; the fallback login is already hidden, so the caller
    // has to react to the error.
    if (email.empty() || password.empty()) {
        if (callback) callback(LOGIN_ERROR, newUser_);
        return;
    }
    loginEmail->login(password, email,
                      [this, alive = std::weak_ptr<int>(alive_), callback](int state, const nlohmann::json&) {
                          if (alive.expired()) return;
                          firebaseManager->trackEvent("email_finished_connect", {{"result", state}});
                          if (state == LOGIN_OK) {
                              // From here on the callback is answered by onLoginComplete, once the
                              // heartbeat has confirmed the new session.
                              waiting_ = callback;
                              uiManager->showSplash();
                              logout(false);
                              uiManager->showSplash();
                              tryDirectLogin();
                          } else if (callback) {
                              callback(state, newUser_);
                          }
                      });
}

// CONNECTED_FACEBOOK leaves the running session alone and answers at once, so no logout takes
// place. RELOGIN_FACEBOOK means a change of session: it goes through the logout and the session
// check, and the callback is answered only when that login completes.
void InitAppLogin::connectFacebook(Completion callback) {
    waiting_ = {};
    retryCount_ = 0;
    uiManager->hideFallbackLogin();
    loginFacebook->connect([this, alive = std::weak_ptr<int>(alive_), callback](int state, const nlohmann::json&) {
        if (alive.expired()) return;
        if (state == CONNECTED_FACEBOOK) {
            connectionManager->_dispatchChangeEvent();
            if (callback) callback(CONNECTED_FACEBOOK, newUser_);
        } else if (state == RELOGIN_FACEBOOK) {
            afterIdentityLogin(callback, 0.4, "3");
        } else {
            if (callback) callback(LOGIN_ERROR, newUser_);
            uiManager->hideWaitBlocker();
        }
    });
}

// Works in two asynchronous stages, the id token and then the server login, and this object may be
// gone after either, so alive is tested in both. relogin changes only where the token comes from.
// waiting_ and the fallback login stay untouched until the server accepts the token, so a sign-in
// without an answer changes nothing here.
void InitAppLogin::connectGoogle(Completion callback, bool relogin) {
    auto onToken = [this, alive = std::weak_ptr<int>(alive_), callback](const std::string& idToken) {
        if (alive.expired()) return;
        loginGoogle->connect(idToken, [this, alive, callback](int state, const nlohmann::json&) {
            if (alive.expired()) return;
            if (state == LOGIN_OK) {
                afterIdentityLogin(callback, 0.4, "3");
            } else {
                if (callback) callback(LOGIN_ERROR, newUser_);
                uiManager->hideWaitBlocker();
            }
        });
    };
    if (relogin) {
        googleManager->reLogin(onToken);
    } else {
        googleManager->googleSignIn(onToken);
    }
}

// Same two outcomes as connectFacebook: a link keeps the session, a relogin replaces it.
void InitAppLogin::connectVK(Completion callback) {
    waiting_ = {};
    retryCount_ = 0;
    uiManager->hideFallbackLogin();
    loginVK->connect([this, alive = std::weak_ptr<int>(alive_), callback](int state, const nlohmann::json&) {
        if (alive.expired()) return;
        if (state == CONNECTED_VK) {
            connectionManager->_dispatchChangeEvent();
            if (callback) callback(CONNECTED_VK, newUser_);
        } else if (state == RELOGIN_VK) {
            afterIdentityLogin(callback, 0.35, "10");
        } else {
            if (callback) callback(LOGIN_ERROR, newUser_);
            uiManager->hideWaitBlocker();
        }
    });
}

// No caller is waiting for a login here, so the completion is dropped. The tables are kept because
// the e-mail for the fallback login is read from the stored login after the logout, and the splash
// is shown after it because the logout resets the screens.
void InitAppLogin::logoutError() {
    traceState("sessionLost", LOGOUT);
    waiting_ = {};
    retryCount_ = 0;
    logout(false);
    uiManager->showSplash();
    // The logout forgot the player; the kept stored login still names the e-mail.
    const std::string email = registeredEmail(autologin::read());
    uiManager->showFallbackLogin(email.empty() ? nlohmann::json() : nlohmann::json{{"email", email}});
}

// --- L. Logout -------------------------------------------------------------------------------

void InitAppLogin::logout(bool clearSession) {
    // The order matters: first whatever could still run for the player is stopped, then the data
    // is cleared, then the features and screens are reset. A step running in between would work on
    // half-cleared state. waiting_ is left alone, as callers park the completion for the next
    // login before they log out.
    traceState("logout", LOGOUT);
    retryCount_ = 0;
    // Everything started for the player goes quiet first: the casino start,
    // delayed push steps, the login's own delayed steps, background calls.
    loginSession->end(clearSession ? "logout" : "logout, tables kept");
    dataManager->setLocalConfigValue("last-interstitial-shown", nullptr);
    apteligentManager->logBreadcrump("LOGOUT!");
    connectionManager->setLoginStatus(false);
    connectionManager->resetConnections();
    connectionManager->stopHeartbeat();
    // A pause asked for in the ended session must not drop the next login heartbeat.
    connectionManager->resumeHeartbeat();
    // The background calls of this session go with it, so a quick re-login
    // does not run an old set beside the new one.
    if (asyncServerCalls.exists()) asyncServerCalls->cancelCalls();
    // A purchase under way ends (-1) and the shop's countdown stops; a late
    // booking answer only settles its store transaction.
    if (storeManager.exists()) storeManager->endSession();
    if (shopManager.exists()) shopManager->endSession();
    // Done before the feature resets, so a reset that reads the player's data no longer finds the
    // old player.
    dataManager->clear(clearSession);
    resetFeaturesForLogout();
    uiManager->reset();
    loyaltyManager->reset();
}

// The feature owners' player state, in the order the logout resets them.
void InitAppLogin::resetFeaturesForLogout() {
    welcomeWheelManager->setBlockAutoOpen(true);
    welcomeWheelManager->reset();
    maxBetMania->reset();
    offerParserManager->reset();
    tutorialManager->reset();
    treasureCardManager->reset();
    if (realVuzidiManager.exists()) realVuzidiManager->reset();
    if (thermometerEventManager.exists()) thermometerEventManager->reset();
    eventManager->reset();
    roadToVegasManager->reset();
    jackpotWheelManager->reset();
    multiWheelManager->reset();
    piggyBankManager->reset();
    premiumShopManager->reset();
    dailyChallengesManager->reset();
    achievementManager->reset();
    insuranceManager->reset();
    if (PJPLeaderBoardManager.exists()) PJPLeaderBoardManager->reset();
    ftueManager->reset();
    if (boardgameManager.exists()) boardgameManager->reset();
    if (jackpotJourneyManager.exists()) jackpotJourneyManager->reset();
    if (revarevsTreasureManager.exists()) revarevsTreasureManager->reset();
    // The calendar's next userInit, the running collection and the match-three
    // card belong to the next player.
    if (dbcManager.exists()) dbcManager->reset();
    if (bankVaultManager.exists()) bankVaultManager->reset();
    // The next player must not see this one's tickets or win.
    if (shopTombolaManager.exists()) shopTombolaManager->reset();
    // The ladder stays (the next pass replaces it); a climb-down screen asked
    // for by this player's push does not open for the next one.
    if (bigWinnerManager.exists()) bigWinnerManager->removeUpdateListener(BigWinnerManager::kClimbDownTag);
    scrapbookEventManager->reset();
    if (match3Manager.exists()) match3Manager->reset();
    // The top bar's spin count is this player's too.
    if (spinManager.exists()) spinManager->forgetPlayer();
    // The list is empty by now, so the queue stays idle after the banner goes.
    ingameNotificationManager->hideCurrentNotification();
}
