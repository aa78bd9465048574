/*
 * Fills the registry with one factory per screen under that screen class's own kName, so a screen
 * is constructed only when its factory runs.
 */
#include "src/view/settings/registerShellScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/appfaq/overlay.h"
#include "src/view/faq/overlay.h"
#include "src/view/feedback/overlay.h"
#include "src/view/language-selection/overlay.h"
#include "src/view/ratebox/overlay.h"
#include "src/view/settings/settings.h"

void registerShellScreens(OverlayRegistry& registry) {
    // Settings reopens itself through uiManager->showOverlay(kName) after a language change, so
    // this key has to stay its kName.
    registry.add(Settings::kName, [] { return std::make_shared<Settings>(); });
    registry.add(LanguageSelectionOverlay::kName, [] { return std::make_shared<LanguageSelectionOverlay>(); });
    registry.add(AppFaqOverlay::kName, [] { return std::make_shared<AppFaqOverlay>(); });
    registry.add(FaqWebViewOverlay::kName, [] { return std::make_shared<FaqWebViewOverlay>(); });
    registry.add(FeedbackOverlay::kName, [] { return std::make_shared<FeedbackOverlay>(); });
    registry.add(RateBox::kName, [] { return std::make_shared<RateBox>(); });
}
