#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The feature loaders' turning ring: a spinner turning half a round per
// second, throwing sparks (at most 20 alive) from its rim as it turns.
// Its transitions and timers live in the owner's tween group; stop() (or
// the owner's cancelAll and dropping the ring) ends it.
class LoaderRing : public std::enable_shared_from_this<LoaderRing> {
public:
    static constexpr int kMaxSparks = 20;

    // Builds the ring in parent and starts it.
    static std::shared_ptr<LoaderRing> create(engine::Group& parent, std::shared_ptr<TweenGroup> tween);
    ~LoaderRing();
    LoaderRing(const LoaderRing&) = delete;
    LoaderRing& operator=(const LoaderRing&) = delete;

    void stop();
    int sparksAlive() const { return sparksAlive_; }

    struct Key {
        explicit Key() = default;
    };
    LoaderRing(Key, std::shared_ptr<TweenGroup> tween);

private:
    void build(engine::Group& parent);
    void emitSpark();

    std::weak_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> sparkLayer_;
    std::shared_ptr<engine::DisplayObject> spinner_;
    engine::Handle frameListener_;
    double lastSparkRotation_ = 0;
    int sparksAlive_ = 0;
};
