#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a player could not use on a screen, read from a tree dump (see
// TreeDump.h): only what is drawn above the dump's topmost full-screen
// blocker counts, and only what is visible (shown with an effective alpha
// above 0.05 through all its ancestors). The push banners' layer
// ("notificationLayer"), whose banner slides over the top bar for a few
// seconds and out again, is neither checked nor covers anything. Each fault
// names its rule:
//   covered            a touchable object whose centre, or more than a third
//                      of its box, lies under a later-drawn visible object
//                      that takes touches or is opaque (not its own child,
//                      nor a sibling plate of the same box; over the centre
//                      it must cover more than a twentieth of the box);
//   off-screen         a touchable object or a text more than 10 % outside
//                      the screen, unless inside a scroll view that is on it;
//   scroll-off-screen  a scroll view reaching outside the screen, so that
//                      its end cannot be scrolled into view;
//   texts-overlap      two texts overlapping by more than a fifth of the
//                      smaller and more than 3 units deep (a text and its
//                      own shadow or outline copy excepted);
//   placeholder        a flat stand-in picture larger than 8 x 8 units;
//   bars               the lobby bars' entries (BarLayoutCheck.h), the
//                      fault named after the first entry of its line.
struct LayoutFault {
    std::string rule;
    // The object's name, or for an unnamed one its nearest named
    // ancestor's name and its type ("panel/text").
    std::string object;
    std::string detail;
};

// "RULE \"OBJECT\": DETAIL", the form the runs log after "layout fault: ".
std::string describe(const LayoutFault& fault);

// Every fault of the dump, in tree order, each object at most once per rule.
std::vector<LayoutFault> layoutFaults(const nlohmann::json& dump);

// Marks with "blocker": true the last-drawn object that covers the whole
// screen (above the soft keyboard, when the dump names one) and takes
// touches or is opaque (an overlay's darkener or modal layer, a scene's
// full-screen backdrop); what lies under it is out of the check. Groups (scroll views among them), which take touches only where
// their children lie, and texts are no blockers.
void markTopmostBlocker(nlohmann::json& dump);
