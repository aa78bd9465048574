/*
 * Builds reusable painters for the pack additions. A function here draws nothing itself: it binds
 * colours and text into a Paint, which draws later, once it is given a group and a picture size.
 * Measures follow that size, so one look serves pictures of different sizes.
 */
#include "tools/testserver/artwork/packAdditionsKit.h"

#include <algorithm>

namespace artwork::additions {

using engine::Color;
using engine::Group;

Paint panel(Color top, Color bottom) { return gradientPlate(top, bottom, kGold, 0.06); }

Paint button(std::string caption) {
    return wordedOn(gradientPlate(rgb(120, 220, 90), rgb(30, 140, 40), kWhite, 0.45), std::move(caption), kWhite, 0.4);
}

Paint icon(Color top, Color bottom, std::string sign) { return wordedDisc(top, bottom, std::move(sign)); }

Paint glow(Color colour) {
    // Only the colour's red, green and blue count; its own alpha gives way to 0.85 fading to 0.
    return [colour](Group& g, double w, double h) {
        engine::Ellipse::create(&g, w / 2, h / 2, w, h)
            ->setFill(engine::RadialGradient{{colour.r, colour.g, colour.b, 0.85}, {colour.r, colour.g, colour.b, 0}});
    };
}

Paint star(bool empty) {
    return [empty](Group& g, double w, double h) {
        // The 3 taken off keep the 2 wide rim inside the picture; at 68 x 68, r is 31 and the
        // centre moves down about 2.5.
        const double r = std::min(w, h) / 2 - 3;
        auto shape = polygon(g, starPoints(w / 2, h / 2 + r * 0.08, r, r * 0.45));
        if (empty) {
            shape->setFill(rgb(0, 0, 0, 0.35));
            shape->setStroke(rgb(255, 255, 255, 0.6), 2);
        } else {
            shape->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
            shape->setStroke(kWhite, 2);
        }
    };
}

Paint bar(Color colour) {
    return [colour](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, (h - 2) / 2);
        shape->setFill(engine::LinearGradient{colour, Color{colour.r * 0.5, colour.g * 0.5, colour.b * 0.5, colour.a}});
    };
}

Paint headline(std::string word, Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.3)(g, w, h);
        // Bold capitals run about 0.75 of their size wide: long words shrink to fit.
        const double size = std::min(h * 0.42, (w - 24) / (0.75 * std::max<std::size_t>(word.size(), 1)));
        // On a 240 x 56 plate twelve characters keep the height's 23.5, while thirteen shrink to
        // about 22.2. Counting at least one character avoids dividing by zero for an empty word.
        letter(g, word, w / 2, h / 2, size, kWhite);
    };
}

}  // namespace artwork::additions
