#pragma once

#include <memory>
#include <string>
#include <optional>
#include <set>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
struct PJPPrize;
namespace kit {
class TextObject;
}
namespace pjpkit {
class Number;
}

// The panels around the draw wheel; each follows the wheel's events until
// its view is removed.
namespace pjpwheel {

// The lucky numbers; a drawn one is marked and plays "pjphit" once.
class Numbers : public std::enable_shared_from_this<Numbers> {
public:
    static std::shared_ptr<Numbers> create(const std::shared_ptr<TweenGroup>& tween);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void update();
    std::size_t hits() const;
    std::size_t announced() const { return announced_.size(); }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<pjpkit::Number>> balls_;
    std::set<int> announced_;
};

class SpinsLeft {
public:
    static std::shared_ptr<SpinsLeft> create(const std::shared_ptr<TweenGroup>& tween);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void update();
    std::string spinsLeftShown() const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> count_;
};

// The numbers drawn so far; away while the wheel turns.
class DrawHistory : public std::enable_shared_from_this<DrawHistory> {
public:
    static std::shared_ptr<DrawHistory> create(const std::shared_ptr<TweenGroup>& tween);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void update();
    std::vector<std::optional<int>> shownNumbers() const { return numbers_; }

private:
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<engine::Group>> slots_;
    std::vector<std::optional<int>> numbers_;
};

// One prize per lucky-number slot; the pointer stands on the last one
// still possible.
class Bar : public std::enable_shared_from_this<Bar> {
public:
    static std::shared_ptr<Bar> create(const std::shared_ptr<TweenGroup>& tween);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void update();
    // The field the pointer stands on; none while no prize is possible.
    std::optional<std::size_t> pointerField() const { return pointerField_; }
    bool eventIcon() const { return eventIcon_; }
    struct Field {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> background;
        std::shared_ptr<kit::TextObject> amount, unit;
        bool active = false, marked = false;
    };
    const std::vector<Field>& fields() const { return fields_; }

private:
    Field field(const PJPPrize* prize, bool isFinal, double x);
    void changeToEventIcon();

    std::shared_ptr<engine::Group> view_, pointer_, pointerBack_;
    std::shared_ptr<engine::DisplayObject> startCap_, icon_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<Field> fields_;
    std::optional<std::size_t> pointerField_;
    bool eventIcon_ = false;
};

}  // namespace pjpwheel
