#pragma once

#include <memory>
#include <string>

#include "src/view/ui/effects/EffectGroup.h"

// Sparkles scattered over a width x height area around the view's origin,
// each flashing again and again at its own pace until destroy.
class SparkleEffect : public EffectGroup {
public:
    struct DataVo {
        int count = 15;
        double width = 100, height = 100;
        std::string imagePath = "common-v2/misc/sparkle";  // empty: the common sparkle
    };
    static DataVo createDataVo(int count, double width, double height, const std::string& imagePath = {});

    static std::shared_ptr<SparkleEffect> init(const DataVo& data,
                                               const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    explicit SparkleEffect(const std::shared_ptr<TweenGroup>& parentTween) : EffectGroup(parentTween) {}

    std::size_t sparkleCount() const;

private:
    void flash(const std::shared_ptr<engine::DisplayObject>& sparkle);
};
