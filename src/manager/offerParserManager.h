#pragma once

#include "engine/core/Global.h"

// The native offer layer. Until it is built: never visible unless a test
// says so; hiding and raising are recorded.
class OfferParserManager {
public:
    bool isOfferVisible() const { return offerVisible; }
    void hideOffer();
    void setOfferToFront();
    // The starter-pack offer of a teaser action; counted until it is built.
    void showStartOffer() { ++startOfferShowings; }
    int startOfferShowings = 0;

    // The stand-in's state (tests set and read these).
    bool offerVisible = false;
    int hides = 0;
    int toFronts = 0;

    void init();
    void refreshView();
    // The logout: the player's offer layer goes.
    void reset();
    int inits = 0;
    int refreshes = 0;
    int resets = 0;
};

extern engine::Global<OfferParserManager> offerParserManager;
