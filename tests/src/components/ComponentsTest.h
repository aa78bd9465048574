/*
 * Shared support for tests that look at overlays and drawn texts: recording overlays are
 * registered under six module paths, and a display subtree can be read back as a list of strings.
 * SetUp runs the base fixture first, then gives uiManager a factory for the six paths. A test
 * triggers a showing, fetches the overlay with param() by the same path, and reads what init()
 * left in its public fields.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/manager/uimanager/Overlay.h"
#include "tests/src/manager/FrameTest.h"

// An overlay that notes the record of each showing and its callbacks.
class ParamOverlay : public Overlay {
public:
    void init(const OverlayParams& params) override {
        data = params.data();
        // A showing without this callback keeps the one from an earlier showing, whereas data is
        // replaced every time.
        if (auto* cb = params.get<std::function<void()>>("closeCallback")) closeCallback = *cb;
        ++showings;
    }
    void destroy() override {}

    nlohmann::json data;
    std::function<void()> closeCallback;
    int showings = 0;
};

// The screen frame's fixture with the special screens registered as
// ParamOverlays under their module paths.
class ComponentsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        for (const char* path : {"src.view.levelup.overlay", "src.view.levelup.overlayNUJ",
                                 "src.view.levelup.overlayMaxLevel", "src.view.jackpot-v2.win-overlay",
                                 "src.view.realprizewon.overlay", "src.view.magiccards.overlay"}) {
            std::string name = path;
            uiManager->overlays().add(name, [] { return std::make_shared<ParamOverlay>(); });
        }
    }
    static std::shared_ptr<ParamOverlay> param(const std::string& path) {
        // Gives null when the path holds another type of overlay, so check the result before use.
        return std::dynamic_pointer_cast<ParamOverlay>(uiManager->overlays().get(path));
    }
    // Every text in the subtree, in drawing order.
    static std::vector<std::string> texts(const std::shared_ptr<engine::DisplayObject>& root) {
        std::vector<std::string> out;
        collect(root.get(), out);
        return out;
    }

private:
    static void collect(const engine::DisplayObject* object, std::vector<std::string>& out) {
        if (!object) return;
        if (auto* text = dynamic_cast<const engine::Text*>(object)) out.push_back(text->text());
        if (auto* group = dynamic_cast<const engine::Group*>(object)) {
            for (const auto& child : group->children()) collect(child.get(), out);
        }
    }
};
