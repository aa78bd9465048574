#include "engine/core/Global.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<GlobalBase*>& liveHolders() {
    static std::vector<GlobalBase*> holders;
    return holders;
}

}  // namespace

void GlobalBase::enrol() { GlobalRegistry::enrol(this); }

void GlobalRegistry::enrol(GlobalBase* holder) { liveHolders().push_back(holder); }

void GlobalRegistry::destroyAll() {
    auto& holders = liveHolders();
    // A destructor may create another holder; keep going until none is left.
    while (!holders.empty()) {
        GlobalBase* holder = holders.back();
        holders.pop_back();
        holder->destroy();
    }
}

void resetApp() {
    runtime().reset();
    GlobalRegistry::destroyAll();
    // Managers' destructors may have armed timers or listeners.
    runtime().reset();
}

}  // namespace engine
