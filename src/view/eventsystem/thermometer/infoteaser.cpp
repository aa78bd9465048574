#include "src/view/eventsystem/thermometer/infoteaser.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"

ThermometerInfoTeaser::ThermometerInfoTeaser() : LegacyInfoTeaser(LegacyInfoTeaser::kGeneric) {}

void ThermometerInfoTeaser::go() {
    if (isDestroyed()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The pack's loader replaces this layer meanwhile: the callback is kept
    // here and runs whatever became of the layer.
    uiManager->initFeature(
        ThermometerEventManager::kPack, kit::S_("thermometerevent.term_title"),
        [weak, done = callBack()](bool ok, const nlohmann::json&, int) {
            if (ok) eventManager->reInitEventData();
            if (auto self = std::static_pointer_cast<ThermometerInfoTeaser>(weak.lock())) return self->finish(done);
            if (done) done();
        },
        "");
}
