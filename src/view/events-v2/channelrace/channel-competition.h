#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/taggedListeners.h"

class SocketServiceClass;
class OverlayParams;

namespace channelrace {

struct ChannelMessage;
struct LobbiesAnswer;

// What the channel competitions do alike: the socket on "ruzuvoraveda.ri"
// and its intent table; the default and the current channel, subscribed
// again on every connect; join and leave; the roads into a slot game (the
// lobbies, the resume question, the lobby choice, quitting) and out of it
// on a disconnect; and a guard that lets no answer or timer of an ended
// login, or of a service that is gone, through. Each competition keeps what
// is its own: its records, its frame over the slot, its results.
class ChannelCompetition {
public:
    static constexpr const char* kEntryPoint = "ruzuvoraveda.ri";
    static constexpr std::int64_t kBannerDelayMs = 1000;

    // The competition's service paths and layers, and the names its logs
    // and traces go by.
    struct Setup {
        const char* logName;    // log lines start with it
        const char* traceName;  // the "race" of its trace events
        const char* apiInit;
        const char* apiLobbies;
        const char* apiQuit;
        const char* apiAvatar;
        const char* apiResume;
        const char* resumeLayer;
        const char* lobbyLayer;
    };

    virtual ~ChannelCompetition();
    ChannelCompetition(const ChannelCompetition&) = delete;
    ChannelCompetition& operator=(const ChannelCompetition&) = delete;

    SocketServiceClass& socketService() { return *sock_; }
    const std::string& socketURL() const { return socketURL_; }
    const std::optional<std::string>& currentChannel() const { return currentChannel_; }
    const std::string& currentGameSlug() const { return currentGameSlug_; }
    bool isInitPending() const { return initRequested_; }
    bool isGameInited() const { return gameInited_; }
    bool isWaitingForInit() const { return waitingForInit_; }
    bool isFinished() const { return finished_; }
    bool hasPendingStart() const { return startGameCallback_ != nullptr; }
    void addGameStateChangeListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeGameStateChangeListener(const std::string& tag) { listeners_.remove(tag); }

    // Sets the intent table and opens the socket to the event's address.
    void connect();
    // The game that waits for the competition starts, once.
    virtual void callStartGame();
    virtual void stopGame() = 0;
    // Leaves the running game; onQuit follows the answer, failed or not,
    // once and only while this login lasts.
    void quitGame(const std::string& gameSlug, std::function<void()> onQuit);

    // The intents of the channel.
    void onConnect(const nlohmann::json& p);
    void onJoin(const nlohmann::json& p);
    void onLeave(const nlohmann::json& p);
    virtual void onSync(const nlohmann::json& p) = 0;
    virtual void onInit(const nlohmann::json& p) = 0;
    virtual void onStats(const nlohmann::json& p) = 0;
    virtual void onFinish(const nlohmann::json& p) = 0;
    // Quits the game, stops it, reloads the slot of an unfinished game and
    // shows why a moment later.
    void onDisconnect(const nlohmann::json& p);

protected:
    explicit ChannelCompetition(const Setup& setup);

    // A competition's own intents beside the shared ones (addIntent).
    virtual void addOwnIntents() {}
    void addIntent(const char* intent, std::function<void(const nlohmann::json&)> handler);
    // A join's message, before its channel becomes the current one.
    virtual void onJoined(const ChannelMessage&) {}
    // The first step of a disconnect, before the quit is asked.
    virtual void onDisconnectStarts() {}
    virtual void showDisconnectBanner(const std::string& reason) = 0;
    // The reason's own text ("competitonevent.disconnect_" + reason) when
    // the texts have one, else the text of fallbackKey.
    static std::string disconnectText(const std::string& reason, const std::string& fallbackKey);

    // The socket address ("socket", or "socket_dev" outside release builds)
    // and the default channel ("sub_type") of an event's config.
    void readChannelSettings(const nlohmann::json& config);
    // Asks for the initial data; onData gets its record, and a failure or
    // an answer without one leaves the competition off.
    void requestInitialData(std::function<void(const nlohmann::json& data)> onData);
    // The lobbies of gameSlug go to onLobbies; a failure or an answer
    // without them to onError.
    void requestLobbies(const std::string& gameSlug,
                        std::function<void(const nlohmann::json& lobbies)> onLobbies, std::function<void()> onError);
    // The resume question and the lobby choice: each answer counts once (a
    // layer that answers while it opens has answered already when the
    // opening reports that it did not stay). A layer that cannot open
    // calls onRefused instead.
    void askToResume(std::function<void(bool)> onSelect, std::function<void()> onRefused);
    void askForLobby(OverlayParams params, std::function<void(std::optional<std::string>)> onSelect);
    // A lobbies answer: a game without a running race starts at once; a
    // running race (redirect) asks whether to resume it, whose request
    // carries resumeBody (a question that cannot open quits the race when
    // quitWhenUnasked, else just starts the game); otherwise the lobby
    // choice opens with lobbyChoice's params.
    void chooseRace(const LobbiesAnswer& answer, const std::string& gameSlug, OverlayParams lobbyChoice,
                    const nlohmann::json& resumeBody, bool quitWhenUnasked);
    virtual void setLobby(const std::string& gameSlug, const std::string& lobbyId) = 0;
    // The answer to the resume question: continue the game on channel (the
    // request carries body), or quit it and play without the competition.
    void resumeOrQuit(bool keepPlaying, const std::string& gameSlug, const std::string& channel,
                      const nlohmann::json& body);
    void playWithoutRace();
    // The avatar records of userIds by id; nothing (logged) when the
    // lookup fails or answers without them.
    void lookUpAvatars(const std::vector<std::string>& userIds,
                       std::function<void(const std::map<std::string, nlohmann::json>& byId)> onFound);

    void relayoutSlot() const;
    void reloadSlot() const;
    void trace(const char* event) const;
    // The logged-in player's id.
    static std::string ownId();
    std::function<bool()> liveGuard() const;
    // Logout: the socket stops for good (stopGame first), what belongs to
    // the login goes, and its answers and timers find nothing.
    void endLogin();

    const Setup setup_;
    std::unique_ptr<SocketServiceClass> sock_;
    std::string socketURL_, defaultChannel_, currentGameSlug_;
    std::optional<std::string> currentChannel_;
    bool initRequested_ = false, lobbySelected_ = false, waitingForInit_ = false, gameInited_ = false,
         finished_ = false;
    std::function<void()> startGameCallback_;
    TaggedListeners<> listeners_;
    std::shared_ptr<engine::Group> topFrameTarget_;

private:
    // Ends with the service; endLogin renews it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace channelrace
