#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// What the includes strip of a shop card shows for one extra of a package:
// its icon, its amount and its title. The chips card has special forms for
// the premium-shop currency and briefcase lots that the joker and offer
// cards lack.
namespace cardExtras {

struct Look {
    std::string icon;    // resource picture
    std::string amount;  // shown text
    std::string title;   // shown text
    bool known = true;   // false for a kind without a name in the catalogue
};

Look lookOf(const nlohmann::json& extra, bool specialForms);

}  // namespace cardExtras
