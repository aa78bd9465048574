#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
class ParticleEffects;

// What an opened box shows: the prize's icon and two lines beneath.
struct BoxPrize {
    std::shared_ptr<engine::DisplayObject> icon;
    std::string name, second;
    double textSize = 10;
    bool halo = true;        // the picked prize stands on a halo
    double rayRise = 0;      // the gift box's glow ray rises with its prize
};

// One of the three boxes of the booster picks, drawn from an asset folder
// ("boostershop/main/" for the mystery pick, "boostershop/main-adgift/" for
// the video gift box). It arrives, idles with a glint running round its
// edge, and opens as the picked or a missed box. Every delay and motion runs
// in a sub-group of the screen's tween group, so all stop with the screen.
class ChooseBox {
public:
    ChooseBox(const std::shared_ptr<TweenGroup>& tweenGroup, int id, std::function<void()> onTap,
              const std::string& folder, bool isMystery);
    ~ChooseBox();
    ChooseBox(const ChooseBox&) = delete;
    ChooseBox& operator=(const ChooseBox&) = delete;

    // 1 left, 2 centre, 3 right.
    int id() const { return id_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

    void selectPickedBox(BoxPrize prize);
    void selectMissedBox(BoxPrize prize);
    void scaleUpBox();
    void openBox();

    // What tests read: the prize once it is shown.
    const BoxPrize* shownPrize() const { return shown_ ? &prize_ : nullptr; }
    bool isPicked() const { return picked_; }
    bool isMissed() const { return missed_; }

private:
    std::shared_ptr<TweenGroup> tween_;
    int id_;
    std::string folder_;
    // boxed_ holds what the box's rounded mask keeps inside it: the
    // shadow, the gift and a missed box's dimmer.
    std::shared_ptr<engine::Group> view_, content_, boxed_, gift_, inner_;
    std::shared_ptr<engine::DisplayObject> background_, glint_, shadow_, lid_, bottom_, glow_;
    std::shared_ptr<ParticleEffects> ring_;
    BoxPrize prize_;
    bool shown_ = false, picked_ = false, missed_ = false;

    void build(bool isMystery, std::function<void()> onTap);
    void runGlintLap();
    void stopGlint();
    void flyLid();
    void startRays();
    void showPrize();
};
