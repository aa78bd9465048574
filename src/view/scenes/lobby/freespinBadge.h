#pragma once

#include <memory>
#include <string>

#include "src/view/scenes/lobby/LobbyItemRegistry.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The small counter under a game icon's thumbnail: the player's own free
// spins for the game, or those through its publisher; with both it shows
// them in turn, one line a second, until it is removed.
class FreeSpinBadge : public LobbyItemPart, public std::enable_shared_from_this<FreeSpinBadge> {
public:
    enum class Line { None, Own, Publisher };

    static std::shared_ptr<FreeSpinBadge> create(const FreeSpinDisplayParams& params);
    ~FreeSpinBadge() override;

    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void destroy() override;

    Line shownLine() const { return shown_; }
    const std::shared_ptr<kit::TextObject>& text() const { return text_; }
    static constexpr std::int64_t kStepMs = 1000;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    FreeSpinBadge(Key, const FreeSpinDisplayParams& params);

private:
    FreeSpinDisplayParams params_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<TweenGroup> tween_;
    Line shown_ = Line::None;

    void step();
    void show(Line line);
};

// The free-spin display module's `new`, as the registry makes it.
std::shared_ptr<LobbyItemPart> newFreeSpinBadge(const FreeSpinDisplayParams& params);
