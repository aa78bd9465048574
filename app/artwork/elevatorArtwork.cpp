#include "app/artwork/elevatorArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"
#include "engine/display/Group.h"

namespace artwork {

namespace {

const engine::Color kNight = rgb(36, 28, 70);
const engine::Color kDusk = rgb(120, 60, 140);

// A plate with the word in its upper third: the teaser writes its reward
// and button over the lower half.
Paint wordedHigh(Paint base, std::string text) {
    return [base = std::move(base), text = std::move(text)](engine::Group& g, double w, double h) {
        base(g, w, h);
        letter(g, text, w / 2, h * 0.3, h * 0.08, kGold);
    };
}

}  // namespace

bool drawElevatorContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "elevator-action-after",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedHigh(gradientPlate(kDusk, kNight, kGold, 0.1), en ? "Reward" : "Gewinn")}});
    }
    return ok;
}

}  // namespace artwork
