#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

// The board's help button: a press fades it to its neutral look, calls the
// click callback once and fades back; touches in between are ignored.
class BoardHelpButton : public BoardPiece {
public:
    static constexpr std::int64_t kClickAfterMs = 600, kReadyAfterMs = 1100;

    // record: the theme's helpButton record.
    static std::shared_ptr<BoardHelpButton> create(const std::string& theme, const nlohmann::json& record);
    void setClickCallback(std::function<void()> callback) { onClick_ = std::move(callback); }
    void press();
    bool isBusy() const { return busy_; }
    void destroy() override;

private:
    using BoardPiece::BoardPiece;
    std::shared_ptr<engine::DisplayObject> neutral_, active_;
    std::function<void()> onClick_;
    bool busy_ = false;
};
