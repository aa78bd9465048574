#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/LobbyItem.h"

namespace kit {
class TouchGroupButton;
}

// The games list's entries that are not games. They keep the lobby item
// contract, so the list treats them like icons, and reach the lobby through
// the current scene's LobbyListHooks.

// An image with a tap button, shown and hidden with the list's view
// changes (the VIP entry and the back entry).
class ButtonEntry : public LobbyItem {
public:
    struct Look {
        std::string image;
        std::string slug;
        std::function<void()> onTap;
        // The VIP entry also takes itself out of the display in removeSelf;
        // the back entry leaves the display with the list.
        bool removeOwnView = false;
    };
    explicit ButtonEntry(Look look);
    ~ButtonEntry() override;

    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void init() override;
    void onIntoView(int index) override;
    void onOutOfView() override;
    std::string getSlug() const override { return look_.slug; }
    void removeSelf() override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }

private:
    Look look_;
    std::shared_ptr<engine::Group> group_, content_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    bool removed_ = false;
};

// An entry whose content is built in init and that only marks itself ready
// when seen (the separator and the blank entry).
class PlainEntry : public LobbyItem {
public:
    using Build = std::function<void(engine::Group& content)>;
    PlainEntry(std::string slug, Build build);

    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void init() override;
    void onIntoView(int index) override;
    void onOutOfView() override {}
    std::string getSlug() const override { return slug_; }
    void removeSelf() override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }

private:
    std::string slug_;
    Build build_;
    std::shared_ptr<engine::Group> group_, content_;
    bool removed_ = false;
};

// "src.view.scenes.lobby.vipIcon": made for the list entry "vip-slots"; a
// tap shows the VIP games.
std::shared_ptr<LobbyItem> newVipIcon(const nlohmann::json& value);
// "src.view.scenes.lobby.seperator": the favourites' divider; each tap
// scrolls the list to its start and back in turn.
std::shared_ptr<LobbyItem> newSeperator(const nlohmann::json& value);
// "src.view.scenes.lobby.backIcon": a tap shows the popular games again.
std::shared_ptr<LobbyItem> newBackIcon(const nlohmann::json& value);
// "src.view.scenes.lobby.blank": an empty slot.
std::shared_ptr<LobbyItem> newBlank(const nlohmann::json& value);
