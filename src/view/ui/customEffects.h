#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The lobby's custom effects: sparkles twinkling over the app's background.
// Loaded with the app environment; the main lobby starts them.
class CustomEffectsClass {
public:
    static constexpr const char* kModule = "src.view.ui.customEffects";
    static constexpr int kSparkles = 8;

    CustomEffectsClass();
    ~CustomEffectsClass();
    CustomEffectsClass(const CustomEffectsClass&) = delete;
    CustomEffectsClass& operator=(const CustomEffectsClass&) = delete;

    // Starts the effects; effects of an earlier call end first.
    void startAll();
    // Null until the first start.
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    void twinkle(const std::shared_ptr<engine::DisplayObject>& sparkle);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
};

extern engine::Global<CustomEffectsClass> CustomEffects;
