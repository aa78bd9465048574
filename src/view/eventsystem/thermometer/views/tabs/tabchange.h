#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "src/view/eventsystem/thermometer/views/page.h"

class TweenGroup;
namespace kit {
class NativeField;
class TextObject;
}

// The change of location: the current temperature, a postcode field and
// the button that looks its cities up; a postcode with cities leads to the
// city page, any other shows the invalid-postcode line. The typed postcode
// goes only into its request and leaves with the page. While the page is
// up a shown keyboard lifts the stage by 80.
class ThermometerLocationPage : public ThermometerPage {
public:
    static constexpr double kKeyboardLift = 80;

    ~ThermometerLocationPage() override;
    void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) override;
    void destroy() override;
    void selectCity();

    kit::NativeField* field() const { return field_.get(); }

private:
    ThermometerOverview* overview_ = nullptr;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<kit::NativeField> field_;
    const kit::NativeField* focused_ = nullptr;
    std::shared_ptr<kit::TextObject> status_;
    engine::Handle keyboardListener_;
    std::uint64_t showing_ = 0;
};
