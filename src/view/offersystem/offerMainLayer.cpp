/*
 * Turns the action strings sent by offerParserManager into building, raising and destroying one
 * offer layout. init registers a listener that goes back through the global offerMainLayer to
 * executer, which picks the steps for the action. createOffer reads the offer data, builds the
 * layout and centres its view in the group. removeOfferLayer drops the layout but leaves the group
 * in place for the next offer.
 */
#include "src/view/offersystem/offerMainLayer.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/layoutManager.h"
#include "src/manager/offerParserManager.h"
#include "src/view/offersystem/offerLayer/defaultLayout.h"
#include "src/view/offersystem/offerLayer/xmas2018Layout.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Log.h"

engine::Global<OfferMainLayer> offerMainLayer;

namespace {

using LayoutFactory = std::shared_ptr<BaseLayout> (*)(const nlohmann::json& data);

std::shared_ptr<BaseLayout> makeDefault(const nlohmann::json& data) { return DefaultLayout::create(data); }
std::shared_ptr<BaseLayout> makeXmas2018(const nlohmann::json& data) { return OfferXmas2018Layer::create(data); }

// The layouts the app has, by the name the offer data gives. Server data
// picks from this list only; it never names code.
const std::map<std::string, LayoutFactory>& layouts() {
    // Built on first use and then kept, so a lookup does not depend on the order in which globals
    // in other source files are constructed.
    static const std::map<std::string, LayoutFactory> table = {
        {OfferParserManager::LAYER_DEFAULT, &makeDefault},
        {OfferXmas2018Layer::kName, &makeXmas2018},
    };
    return table;
}

}  // namespace

OfferMainLayer::OfferMainLayer() = default;

OfferMainLayer::~OfferMainLayer() {
    if (layout_) layout_->destroy();
}

const std::shared_ptr<engine::Group>& OfferMainLayer::group() {
    // The group is made again once it reports itself removed, so callers fetch it here rather than
    // keep the pointer.
    if (!group_ || group_->isRemoved()) {
        group_ = kit::_newGrp(engine::stage().topLayer());
        group_->setName("offerMainLayer");
    }
    return group_;
}

void OfferMainLayer::init() {
    offerParserManager->addListener(kListenerId, [](const std::string& action) { offerMainLayer->executer(action); });
}

void OfferMainLayer::executer(const std::string& action) {
    if (action == OfferParserManager::ACTION_TOFRONT) {
        setToFront();
    } else if (action == OfferParserManager::ACTION_SHOW_OFFER) {
        // With a layout already up this changes nothing, so a repeated show action just raises the
        // present one.
        createOffer();
        setToFront();
    } else if (action == OfferParserManager::ACTION_HIDE_OFFER) {
        removeOfferLayer();
    }
}

void OfferMainLayer::createOffer() {
    if (layout_) return;
    const auto& data = offerParserManager->getOfferData();
    const std::string name = engine::json::getString(data, "layout", OfferParserManager::LAYER_DEFAULT, "native offer");
    if (name != OfferParserManager::LAYER_DEFAULT) {
        auto found = layouts().find(name);
        if (found != layouts().end()) {
            // A factory that yields null leaves layout_ empty, and the default below takes over.
            kit::logPCallv2_("ERROR: native offer layout " + name, [&] { layout_ = found->second(data); });
        } else {
            engine::log::warn("native offer: no layout \"" + name + "\", the default is shown");
        }
    }
    if (!layout_) layout_ = makeDefault(data);
    if (!layout_ || !layout_->view) return;
    layout_->view->setPosition(layoutManager->getWidth() / 2, layoutManager->getHeight() / 2);
    group()->insert(layout_->view);
}

void OfferMainLayer::setToFront() { group()->toFront(); }

void OfferMainLayer::removeOfferLayer() {
    // layout_ is emptied before destroy runs, so code reached from destroy sees no layout and a
    // nested call here does nothing.
    auto layout = std::move(layout_);
    layout_.reset();
    if (layout) layout->destroy();
}
