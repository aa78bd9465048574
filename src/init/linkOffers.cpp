/*
 * Connects the offer managers to the offer views: loading the host, and opening, raising and
 * closing the payment page.
 */
#include "src/init/linkOffers.h"

#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/offerAlternativePurchaseLayer/offerAlternativePurchaseLayer.h"
#include "src/view/offersystem/offerMainLayer.h"

void linkOffers() {
    offerParserManager->loadHost = [] { offerMainLayer->init(); };
    realVuzidiManager->purchaseLayerToFront = [] {
        if (offerAlternativePurchaseLayer.exists()) offerAlternativePurchaseLayer->toFront();
    };
    realVuzidiManager->openPurchaseLayer = [](const std::string& url) { offerAlternativePurchaseLayer->openView(url); };
    realVuzidiManager->closePurchaseLayer = [] {
        // Without a page the test ends at exists() and answers false, so closing does not touch a
        // page that was not made.
        return offerAlternativePurchaseLayer.exists() && offerAlternativePurchaseLayer->closeByBack();
    };
}
