#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class DataManager;

// The player record as the server last sent it, the fields copied out of it,
// the session and device ids, the wallets, the joker currency and the server
// clock. Part of dataManager.
class PlayerStore {
public:
    PlayerStore();
    ~PlayerStore();

    // --- Player record and session ------------------------------------------
    // A login reply {session {id}, user, ...}; with persist the reply is kept
    // as the stored table "session". A reply without `session` keeps the
    // current session id.
    void saveServiceUser(const nlohmann::json& reply, bool persist);
    void setUser(const nlohmann::json& record);
    // The heartbeat's fresh player record: copied, handed to the attribution
    // milestones and the inventory, and written into the stored "session".
    void updateUserData(const nlohmann::json& record);
    // The record; null while none is held.
    const nlohmann::json& getUserData() const;
    // The copied fields that are set ("name", "level", "isPayUser", ...).
    const nlohmann::json& userFields() const;
    const nlohmann::json& userField(std::string_view name) const;
    // Direct writes of a copied field (the push dispatcher writes "level",
    // "levelProgress", "multiplier"); null unsets it.
    void setUserField(std::string_view name, const nlohmann::json& value);
    // The player's level; 0 while none is held.
    double getLevel() const;

    std::string getSessionID() const;  // "" while none is held
    void setSession(const nlohmann::json& session);
    std::string getDeviceId() const;  // "" while none is held
    void setDeviceId(const std::string& deviceId);

    std::optional<double> lastBetAmount() const;
    void setLastBetAmount(std::optional<double> amount);
    std::optional<bool> hasLevelUpNotification() const;
    void setHasLevelUpNotification(std::optional<bool> value);
    // The avatar address of the player's last upload; "" while none.
    const std::string& getAvatar() const;
    void setAvatar(std::string url);
    // The avatar the player's own views show: the last upload, else the
    // login record's `avatar`; "" when neither names one.
    std::string shownAvatar() const;

    // --- Wallets ------------------------------------------------------------
    std::int64_t getWallet() const;
    // A number or numeric text; anything else stores nothing and asks for a
    // heartbeat, whose reply brings the balance.
    void setWallet(const nlohmann::json& value);
    std::int64_t getRealWallet() const;
    void setRealWallet(const nlohmann::json& value);
    double getJackpotJoker() const;
    void setJackpotJoker(const nlohmann::json& value);

    // --- Server clock (whole seconds) ----------------------------------------
    void setServerTime(const nlohmann::json& seconds);
    std::int64_t getServerTime() const;

    // --- Player predicates ---------------------------------------------------
    bool isPremium() const;
    bool isFacebookUser() const;
    bool userIsFacebookConnected() const;
    const std::string& getFacebookToken() const;
    void setFacebookToken(const std::string& token);
    std::string getUserEmail() const;
    bool isUserEmailSet() const;
    // The e-mail domain the server gives quick-play accounts.
    void setQuickPlayEmailDomain(const std::string& domain);
    const std::string& getQuickPlayEmailDomain() const;
    // "No Information", "Pay User" or "Non Pay User".
    std::string isPaymentUser() const;
    void setUserAsPayuser();
    bool isMobile2WebActive() const;
    bool hasAccountDeleteTime() const;
    double getAccountDeleteTime() const;

protected:
    // resetData: unsets every field; the real balance and the clock stay.
    void resetPlayerFields();
    // Logout: what belongs to the player who leaves (record, copied fields,
    // balances, uploaded avatar, last bet, level-up mark) goes back to its
    // start value, so that a value the next login lacks or refuses reads as
    // the default, never as the earlier player's. The session and device
    // ids stay: the next login replaces the one, the other is the device's.
    void forgetPlayer();
    void forgetFacebookToken();

private:
    struct State;
    std::unique_ptr<State> player_;

    DataManager& self();
};
