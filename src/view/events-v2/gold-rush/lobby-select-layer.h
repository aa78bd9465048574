#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/factory/base-overlay.h"

class PaticleSparkleEffect;

namespace channelrace::gold {

class LogoIntro;

// The mine choice before a slot game: one card per offered mine (the
// lowest, middle and highest stake, left to right) with its best-player
// bonus, cart, minimum win, title and bet range, each taking part in its
// mine, and below them playing without the race. The answer goes to
// "onSelectLobby" once, then the layer closes. Without any card the layer
// answers as playing without the race, so the game still starts.
class LobbySelectLayer : public BaseOverlay {
public:
    using OnSelectLobby = std::function<void(std::optional<std::string>)>;
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.lobby-select-layer";
    static constexpr double kCardGap = 150;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void closeLayer();
    void select(std::optional<std::string> lobbyId);

    // The slugs of the cards shown, left to right.
    const std::vector<std::string>& cards() const { return cards_; }

private:
    void buildCard(engine::Group& content, const std::string& slug, const Lobby& lobby, int style, double x);
    void buildPlayWithout(engine::Group& content);

    OnSelectLobby onSelectLobby_;
    bool answered_ = false;
    std::vector<std::string> cards_;
    std::shared_ptr<LogoIntro> logo_;
    std::vector<std::shared_ptr<PaticleSparkleEffect>> sparkles_;
};

}  // namespace channelrace::gold
