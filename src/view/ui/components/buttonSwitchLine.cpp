/*
 * Wraps circles in touch buttons inside one group and keeps the circles, so marking a button later
 * is just a repaint of their fills.
 */
#include "src/view/ui/components/buttonSwitchLine.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "utils/kit/Interface.h"

std::shared_ptr<ButtonSwitchLine> ButtonSwitchLine::init(int count, int selected, OnPress onPress) {
    auto self = std::make_shared<ButtonSwitchLine>(Key{});
    self->view_ = engine::Group::create();
    self->onPress_ = std::move(onPress);
    // The press callbacks hold the line weakly: a strong pointer would tie it to its own buttons
    // in a cycle.
    std::weak_ptr<ButtonSwitchLine> weak = self;
    for (int id = 1; id <= count; ++id) {
        auto dot = engine::Circle::create(nullptr, 0, 0, kRadius);
        dot->setStrokeColor(1, 1, 1, 0.9);
        dot->setStrokeWidth(2);
        auto button = kit::Interface::createTouchButton(self->view_.get(), dot, [weak, id] {
            auto line = weak.lock();
            if (line && line->onPress_) line->onPress_({id});
        });
        button.view->setName(kNamePrefix + std::to_string(id));
        // Centres the row on x = 0: three buttons stand at -34, 0 and 34, four at -51, -17, 17 and
        // 51.
        button.view->setX((id - (count + 1) / 2.0) * kSpacing);
        self->dots_.push_back(dot);
    }
    self->switchButton(selected);
    return self;
}

void ButtonSwitchLine::switchButton(int id) {
    selected_ = id;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const bool marked = static_cast<int>(i) + 1 == id;
        if (marked) dots_[i]->setFillColor(1, 0.8, 0.4, 1);
        else dots_[i]->setFillColor(0.2, 0.1, 0.3, 0.8);
    }
}
