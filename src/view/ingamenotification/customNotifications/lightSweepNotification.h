#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// The rapid-rounds and risky-bar fail banners: one layout and one timing,
// a plate with two effect pictures, a title and a coloured subtitle. A tap
// only closes them.
class LightSweepNotification final : public CustomBanner {
public:
    struct Style {
        std::string background, firstEffect, secondEffect;
        std::string title, subtitle, subtitleColor;
        // The second effect sweeps across the banner while fading in;
        // otherwise it fades in where it stands, beside the first.
        bool sweep = false;
    };
    static std::shared_ptr<LightSweepNotification> rapidRounds();
    static std::shared_ptr<LightSweepNotification> riskyBarRiskFail();

    explicit LightSweepNotification(Style style) : style_(std::move(style)) {}

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;

    Style style_;
    std::shared_ptr<kit::TextObject> title_, subtitle_;
};
