#pragma once

#include <memory>

#include "src/view/profile/tabs/profileTabBase.h"

// A placeholder tab: a demonstration text; no button opens it.
class FriendsTab final : public ProfileTabBase {
public:
    static std::shared_ptr<FriendsTab> create();
    void show();
    void hide();
};
