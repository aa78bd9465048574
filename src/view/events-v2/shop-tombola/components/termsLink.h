#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

namespace shoptombola {

inline constexpr const char* kTermsLinkName = "shoptombola.termsLink";

// The tombola's underlined terms link in `colorHex` over a black shadow;
// it swallows the touches on it and calls onTap.
std::shared_ptr<engine::Group> makeTermsLink(engine::Group* parent, const char* colorHex, std::function<void()> onTap);

}  // namespace shoptombola
