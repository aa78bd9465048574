/*
 * Loads the in-game bg.png through the base class's loader.
 */
#include "src/view/events-v2/default/GameViewTeaserClass.h"

void GameViewTeaserDefault::loadAssets() { GameViewBaseClass::loadAssets(ingamePath("bg.png"), nullptr); }
