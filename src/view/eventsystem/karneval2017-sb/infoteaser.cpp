/*
 * Adds a confetti burst and, for carnival, four balloons to the scrapbook intro by overriding the
 * base layer's hooks. The balloons are built tiny in buildInFront, grown to full size by atScene
 * and set swinging by startScene, after which each finished phase starts the next from its
 * completion callback. The balloon vector links these steps: it is indexed by balloon number, and
 * once destroyScene has emptied it the swinging ends.
 */
#include "src/view/eventsystem/karneval2017-sb/infoteaser.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/eventsystem/oktoberfest2017-sb/infoteaser.h"
#include "src/view/ui/confetticannon.h"
#include "utils/kit/Globals.h"

namespace {

// Balloons 1 to 4: picture, place, start tilt and growth delay after 500 ms.
struct BalloonRow {
    const char* image;
    double x, y, tilt;
    std::int64_t growDelayMs;
};
constexpr BalloonRow kBalloons[] = {{"balloon1_left", -100, -60, -35, 300},
                                    {"balloon2_left", -94, -74, -15, 450},
                                    {"balloon2_left", 104, -74, 15, 200},
                                    {"balloon1_left", 110, -60, 35, 400}};
// Laid out so that balloon 2 stands behind 1 and 3 behind 4.
constexpr int kLayering[] = {1, 0, 2, 3};

struct Turn {
    double tilt;
    std::int64_t timeMs;
    bool eased;  // inOutSine, else even
};
// The first index is the phase, the second the balloon. Balloon 1 goes from its start tilt of -35
// to -30 in phase 0, to -40 in phase 1, and so on between the two. Its 1500 ms set the beat:
// balloon 4 is done after 1200 ms and rests for 300, while balloon 3 with 1700 ms is still turning
// when phase 1 begins.
constexpr Turn kPhases[2][4] = {
    {{-30, 1500, false}, {-20, 1500, true}, {20, 1700, true}, {30, 1200, false}},
    {{-40, 1500, true}, {-10, 1500, false}, {10, 1500, false}, {40, 1500, true}},
};

ScrapbookIntroLayer::Member carnival() {
    return {.slug = "karneval2017-sb",
            .folder = "karneval2017Teaser",
            .band = "9133a2",
            .inner = "402961",
            .outer = "130b1c",
            .base = "aaaaaa",
            .button = "00FF00",
            .openSound = "carnival_intro",
            .closeSounds = {{"carnival_drum_hit", 0}, {"carnival_tada", 400}},
            .cardsBelow = 20,
            .headlineBelow = 20};
}

}  // namespace

ConfettiIntroLayer::ConfettiIntroLayer(Member member, std::vector<std::string> colours)
    : ScrapbookIntroLayer(std::move(member)), colours_(std::move(colours)) {}

// Defined here because the header only forward-declares ConfettiCannon, and unique_ptr needs the
// complete type to delete it.
ConfettiIntroLayer::~ConfettiIntroLayer() = default;

void ConfettiIntroLayer::atDecoration() {
    cannon_ = std::make_unique<ConfettiCannon>();
    const auto& view = cannon_->getView();
    view->setName("intro.confetti");
    root()->insert(view);
    view->setPosition(0, kit::_screenHeight() / 4);
    cannon_->fire(50, 270, 140, colours_);
}

void ConfettiIntroLayer::destroyScene() {
    // Its view goes with the root; its motions stop with it.
    cannon_.reset();
}

CarnivalIntroLayer::CarnivalIntroLayer() : ConfettiIntroLayer(carnival(), {}) {}

void CarnivalIntroLayer::buildInFront(engine::Group& top) {
    // Sized before the loop, since the slots are filled in layering order: slot 1 first, then 0, 2
    // and 3.
    balloons_.assign(4, nullptr);
    for (int index : kLayering) {
        const auto& row = kBalloons[index];
        auto balloon = image(top, row.image);
        balloon->setName("intro.balloon");
        // The anchor sits near the balloon's lower end, so both the growth and the swinging start
        // from there.
        balloon->setAnchor(0.5, 0.9);
        balloon->setPosition(row.x, row.y);
        balloon->setRotation(row.tilt);
        balloon->setScale(0.01, 0.01);
        balloons_[static_cast<std::size_t>(index)] = balloon;
    }
}

void CarnivalIntroLayer::startScene() { swing(0); }

void CarnivalIntroLayer::atScene() {
    for (std::size_t i = 0; i < balloons_.size(); ++i) {
        tweenGroup()->to(balloons_[i], {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = kBalloons[i].growDelayMs,
                                    .easing = engine::easing::outExpo});
    }
}

void CarnivalIntroLayer::swing(int phase) {
    // Ends the chain: a completion callback that comes after closing or after destroyScene starts
    // no further turn.
    if (!isOpen() || balloons_.empty()) return;
    phase_ = phase;
    // Weak, so that a running tween does not keep the layer alive.
    std::weak_ptr<Overlay> weak = weak_from_this();
    for (std::size_t i = 0; i < balloons_.size(); ++i) {
        const Turn& turn = kPhases[phase][i];
        engine::transition::Params params{.rotation = turn.tilt, .timeMs = turn.timeMs,
                                          .easing = turn.eased ? engine::easing::inOutSine : engine::easing::linear};
        // Balloon 1 leads: the next phase starts when its turn ends.
        if (i == 0) {
            params.onComplete = [weak, phase](engine::DisplayObject&) {
                if (auto self = std::static_pointer_cast<CarnivalIntroLayer>(weak.lock())) self->swing(1 - phase);
            };
        }
        tweenGroup()->to(balloons_[i], params);
    }
}

void CarnivalIntroLayer::destroyScene() {
    balloons_.clear();
    phase_ = 0;
    // The base call releases the cannon, so it must stay.
    ConfettiIntroLayer::destroyScene();
}

void registerConfettiIntroLayers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    registerScrapbookIntroLayer(overlays, teasers, "karneval2017-sb", [] { return std::make_shared<CarnivalIntroLayer>(); });
    registerScrapbookIntroLayer(overlays, teasers, "oktoberfest2017-sb",
                                [] { return std::make_shared<OktoberfestIntroLayer>(); });
}
