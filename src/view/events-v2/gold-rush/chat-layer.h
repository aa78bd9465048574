#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;

namespace channelrace::gold {

// The chat menu inside the team status: five of the server's short texts,
// one chosen at the first touch on its row (pressCallback with its
// position, 1 to 5), and a close button that fades the menu out and then
// reports the choice, if any, to callback. A row without text can still be
// chosen. Its darkener swallows touches and closes nothing.
class ChatLayer : public std::enable_shared_from_this<ChatLayer> {
public:
    struct Params {
        std::function<void(int)> pressCallback = {};
        std::function<void(std::optional<int>)> callback = {};
    };
    static constexpr int kRows = 5;
    static constexpr double kRowGap = 22;

    ~ChatLayer();
    // Builds the menu and returns its view (the caller inserts it); an
    // earlier menu of this object goes first.
    std::shared_ptr<engine::Group> init(Params params);
    void destroy();

    void touchRow(int position);
    void touchClose();
    std::optional<int> chosen() const { return chosen_; }
    bool isOpen() const { return view_ != nullptr; }

private:
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<TweenGroup> tweens_;
    Params params_;
    std::optional<int> chosen_;
    bool closing_ = false;
};

}  // namespace channelrace::gold
