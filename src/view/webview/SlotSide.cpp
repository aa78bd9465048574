/*
 * Keeps one shared list of display objects marked for a screen edge and turns their drawn boxes
 * into the room they take from that edge. Marks are added by keepClear; measure sweeps out the
 * dead ones, gets each remaining box from shownBox and keeps the deepest reach per edge. The box
 * is found by walking from the part up to the stage root and cutting it by what each ancestor lets
 * show.
 */
#include "src/view/webview/SlotSide.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/DisplayExtras.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/render/TreePainter.h"

namespace slotside {
namespace {

struct Mark {
    std::weak_ptr<engine::DisplayObject> part;
    Edge edge;
};

std::vector<Mark>& marks() {
    static std::vector<Mark> list;
    return list;
}

// What a mask or a clipping container lets show of `object`, in its own
// units; nothing when it shows all.
std::optional<engine::Bounds> clipOf(const engine::DisplayObject& object) {
    std::optional<engine::Bounds> clip;
    if (object.kind() == engine::DisplayKind::Container) clip = object.localBounds();
    const engine::DisplayExtras* ex = object.extras();
    if (ex && ex->mask) {
        const engine::Mask& m = *ex->mask;
        // The mask is centred on its own origin before it is placed: one of 100 by 40 at x 10, y
        // 0, unscaled and unrotated, shows x -40 to 60 and y -20 to 20.
        const auto place = engine::Matrix::compose(m.x, m.y, m.rotation, m.scaleX, m.scaleY) *
                           engine::Matrix::translation(-m.naturalWidth / 2, -m.naturalHeight / 2);
        const engine::Bounds shown = place.apply(engine::Bounds{0, 0, m.naturalWidth, m.naturalHeight});
        clip = clip ? clip->intersection(shown) : shown;
    }
    return clip;
}

}  // namespace

void keepClear(const std::shared_ptr<engine::DisplayObject>& part, Edge edge) {
    if (!part) return;
    auto& list = marks();
    // Marking a part again replaces its old edge, so a part has at most one mark.
    std::erase_if(list, [&](const Mark& m) { return m.part.expired() || m.part.lock() == part; });
    list.push_back({part, edge});
}

engine::Bounds shownBox(const engine::DisplayObject& part) {
    if (part.isRemoved()) return engine::Bounds::empty();
    engine::Bounds box = part.worldTransform().apply(engine::paint::localDrawnBounds(part));
    const engine::DisplayObject* at = &part;
    for (const engine::DisplayObject* up = part.parent(); up; up = up->parent()) {
        // The negated test also treats a NaN alpha as hidden.
        if (!up->isVisible() || !(up->alpha() > 0)) return engine::Bounds::empty();
        // The clip is in the ancestor's own units, so it goes through that ancestor's transform
        // before it meets the box.
        if (const auto clip = clipOf(*up)) box = box.intersection(up->worldTransform().apply(*clip));
        at = up;
    }
    // Only what hangs in the stage's tree is drawn.
    if (at != engine::stage().root().get() || box.isEmpty()) return engine::Bounds::empty();
    return box;
}

slotroom::Taken measure(const slotroom::Box& screen, double topBand) {
    slotroom::Taken taken;
    const double middle = (screen.left + screen.right) / 2;
    const engine::Bounds visible{screen.left, screen.top, screen.right, screen.bottom};
    auto& list = marks();
    // This sweep must come first: the loop below dereferences each part without a null test.
    std::erase_if(list, [](const Mark& m) {
        const auto part = m.part.lock();
        return !part || part->isRemoved();
    });
    for (const auto& mark : list) {
        const auto part = mark.part.lock();
        const engine::Bounds box = shownBox(*part).intersection(visible);
        if (box.isEmpty()) continue;
        switch (mark.edge) {
            case Edge::Left:
                // On a screen from 0 to 1000, a part drawn from 0 to 120 takes 120; one starting
                // at 500 or beyond takes nothing.
                if (box.xMin < middle) taken.left = std::max(taken.left, box.xMax - screen.left);
                break;
            case Edge::Right:
                if (box.xMax > middle) taken.right = std::max(taken.right, screen.right - box.xMin);
                break;
            case Edge::Top:
                if (box.yMin < topBand) taken.top = std::max(taken.top, box.yMax - screen.top);
                break;
        }
    }
    return taken;
}

}  // namespace slotside
