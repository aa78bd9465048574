#pragma once

// The two colours of the horse race's views.
namespace channelrace::horse::style {

inline constexpr const char* defaultColor = "455360";    // main text, second colour of white texts
inline constexpr const char* secondaryColor = "ffe590";  // amount labels
// A button caption keeps clear of the button's rounded ends and their rim.
inline constexpr double buttonCaptionEnds = 20;

}  // namespace channelrace::horse::style
