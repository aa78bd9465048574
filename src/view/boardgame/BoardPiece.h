#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Forward.h"

class TweenGroup;

// What every element and layer of the board shares: its display group, the
// tween group that owns its transitions and timers, and the theme its
// pictures come from. destroy() stops everything the piece started and
// removes its view; a second call does nothing, and nothing that was
// pending calls back afterwards.
class BoardPiece : public std::enable_shared_from_this<BoardPiece> {
public:
    virtual ~BoardPiece();
    BoardPiece(const BoardPiece&) = delete;
    BoardPiece& operator=(const BoardPiece&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }

    // "boardgame" + theme + "/" + name: a picture of the theme's folder.
    static std::string themePath(const std::string& theme, std::string_view name);

protected:
    explicit BoardPiece(std::string theme);

    // A picture of the theme's folder, inserted into parent.
    std::shared_ptr<engine::DisplayObject> themeImage(engine::Group* parent, std::string_view name) const;
    std::shared_ptr<engine::DisplayObject> themeImage(const std::shared_ptr<engine::Group>& parent,
                                                      std::string_view name) const {
        return themeImage(parent.get(), name);
    }
    // fn after delayMs on the piece's own tween group, while it lives.
    void later(std::int64_t delayMs, std::function<void()> fn);
    // A sound effect of the board.
    static void sound(const std::string& name);

    // Two copies of the turning glow behind a treasure or a reward.
    struct GlowPair {
        std::shared_ptr<engine::DisplayObject> first, second;
    };
    GlowPair makeGlowPair(engine::Group* parent) const;
    // From nothing, half a turn each way, after 200 ms over 1200 ms (the
    // first to opacity 0.8 at full size, the second 0.7 at 0.8); then the
    // endless turn.
    void enterGlowPair(const GlowPair& pair);
    // Half a turn each way every 4000 ms for as long as the piece lives.
    void spinGlowPair(const GlowPair& pair);

    std::string theme_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    bool destroyed_ = false;
};
