#include "src/view/profile/otherProfile.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kContext = "otherprofile";
// A small card: it holds the title and the name only.
constexpr double kWidth = 300, kHeight = 110;
}  // namespace

void OtherProfileOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    enableBackgroundTapClose();
    const auto& data = params.data();
    // The ring of a ranking row passes only the player's id: the player's
    // name is the one that ranking showed. Without it the card says so
    // rather than showing a bare id.
    std::string name = engine::json::getString(data, "name", "", kContext);
    if (name.empty()) name = ranking::rememberedName(ranking::idText(engine::json::field(data, "userId")));
    if (name.empty()) name = kit::S_("leaderboard.unknown_playername");
    content()->setName("profile.other");
    auto frame = engine::RoundedRect::create(content().get(), 0, 0, kWidth, kHeight, 14);
    frame->setFillColor(0.16, 0.06, 0.3);
    frame->setStrokeColor(0.95, 0.75, 0.2);
    frame->setStrokeWidth(3);
    kit::Utils::stopPropagation(*frame);
    kit::Utils::createTextOption(content().get(), {.text = kit::Utils::toUpper(kit::S_("profile.label_profile")),
                                                   .size = 16, .font = uiManager->getBoldFont(), .y = -22});
    auto nameText = kit::Utils::createTextOption(content().get(), {.text = name, .size = 18, .y = 16,
                                                                   .maxWidth = kWidth - 40});
    nameText->group()->setName("profile.other.name");
    auto closeButton = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    closeButton.view->setName("profile.other.close");
    closeButton.view->setPosition(kWidth / 2 - 10, -kHeight / 2 + 10);
}
