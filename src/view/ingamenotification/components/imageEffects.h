#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Group;
class DisplayObject;
}
namespace kit {
class RemoteSourceImage;
}
class TweenGroup;

// A group of remote pictures with two animations: "fadeStar" (a picture
// flies in turning with a burst of star dust) and "switchVisibility" (the
// pictures blink in two alternating sets). A chosen animation runs once
// every added picture has arrived.
class ImageEffects : public std::enable_shared_from_this<ImageEffects> {
public:
    struct Animation {
        std::string assetName;  // fadeStar: the picture's id
        double timeMs = 0;      // fadeStar: the whole animation; switchVisibility: one round
    };

    static std::shared_ptr<ImageEffects> create();
    ~ImageEffects();

    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // Requests the content-server picture at width x height and keeps it
    // under id; its group, or null once this group was removed.
    std::shared_ptr<engine::Group> addImage(const std::string& id, const std::string& url, double width,
                                            double height, double x = 0, double y = 0, double scaleX = 1,
                                            double scaleY = 1);
    std::shared_ptr<engine::Group> getImageById(const std::string& id) const;
    // Keeps the kind and, when given, the parameter; runs when every added
    // picture has arrived (at once when they all have).
    void startAnimation(const std::string& kind, std::optional<Animation> parameter = {});
    void stopAnimation();
    void destroy();

    int addedCount() const { return added_; }
    int arrivedCount() const { return arrived_; }
    // The star-dust emitter's name for a picture id.
    static std::string starDustName(const std::string& id);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit ImageEffects(Key);

private:
    void onArrived();
    void tryAnimation();
    void fadeStar();
    void switchVisibility();
    void starDust(const std::string& id, double x, double y);

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<TweenGroup> tweens_;
    std::map<std::string, std::shared_ptr<engine::Group>> images_;
    std::vector<std::string> order_;
    std::map<std::string, std::shared_ptr<kit::RemoteSourceImage>> remotes_;
    std::vector<std::string> emitters_;
    int added_ = 0, arrived_ = 0;
    std::string kind_;
    Animation parameter_;
    engine::Handle repeat_;
    bool destroyed_ = false;
    bool blinkOdd_ = false;
};
