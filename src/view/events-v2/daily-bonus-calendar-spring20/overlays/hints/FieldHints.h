#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

class MessageLayer;

// Why a tap on a door opened nothing: one themed message layer with
// "understood"; a tap anywhere on it closes the hint and stops every sound.
class FieldHint : public CalendarSubView {
public:
    struct Texts {
        std::string title, text, date;  // date fills {date} of the text
        bool picture = false;           // "not_enough_stars" below the centre
    };
    FieldHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, const Texts& texts);
    void tweenIn() override {}
    const std::shared_ptr<MessageLayer>& layer() const { return layer_; }
    const Texts& texts() const { return texts_; }

private:
    Texts texts_;
    std::shared_ptr<MessageLayer> layer_;
};

std::shared_ptr<CalendarSubView> makeCollectedFieldHint(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params);
// params {day}: a door of a day before today was to be opened then; a later
// one shows the date it opens.
std::shared_ptr<CalendarSubView> makeLockedFieldHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeIncompleteGiftFieldHint(std::weak_ptr<CalendarHost> main,
                                                             const nlohmann::json& params);

}  // namespace dbc
