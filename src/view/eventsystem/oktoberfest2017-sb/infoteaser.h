#pragma once

#include <memory>

#include "src/view/eventsystem/karneval2017-sb/infoteaser.h"

// The Oktoberfest intro: blue-and-white confetti and two garlands that
// drop in from above behind the pictures.
class OktoberfestIntroLayer : public ConfettiIntroLayer {
public:
    OktoberfestIntroLayer();
    const std::shared_ptr<engine::DisplayObject>& leftGarland() const { return left_; }
    const std::shared_ptr<engine::DisplayObject>& rightGarland() const { return right_; }

protected:
    void buildBehind(engine::Group& top) override;
    void startScene() override;
    void destroyScene() override;

private:
    std::shared_ptr<engine::DisplayObject> left_, right_;
};
