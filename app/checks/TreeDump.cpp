#include "app/checks/TreeDump.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/checks/LayoutCheck.h"
#include "app/checks/MaskBox.h"
#include "app/checks/PictureLooks.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/platform/native/TextInput.h"
#include "engine/render/Snapshot.h"
#include "engine/display/Shapes.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "utils/kit/NumberKit.h"

const char* displayTypeName(const engine::DisplayObject& object) {
    using engine::DisplayKind;
    switch (object.kind()) {
        case DisplayKind::Group: return "group";
        case DisplayKind::Snapshot: return "snapshot";
        case DisplayKind::Emitter: return "emitter";
        case DisplayKind::Container: return "container";
        case DisplayKind::Rect: return "rect";
        case DisplayKind::RoundedRect: return "roundedRect";
        case DisplayKind::Circle: return "circle";
        case DisplayKind::Ellipse: return "ellipse";
        case DisplayKind::Line: return "line";
        case DisplayKind::Polygon: return "polygon";
        case DisplayKind::Image: return "image";
        case DisplayKind::Sprite: return "sprite";
        case DisplayKind::Text: return "text";
    }
    return "object";
}

namespace {

nlohmann::json boxJson(const engine::Bounds& box) { return {box.xMin, box.yMin, box.xMax, box.yMax}; }

// The part of the content area the device shows, letterbox margins included.
engine::Bounds visibleArea() {
    const auto& m = engine::displayMetrics();
    return {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
            m.screenOriginY + m.actualContentHeight};
}

// The content y of the soft keyboard's top edge while it is up.
std::optional<double> keyboardTop(const engine::Bounds& screen) {
    const int px = engine::platform::textInput().keyboardHeight();
    const double scaleY = engine::displayMetrics().contentScaleY;
    if (px <= 0 || scaleY <= 0) return std::nullopt;
    return std::max(screen.yMin, screen.yMax - px / scaleY);
}

bool opaquePaint(const engine::Paint& paint) {
    if (const auto* c = std::get_if<engine::Color>(&paint)) return c->a >= 1;
    if (const auto* g = std::get_if<engine::LinearGradient>(&paint)) return g->color1.a >= 1 && g->color2.a >= 1;
    return false;
}

// What a player can touch and what covers it: taps, opaque paint and flat
// stand-in pictures, for the layout check.
void addTouchAndCover(const engine::DisplayObject& object, nlohmann::json& j) {
    if (object.hasTouchListeners() || object.hasTapListeners() || object.hasLongPressListeners()) j["touch"] = true;
    if (object.isHitTestable()) j["hitTestable"] = true;
    if (dynamic_cast<const engine::widgets::ScrollView*>(&object)) {
        j["touch"] = true;
        j["scroll"] = true;
    }
    switch (object.kind()) {
        case engine::DisplayKind::Rect:
        case engine::DisplayKind::RoundedRect:
            j["opaque"] = opaquePaint(static_cast<const engine::Shape&>(object).fill());
            break;
        case engine::DisplayKind::Image:
        case engine::DisplayKind::Sprite: {
            const auto look = pictureLook(object);
            j["opaque"] = look.opaque;
            if (look.flat) j["placeholder"] = true;
            break;
        }
        default: break;
    }
}

// A snapshot's group lies outside the tree, its origin at the centre of the
// snapshot's box: its boxes are moved to where the snapshot shows them.
void placeInSnapshot(nlohmann::json& j, const engine::Matrix& toScreen) {
    for (const char* key : {"bounds", "mask"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array() || it->size() != 4) continue;
        const engine::Bounds box{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                                 (*it)[3].get<double>()};
        *it = boxJson(toScreen.apply(box));
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array())
        for (auto& child : *it) placeInSnapshot(child, toScreen);
    if (auto it = j.find("group"); it != j.end() && it->is_object()) placeInSnapshot(*it, toScreen);
}

nlohmann::json objectJson(const engine::DisplayObject& object) {
    nlohmann::json j;
    j["type"] = displayTypeName(object);
    j["name"] = object.name();
    if (object.kind() == engine::DisplayKind::Text) {
        const auto& text = static_cast<const engine::Text&>(object);
        j["text"] = text.text();
        // A text drawn cut short tells what it stands for.
        if (text.wholeText() != text.text()) j["whole"] = text.wholeText();
        // The numbers below zero in it that the number formatter made, for the
        // check of shown values.
        if (auto made = kit::Utils::formattedNegativesIn(text.text()); !made.empty()) j["formatted"] = made;
    }
    j["x"] = object.x();
    j["y"] = object.y();
    j["width"] = object.width();
    j["height"] = object.height();
    // The registered kind this object is the view of ("teaser src.view...").
    if (const auto tags = engine::screenkinds::tagsOf(object); !tags.empty()) {
        auto kinds = nlohmann::json::array();
        for (const auto& t : tags) kinds.push_back(t.kind + " " + t.name);
        j["kinds"] = std::move(kinds);
    }
    j["visible"] = object.isVisible();
    j["alpha"] = object.alpha();
    addTouchAndCover(object, j);
    // Where it lies in content units, and the box its mask lets through, so a dump alone tells
    // overlaps and objects off the screen.
    if (const auto box = object.contentBounds(); !box.isEmpty()) j["bounds"] = boxJson(box);
    if (const auto* m = engine::mask(object))
        j["mask"] = boxJson(object.worldTransform().apply(maskBox(*m)));
    if (&object == engine::stage().root().get()) {
        const auto screen = visibleArea();
        j["screen"] = boxJson(screen);
        if (const auto top = keyboardTop(screen)) j["keyboard"] = boxJson({screen.xMin, *top, screen.xMax, screen.yMax});
    }
    auto children = nlohmann::json::array();
    if (engine::isGroupKind(object.kind()))
        for (const auto& child : static_cast<const engine::Group&>(object).children())
            children.push_back(objectJson(*child));
    if (object.kind() == engine::DisplayKind::Snapshot) {
        auto group = objectJson(*static_cast<const engine::Snapshot&>(object).group());
        const auto box = object.localBounds();
        placeInSnapshot(group, object.worldTransform() *
                                   engine::Matrix::translation((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2));
        j["group"] = std::move(group);
    }
    j["children"] = std::move(children);
    return j;
}

}  // namespace

nlohmann::json displayTreeJson(const engine::DisplayObject& object) {
    auto j = objectJson(object);
    markTopmostBlocker(j);
    return j;
}
