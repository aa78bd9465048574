/*
 * Records alerts, hands them to a replaceable backend and routes the answer back to the listener.
 * show() stores the record and the listener before the backend sees the alert; answer() or
 * cancel() later closes the record and then runs the listener once. Both backends here keep only
 * the alert's handle, since records are erased as newer ones arrive. A runtime reset drops records
 * and listeners and restores the headless backend.
 */
#include "engine/platform/alerts/Alerts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine::platform {
namespace {

// Leaves alerts open unless the app was told which button to press.
class HeadlessAlerts : public AlertBackend {
public:
    void present(const AlertRecord& alert) override {
        auto index = alerts().headlessAnswer();
        if (!index) return;
        // The answer may run after `alert` is gone, so the lambda captures copies of the id and
        // the button.
        Handle id = alert.id;
        int button = *index;
        deliver(Timing::now(), alive_, "headless alert", [id, button] { alerts().answer(id, button); });
    }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

Alerts::Alerts() {
    reset();
    runtime().addResetHook([this] { reset(); });
}

Handle Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                    AlertListener listener) {
    AlertRecord record{nextHandle(), title, message, std::move(buttons)};
    trace::emit("alert", {{"phase", "shown"}, {"title", title}, {"buttons", record.buttons}});
    shown_.push_back(record);
    // Open alerts stay; of the answered ones only the newest are kept.
    if (shown_.size() > kKeptRecords) {
        // The new record is open, so it is never the one erased; if all are open, nothing goes and
        // the list grows past the limit.
        auto oldestClosed = std::find_if(shown_.begin(), shown_.end(), [](const AlertRecord& r) { return !r.open; });
        if (oldestClosed != shown_.end()) shown_.erase(oldestClosed);
    }
    // Stored before present(), so an answer given during that call already finds its listener.
    listeners_.emplace_back(record.id, std::move(listener));
    // A copy of the backend: presenting may replace it.
    auto backend = backend_;
    backend->present(record);
    return record.id;
}

AlertRecord* Alerts::find(Handle alert) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const AlertRecord& r) { return r.id == alert; });
    return it == shown_.end() ? nullptr : &*it;
}

// Removes the listener before handing it over, so it runs at most once and may itself show alerts,
// which changes listeners_.
AlertListener Alerts::takeListener(Handle alert) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& p) { return p.first == alert; });
    if (it == listeners_.end()) return {};
    AlertListener listener = std::move(it->second);
    listeners_.erase(it);
    return listener;
}

bool Alerts::answer(Handle alert, int index) {
    AlertRecord* record = find(alert);
    if (!record || !record->open) return false;
    int count = static_cast<int>(record->buttons.size());
    // With two buttons, 5 becomes 2 and 0 becomes 1. With none, the range is 1 to 1, so the answer
    // is 1 and the label empty.
    int chosen = std::clamp(index, 1, std::max(1, count));
    record->open = false;
    record->answer = chosen;
    std::string label = chosen <= count ? record->buttons[static_cast<std::size_t>(chosen - 1)] : std::string();
    trace::emit("alert", {{"phase", "answered"}, {"title", record->title}, {"answer", chosen}, {"button", label}});
    // Comes last: the listener may show another alert, which can move the records and leave
    // `record` dangling.
    if (auto listener = takeListener(alert)) listener(AlertEvent{"clicked", chosen});
    return true;
}

bool Alerts::cancel(Handle alert) {
    AlertRecord* record = find(alert);
    if (!record || !record->open) return false;
    record->open = false;
    trace::emit("alert", {{"phase", "cancelled"}, {"title", record->title}});
    auto backend = backend_;
    backend->dismiss(alert);
    if (auto listener = takeListener(alert)) listener(AlertEvent{"cancelled", 0});
    return true;
}

std::vector<AlertRecord> Alerts::openAlerts() const {
    std::vector<AlertRecord> open;
    std::copy_if(shown_.begin(), shown_.end(), std::back_inserter(open), [](const AlertRecord& r) { return r.open; });
    return open;
}

void Alerts::setBackend(std::shared_ptr<AlertBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_shared<HeadlessAlerts>();
}

void Alerts::reset() {
    setBackend(nullptr);
    shown_.clear();
    // Pending listeners are dropped without a call.
    listeners_.clear();
    headlessAnswer_.reset();
}

Alerts& alerts() {
    static Alerts instance;
    return instance;
}

std::shared_ptr<ScriptedAlerts> ScriptedAlerts::install() {
    auto scripted = std::make_shared<ScriptedAlerts>();
    alerts().setBackend(scripted);
    return scripted;
}

void ScriptedAlerts::answerNext(int button, Timing timing) { script_.emplace_back(std::make_pair(button, timing)); }

// An empty entry uses up one turn: after answerNext(1), leaveNextOpen(), answerNext(2), the second
// alert stays open and the third gets button 2.
void ScriptedAlerts::leaveNextOpen() { script_.emplace_back(std::nullopt); }

void ScriptedAlerts::present(const AlertRecord& alert) {
    if (script_.empty()) return;
    auto next = script_.front();
    script_.erase(script_.begin());
    if (!next) return;
    Handle id = alert.id;
    int button = next->first;
    deliver(next->second, alive_, "scripted alert", [id, button] { alerts().answer(id, button); });
}

}  // namespace engine::platform
