/*
 * Opens scenes by path, keeps them for reuse and runs the switch from one to the next. gotoScene()
 * only stores a request, and a later one replaces it while it waits. step(), called from the
 * runtime's Scenes frame stage, starts the request once no change is running, then moves the views
 * along until finish() makes the new scene current. Factories and scene events run through the
 * runtime's guard. A runtime reset replaces the whole state, registry included.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/scene/DisplayMetrics.h"

namespace engine {
namespace {

enum class Effect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown, FromLeft, FromRight, FromTop, FromBottom };

// The empty name and "none" both mean no effect, while an unknown name gives nullopt, which lets
// start() warn before it switches without one.
std::optional<Effect> effectByName(const std::string& n) {
    static const std::pair<const char*, Effect> table[] = {
        {"", Effect::None},
        {"none", Effect::None},
        {"fade", Effect::Fade},
        {"crossFade", Effect::CrossFade},
        {"slideLeft", Effect::SlideLeft},
        {"slideRight", Effect::SlideRight},
        {"slideUp", Effect::SlideUp},
        {"slideDown", Effect::SlideDown},
        {"fromLeft", Effect::FromLeft},
        {"fromRight", Effect::FromRight},
        {"fromTop", Effect::FromTop},
        {"fromBottom", Effect::FromBottom},
    };
    for (auto& [name, effect] : table) {
        if (n == name) return effect;
    }
    return std::nullopt;
}

// One shared null value, so paramsOf() can return a reference when no params were given.
const nlohmann::json& nullJson() {
    static const nlohmann::json value;
    return value;
}

// Undoes whatever apply() did, as the effects touch position and alpha only. A position or alpha
// the scene gave its own view is reset as well.
void restLook(Group& view) {
    view.setPosition(0, 0);
    view.setAlpha(1);
}

}  // namespace

// --- Registry ---------------------------------------------------------------------

void SceneRegistry::add(const std::string& path, Factory factory) { factories_[path] = std::move(factory); }
bool SceneRegistry::contains(const std::string& path) const { return factories_.count(path) > 0; }
void SceneRegistry::clear() { factories_.clear(); }
std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, factory] : factories_) out.push_back(path);
    return out;
}

std::unique_ptr<Scene> SceneRegistry::make(const std::string& path) const {
    auto it = factories_.find(path);
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second();
}

std::shared_ptr<const nlohmann::json> sceneParams(const nlohmann::json& params) {
    return std::make_shared<const nlohmann::json>(params);
}

// --- Manager ------------------------------------------------------------------------

struct SceneManager::Impl {
    struct Request {
        std::string path;
        SceneOptions options;
    };
    // `from` is null when no scene is current. Times are in microseconds.
    struct Change {
        std::shared_ptr<Scene> from, to;
        Effect effect = Effect::None;
        std::int64_t startUs = 0, durationUs = 0;
        std::shared_ptr<const nlohmann::json> params;
    };

    SceneRegistry registry;
    std::map<std::string, std::shared_ptr<Scene>> scenes;
    // Still the old scene while an effect runs; finish() moves it on.
    std::shared_ptr<Scene> current;
    std::optional<Request> pending;
    std::optional<Change> running;
    std::set<std::string> removeAfterChange;

    const nlohmann::json& paramsOf(const Change& c) const { return c.params ? *c.params : nullJson(); }

    bool takesPart(const std::string& path) const {
        return running && ((running->from && running->from->name() == path) || running->to->name() == path);
    }

    void call(const char* what, const std::function<void()>& fn) { runtime().guard(what, fn); }

    std::shared_ptr<Scene> open(const std::string& path, const nlohmann::json& params) {
        // A scene already open is reused without another create(); the params reach it through
        // show() alone.
        if (auto it = scenes.find(path); it != scenes.end()) return it->second;
        std::unique_ptr<Scene> made;
        call("scene factory", [&] { made = registry.make(path); });
        if (!made) {
            log::warn(fmt::format("scene \"{}\" could not be made", path));
            return nullptr;
        }
        std::shared_ptr<Scene> scene = std::move(made);
        scene->name_ = path;
        // View and map entry are in place before create(), so the scene can fill its view and be
        // found by path.
        scene->view_ = Group::create(stage().sceneLayer().get());
        scene->view_->setName(path);
        scenes[path] = scene;
        call("scene create", [&] { scene->create(params); });
        return scene;
    }

    void start(Request request) {
        Effect effect = Effect::None;
        if (auto known = effectByName(request.options.effect)) {
            effect = *known;
        } else {
            log::once(log::Level::Warn, "scene-effect-" + request.options.effect,
                      fmt::format("unknown scene effect \"{}\", switching without one", request.options.effect));
        }
        const nlohmann::json& params = request.options.params ? *request.options.params : nullJson();
        auto to = open(request.path, params);
        if (!to) return;
        if (to == current) {
            log::debug(fmt::format("scene \"{}\" is already shown", request.path));
            return;
        }
        trace::emit("scene", {{"action", "show"},
                              {"name", request.path},
                              {"from", current ? current->name() : std::string()},
                              {"effect", request.options.effect}});
        // The clock starts after open(), so time spent in create() does not shorten the effect. A
        // timeMs of 500 becomes 500000 microseconds; a negative one counts as 0 and switches at
        // once.
        Change change{current, to, effect, runtime().nowUs(), std::max<std::int64_t>(0, request.options.timeMs) * 1000,
                      request.options.params};
        to->view_->toFront();
        to->view_->setVisible(true);
        restLook(*to->view_);
        // Set before the hooks below, so a removeScene() they make for either scene is put off
        // instead of pulling it out of the change.
        running = change;
        if (change.from) call("scene hide", [&] { change.from->hide(ScenePhase::Will); });
        call("scene show", [&] { to->show(ScenePhase::Will, paramsOf(change)); });
        if (effect == Effect::None || change.durationUs == 0) {
            finish();
        } else {
            // Puts the views at the effect's start now, so the new one is not drawn at rest first.
            apply(0);
        }
    }

    // Places both views `p` (0..1) of the way through the effect.
    void apply(double p) {
        Change& c = *running;
        Group* from = c.from ? c.from->view_.get() : nullptr;
        Group& to = *c.to->view_;
        const DisplayMetrics& m = displayMetrics();
        double w = m.contentWidth, h = m.contentHeight;
        switch (c.effect) {
            case Effect::None: break;
            // Out, then in: at p 0.25 the old view has alpha 0.5 and the new one 0; at p 0.75 they
            // have 0 and 0.5.
            case Effect::Fade:
                if (from) from->setAlpha(p < 0.5 ? 1 - 2 * p : 0);
                to.setAlpha(p < 0.5 ? 0 : 2 * p - 1);
                break;
            case Effect::CrossFade:
                if (from) from->setAlpha(1 - p);
                to.setAlpha(p);
                break;
            // The views stay one width apart, edge to edge: with a width of 400 and p 0.25 the old
            // one is at -100 and the new one at 300.
            case Effect::SlideLeft:
                if (from) from->setX(-w * p);
                to.setX(w * (1 - p));
                break;
            case Effect::SlideRight:
                if (from) from->setX(w * p);
                to.setX(-w * (1 - p));
                break;
            case Effect::SlideUp:
                if (from) from->setY(-h * p);
                to.setY(h * (1 - p));
                break;
            case Effect::SlideDown:
                if (from) from->setY(h * p);
                to.setY(-h * (1 - p));
                break;
            // From here on the old view stays put and the new one moves in over it, start() having
            // brought it to the front.
            case Effect::FromLeft: to.setX(-w * (1 - p)); break;
            case Effect::FromRight: to.setX(w * (1 - p)); break;
            case Effect::FromTop: to.setY(-h * (1 - p)); break;
            case Effect::FromBottom: to.setY(h * (1 - p)); break;
        }
    }

    void finish() {
        Change c = std::move(*running);
        restLook(*c.to->view_);
        if (c.from) {
            restLook(*c.from->view_);
            c.from->view_->setVisible(false);
            call("scene hide", [&] { c.from->hide(ScenePhase::Did); });
        }
        current = c.to;
        // Cleared before the last hook, so show() with Did already sees the new scene as current
        // and no change running.
        running.reset();
        call("scene show", [&] { c.to->show(ScenePhase::Did, paramsOf(c)); });
        auto doomed = std::move(removeAfterChange);
        removeAfterChange.clear();
        for (auto& path : doomed) remove(path);
    }

    void remove(const std::string& path) {
        auto it = scenes.find(path);
        if (it == scenes.end()) return;
        // The running change still moves this scene's view, so the path is kept for finish() to
        // remove.
        if (takesPart(path)) {
            removeAfterChange.insert(path);
            return;
        }
        // This copy keeps the scene alive after the erase. destroy() runs when the manager no
        // longer lists the scene but its view is still in place.
        auto scene = it->second;
        scenes.erase(it);
        if (current == scene) current.reset();
        trace::emit("scene", {{"action", "remove"}, {"name", path}});
        call("scene destroy", [&] { scene->destroy(); });
        scene->view_->removeSelf();
    }

    void step() {
        if (running) {
            // 125 ms into a 500 ms effect gives 0.25. The return below leaves a waiting request
            // for a later step, even when this one finishes the change.
            double p = running->durationUs > 0
                           ? static_cast<double>(runtime().nowUs() - running->startUs) / static_cast<double>(running->durationUs)
                           : 1;
            if (p >= 1) {
                finish();
            } else {
                apply(p);
            }
            return;
        }
        if (pending) {
            // Emptied before start(), so a gotoScene() made by a hook in there is kept as a new
            // request.
            Request request = std::move(*pending);
            pending.reset();
            start(std::move(request));
        }
    }
};

SceneManager::SceneManager() : impl_(std::make_unique<Impl>()) {}
SceneManager::~SceneManager() = default;

void SceneManager::gotoScene(const std::string& path, SceneOptions options) {
    // A scene that is already open can be shown even if its factory is gone.
    if (!impl_->registry.contains(path) && !impl_->scenes.count(path)) {
        log::warn(fmt::format("no scene is registered under \"{}\"; nothing opened", path));
        return;
    }
    impl_->pending = Impl::Request{path, std::move(options)};
}

void SceneManager::removeScene(const std::string& path) { impl_->remove(path); }
Scene* SceneManager::currentScene() const { return impl_->current.get(); }
std::string SceneManager::currentSceneName() const { return impl_->current ? impl_->current->name() : std::string(); }

Scene* SceneManager::findScene(const std::string& path) const {
    auto it = impl_->scenes.find(path);
    return it == impl_->scenes.end() ? nullptr : it->second.get();
}

bool SceneManager::isChanging() const { return impl_->running.has_value() || impl_->pending.has_value(); }

void SceneManager::step() { impl_->step(); }

// Scenes are dropped without hide() or destroy() calls.
void SceneManager::reset() {
    // The registry goes too: a test's factories capture the test's state.
    impl_ = std::make_unique<Impl>();
}

SceneRegistry& SceneManager::registry() { return impl_->registry; }

SceneManager& scenes() {
    static SceneManager manager;
    static bool installed = false;
    // The first call alone adds the frame stage and the reset hook; a reset replaces the manager's
    // state, not this object.
    if (!installed) {
        installed = true;
        runtime().addFrameStage(FrameStage::Scenes, [](const FrameEvent&) { scenes().step(); });
        runtime().addResetHook([] { scenes().reset(); });
    }
    return manager;
}

}  // namespace engine
