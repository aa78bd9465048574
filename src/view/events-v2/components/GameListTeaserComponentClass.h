#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class Teaser;
class TweenGroup;

// One cell of the games list showing one event's games-list teaser, framed
// and masked like the lobby carousel. It keeps the record it was made with
// for its whole life; the games list makes new frames when the set of
// games-list teasers changes. The teaser draws itself and takes its own
// taps, so the frame never calls inView or onTouch.
class GameListFrame : public std::enable_shared_from_this<GameListFrame> {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.GameListTeaserComponentClass";
    static constexpr const char* kTeaserNamePrefix = "gamelistteaser.";

    static std::shared_ptr<GameListFrame> create(nlohmann::json teaserData);
    ~GameListFrame();
    GameListFrame(const GameListFrame&) = delete;
    GameListFrame& operator=(const GameListFrame&) = delete;

    // Null once destroyed.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    void destroy();

    // Null when the record's folder has no games-list class.
    const std::shared_ptr<Teaser>& teaser() const { return teaser_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    // The frame picture's size, the cell's size in the list (0 without the picture).
    double frameWidth() const { return frameWidth_; }
    double frameHeight() const { return frameHeight_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameListFrame(Key, nlohmann::json teaserData) : teaserData_(std::move(teaserData)) {}

private:
    void init();
    void createTeaser();

    nlohmann::json teaserData_;
    std::shared_ptr<engine::Group> content_, container_;
    std::shared_ptr<Teaser> teaser_;
    std::shared_ptr<TweenGroup> tween_;
    double frameWidth_ = 0, frameHeight_ = 0;
    engine::Handle languageListener_{};
    bool destroyed_ = false;
};
