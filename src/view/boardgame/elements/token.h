#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/view/boardgame/BoardPiece.h"

class BoardField;
namespace kit {
class RemoteSourceImage;
}

// The player's token: the avatar in its frame, hopping from field to field.
class BoardToken : public BoardPiece {
public:
    static constexpr std::int64_t kHalfHopMs = 500;
    static constexpr const char* kPlaceholder = "common/friends_facebook";

    // With the player's own avatar.
    static std::shared_ptr<BoardToken> create(const std::string& theme);
    // The picture address an avatar value stands for: "https:" before an
    // address without a scheme; "" when the address is not a usable picture
    // address (the placeholder stays, logged).
    static std::string avatarAddress(const std::string& avatar);

    void reloadAvatar(const std::string& url);
    // The landing callback runs once the token stands on the field (at once
    // for the field it stands on); a token destroyed on the way never lands.
    void stepTo(const std::shared_ptr<BoardField>& field, bool animated, std::function<void()> onLanded);
    const std::shared_ptr<BoardField>& currentField() const { return field_; }
    bool isHopping() const { return hopping_; }
    // The avatar picture (tests).
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    void destroy() override;

private:
    using BoardPiece::BoardPiece;
    void land(const std::function<void()>& onLanded);

    std::shared_ptr<engine::Group> avatarSlot_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::shared_ptr<BoardField> field_;
    bool hopping_ = false;
};
