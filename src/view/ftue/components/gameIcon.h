#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// The treasure path's icon of a slot game. A stand-in until the treasure
// path is built: an empty group named after the game.
class FtueGameIcon {
public:
    static constexpr const char* kModule = "src.view.ftue.components.gameIcon";
    static std::shared_ptr<FtueGameIcon> create(const std::string& gameSlug);
    explicit FtueGameIcon(std::string gameSlug);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::string& slug() const { return slug_; }

private:
    std::string slug_;
    std::shared_ptr<engine::Group> view_;
};
