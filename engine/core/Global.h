#pragma once

#include <memory>

namespace engine {

class GlobalBase {
public:
    GlobalBase() = default;
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

protected:
    virtual ~GlobalBase() = default;
    void enrol();

private:
    friend class GlobalRegistry;
    virtual void destroy() = 0;
};

// A manager reached through a global name, created on first use the way a
// module is loaded on first require. Constructors do no I/O and reach into no
// other holder; wiring between managers happens in explicit start steps.
//
//   extern engine::Global<DataManager> dataManager;   // in the header
//   engine::Global<DataManager> dataManager;          // in the .cpp
//   dataManager->isFeatureEnabled("shop");
template <class T>
class Global final : public GlobalBase {
public:
    constexpr Global() = default;

    T& get() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            enrol();
        }
        return *instance_;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    bool exists() const { return instance_ != nullptr; }

private:
    void destroy() override {
        // Moved out first: a destructor that reaches this holder again sees
        // it empty instead of a half-destroyed object.
        auto doomed = std::move(instance_);
    }

    std::unique_ptr<T> instance_;
};

class GlobalRegistry {
public:
    // Destroys every live holder, newest first.
    static void destroyAll();

private:
    friend class GlobalBase;
    static void enrol(GlobalBase* holder);
};

// Brings the whole app back to a clean start: the engine modules' reset hooks
// (scenes, stage, transitions), every global holder, then the runtime's own
// state. Each test starts from here.
void resetApp();

}  // namespace engine
