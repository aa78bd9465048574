#pragma once

#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.h"
#include "utils/kit/Interface.h"

// The finished game: place, photo and name, overtakes and gems, the reward
// and one button that collects it. One tap sends one collect; the button
// stays off until the view is switched, unless the collect could not go out.
namespace pacman {

class RoundEndView : public BaseView {
public:
    const kit::Interface::TextButton& button() const { return button_; }
    const Portrait& portrait() const { return portrait_; }
    bool armed() const { return armed_; }

protected:
    void build() override;

private:
    void onCollect();
    void addRow(double y, const char* icon, const char* labelSlug, double number);

    kit::Interface::TextButton button_;
    Portrait portrait_;
    bool armed_ = true;
};

}  // namespace pacman
