#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
class BaseDisplayClass;
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// A racer's podium: the stand, the name plate, the place sign (places 1 to
// 4) and the avatar on its colour's frame. It rises into place when made.
class DerbyPodest {
public:
    static constexpr double kRise = 300, kAvatarRise = 60, kAvatarSize = 60;
    static constexpr std::int64_t kRiseDelayMs = 50, kAvatarDelayMs = 250, kRiseMs = 500;

    DerbyPodest(const std::string& name, double place, const std::string& colour, const std::string& avatarURL,
                const std::shared_ptr<TweenGroup>& parentTweens);

    const std::shared_ptr<BaseDisplayClass>& getView() const { return view_; }
    const std::shared_ptr<kit::TextObject>& nameText() const { return name_; }
    const std::shared_ptr<engine::DisplayObject>& placeSign() const { return sign_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }

private:
    std::shared_ptr<BaseDisplayClass> view_;
    std::shared_ptr<engine::Group> stand_, avatarGroup_;
    std::shared_ptr<kit::TextObject> name_;
    std::shared_ptr<engine::DisplayObject> sign_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
};
