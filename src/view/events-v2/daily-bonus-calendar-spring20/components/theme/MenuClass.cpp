/*
 * Builds the calendar's navigation tabs and reports a tap by the tab's name. Each tab is a touch
 * button holding a normal and an active picture, of which one is visible at a time. A tap does not
 * select anything here: the selection changes when setOptionEnabled is called, which passes each
 * entry through mode. Theme values decide the colours, the help tab and whether the pictures carry
 * their own text. A self-renewing timer per tab shakes it now and then.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Transition.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kEntryStep = 75;
// How far the overlay puts the menu's origin beyond the screen's left edge
// on a device without a notch; the spring column starts at that edge.
constexpr double kOriginOutside = 28;

// With no running calendar the value is a null JSON, which is not a string, so a missing key, a
// wrong type and a missing calendar all end in the fallback.
std::string themeText(const char* key, const char* fallback) {
    const auto* calendar = runningCalendar();
    const auto value = calendar ? calendar->getThemeValue(key) : nlohmann::json();
    return value.is_string() ? value.get<std::string>() : fallback;
}

// Only a real JSON boolean counts; a number or the string "false" gives whenUnset.
bool themeSwitch(const char* key, bool whenUnset) {
    const auto* calendar = runningCalendar();
    const auto value = calendar ? calendar->getThemeValue(key) : nlohmann::json();
    return value.is_boolean() ? value.get<bool>() : whenUnset;
}

}  // namespace

Menu::Menu(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void(const std::string&)> onMenuChange)
    : Menu(tweenGroup, std::move(onMenuChange), Layout{}) {}

Menu::Menu(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void(const std::string&)> onMenuChange,
           const Layout& layout)
    : tweenGroup_(tweenGroup ? tweenGroup : TweenGroup::create()),
      view_(kit::_newGrp()),
      normalColor_(themeText("normalMenuColor", "FFFFFF")),
      activeColor_(themeText("activeMenuColor", "25A321")) {
    auto background = kit::_newImg(view_, themeImage(layout.background));
    // Anchored at its left edge, the background takes the given x as that edge. Without a place it
    // stays at the menu's origin.
    if (layout.backgroundAt) {
        background->setAnchorX(0);
        background->setPosition(layout.backgroundAt->first, layout.backgroundAt->second);
    }
    std::vector<std::string> names = layout.names;
    // Help comes last, so it takes the picture number after the layout's own names: with three
    // names it uses navi4.
    if (themeSwitch("help", true)) names.emplace_back("help");
    const bool localised = themeSwitch("graphicLocalisedMenu", false);
    const auto* calendar = runningCalendar();
    // All the buttons share this one callback; an empty one is allowed and makes a tap do nothing.
    auto onChange = std::make_shared<std::function<void(const std::string&)>>(std::move(onMenuChange));

    for (std::size_t i = 0; i < names.size(); ++i) {
        Entry entry;
        entry.name = names[i];
        // Pictures go by position, not by name: the first tab uses navi1 whatever it is called, so
        // reordering the names also changes which picture each one gets.
        const std::string base = "navigation/navi" + std::to_string(i + 1);
        const std::string suffix = localised ? "_" + kit::_locale() : "";
        auto content = kit::_newGrp();
        entry.normal = kit::_newImg(content, themeImage(base + "_norm" + suffix));
        entry.active = kit::_newImg(content, themeImage(base + "_active" + suffix));
        entry.active->setVisible(false);
        if (!localised) {
            kit::TextOption label;
            label.text = calendar ? calendar->getLocaText("menu_" + entry.name) : "menu_" + entry.name;
            label.font = FontManager().bold();
            label.size = 10;
            label.y = layout.labelY;
            label.color = normalColor_;
            entry.labelColor = normalColor_;
            // Leaves 30 of the picture's width free: 90 allows a label of 60. At 30 or less the
            // limit stays unset, as it would be zero or negative.
            if (entry.normal->width() > 30) label.maxWidth = entry.normal->width() - 30;
            entry.label = kit::Utils::createTextOption(content.get(), label);
        }
        auto button = kit::Interface::createTouchButton(view_.get(), content, [onChange, name = entry.name] {
            if (*onChange) (*onChange)(name);
        });
        button.button->setClickSound(themeImage("sounds/menu_button_click"));
        entry.view = button.view;
        entry.view->setName("calendar.menu." + entry.name);
        entry.touch = button.button;
        // The column is centred on the menu's origin in height, which the
        // overlay puts at the middle of the left edge, and its tabs stand
        // along that edge (a notch's margin further in).
        if (i < layout.places.size()) {
            // Places match the tabs by index; tabs beyond the end of the list fall back to the
            // column.
            entry.view->setPosition(layout.places[i].first, layout.places[i].second);
        } else {
            // With three tabs the heights are -75, 0 and 75. The casts come before the subtraction
            // because unsigned indices would wrap round for the upper half. A picture 60 wide
            // stands at x 28 + 30 = 58.
            entry.view->setPosition(kOriginOutside + entry.normal->width() / 2,
                                    (static_cast<double>(i) - static_cast<double>(names.size() - 1) / 2) * kEntryStep);
        }
        kit::Anim::hover(entry.view);
        // The entry must be in the list before shakeLater, which looks its view up by index. The
        // delay of 0 makes the first shake come at once.
        entries_.push_back(std::move(entry));
        shakeLater(i, 0);
    }
}

Menu::~Menu() {
    // Shake timers still pending are not stopped here; each ends its own chain when it finds its
    // view gone.
    for (auto& entry : entries_) entry.touch->destroy();
    view_->removeSelf();
}

// Each shake plans the next one 5 to 10 seconds later. The view is checked before anything is
// reached through this, and that order must stay. The index remains right because entries are only
// added, and only in the constructor.
void Menu::shakeLater(std::size_t index, std::int64_t delayMs) {
    std::weak_ptr<engine::Group> weak = entries_[index].view;
    tweenGroup_->timer(delayMs, [weak, this, index] {
        auto view = weak.lock();
        if (!view || view->isRemoved()) return;
        kit::Anim::rotaShake(view);
        // The menu removes its entries' views when it goes, so a live view means a live menu.
        shakeLater(index, kit::_random(5000, 10000));
    });
}

// An unknown name shows every tab as unselected but leaves selected_ at the last valid choice.
void Menu::setOptionEnabled(const std::string& name) {
    bool known = false;
    for (auto& entry : entries_) known = known || entry.name == name;
    for (auto& entry : entries_) mode(entry, known && entry.name == name);
    if (known) selected_ = name;
}

void Menu::mode(Entry& entry, bool selected) {
    entry.normal->setVisible(!selected);
    entry.active->setVisible(selected);
    // The colour is recorded even for a tab whose picture carries the text and which has no label
    // to paint.
    entry.labelColor = selected ? activeColor_ : normalColor_;
    if (entry.label) {
        const auto rgb = kit::Utils::hex2rgb(entry.labelColor);
        entry.label->field()->setFillColor(rgb.r, rgb.g, rgb.b);
    }
    // Only a change to selected flashes; choosing the current tab again does not. The test needs
    // the old state, so entry.selected is written last.
    if (selected && !entry.selected) {
        // A flash still under way from an earlier selection would leave the
        // picture at its halfway alpha: it starts again from fully shown.
        engine::transition::cancel(*entry.active);
        entry.active->setAlpha(1);
        kit::Anim::flash(entry.active, 0.2);
    }
    entry.selected = selected;
}

}  // namespace dbc
