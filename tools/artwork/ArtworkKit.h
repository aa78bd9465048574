#pragma once

// Small drawing helpers shared by the build-time artwork painters.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace artwork {

engine::Color rgb(int r, int g, int b, double a = 1);

inline const engine::Color kWhite{1, 1, 1, 1};
// The gold of frames and chips, and its shade.
inline const engine::Color kGold{250 / 255.0, 200 / 255.0, 60 / 255.0, 1};
inline const engine::Color kDeepGold{200 / 255.0, 130 / 255.0, 20 / 255.0, 1};

// What fills a width x height group with one picture.
using Paint = std::function<void(engine::Group&, double w, double h)>;

// Renders what `paint` puts into a fresh group into a width x height
// picture with a clear background and writes it as a PNG.
bool draw(const std::filesystem::path& file, int width, int height, const std::function<void(engine::Group&)>& paint);

// A named picture of a table: name (without ".png"), size in pixels and
// the painter that fills a width x height group.
struct Picture {
    std::string name;
    int width, height;
    std::function<void(engine::Group&, double width, double height)> paint;
};
// Draws each picture under folder; false when one could not be written.
bool drawAll(const std::filesystem::path& folder, const std::vector<Picture>& pictures);

// A polygon through points given in the picture's coordinates: its box is
// placed by its centre.
std::shared_ptr<engine::Polygon> polygon(engine::Group& parent, const std::vector<engine::Point>& points);

std::shared_ptr<engine::Rect> box(engine::Group& parent, double x, double y, double w, double h, engine::Paint fill);

// A bold text centred at (x, y).
std::shared_ptr<engine::Text> letter(engine::Group& parent, const std::string& text, double x, double y, double size,
                                     engine::Color colour);

// A stroked polyline through the points.
std::shared_ptr<engine::Line> strokes(engine::Group& parent, const std::vector<engine::Point>& points,
                                      engine::Color colour, double width);

// A banner's plate: a rounded box in a top-to-bottom gradient with a gold rim.
Paint bannerPlate(engine::Color top, engine::Color bottom);

// The base picture at share times its pixels, looking the same: for a picture
// that the app shows at a fixed size, so that it stays sharp on big screens.
// Draw it at share times the size the base is laid out for.
Paint finer(Paint base, double share);

// A rounded face with a top-to-bottom gradient and a rim, its corners a
// share of its height.
Paint gradientPlate(engine::Color top, engine::Color bottom, engine::Color rim, double cornerShare = 0.3);

// A help page that keeps a margin to the screen's edges: the gradient plate,
// pageHeight high in the picture's middle, and below its middle a tab of the
// given width down to the picture's bottom, one face with the plate, for a
// button that stands lower than the plate reaches.
Paint tabbedPage(engine::Color top, engine::Color bottom, engine::Color rim, double pageHeight, double tabWidth);

// Shrinks a word wider than `most` to that width, so a picture's edges cut none.
void fitWidth(engine::Text& text, double most);

// What `base` paints (nothing when empty) with a word across its middle,
// its size a share of the height.
Paint wordedOn(Paint base, std::string text, engine::Color colour, double share = 0.45);

// The round golden "i" a teaser opens its help with.
Paint teaserInfoButton();

// A word mark whose right part is left clear: the word fills the left
// `share` of the width (a logo's badge covers the rest).
Paint wordOnLeft(std::string text, engine::Color colour, double share);

// The ten corners of a five-pointed star around (cx, cy), its first point
// upwards.
std::vector<engine::Point> starPoints(double cx, double cy, double outer, double inner);

// A round badge: a disc in a top-to-bottom gradient with a rim and a word
// across its middle (none when empty).
Paint wordedDisc(engine::Color top, engine::Color bottom, std::string text);

// A raffle ticket's badge: the round badge with a tilted ticket on it.
Paint ticketDisc(engine::Color top, engine::Color bottom);

// The calendar's booster button: a plate in a top-to-bottom gradient with
// an elixir flask at its left end, its right part left for the label.
Paint elixirBoosterPlate(engine::Color top, engine::Color bottom);

// A casino chip's sign centred at (x, y), radius r: a dotted ring round an
// inner ring. Chips are play money, so their coins carry no currency sign.
void chipMark(engine::Group& parent, double x, double y, double r, engine::Color colour);

// A plain heart whose two lobes of radius r are centred on (x, y) and whose
// point lies below them.
void heartMark(engine::Group& parent, double x, double y, double r, engine::Color colour);

// A casino chip filling w by h: a gold disc whose rim carries six light edge
// marks, an inner ring and a raised centre.
void casinoChip(engine::Group& g, double w, double h);

// What `base` paints with a chip's sign across its middle, its radius a
// share of the smaller side.
Paint withChipMark(Paint base, engine::Color colour, double share = 0.3);
// What `base` paints with a jester's cap across its middle (three points
// with a bell on each, over a band): the joker's sign, its half width a
// share of the smaller side; centred `lift` of the height above the middle.
Paint withJokerMark(Paint base, engine::Color cap, double share = 0.3, double lift = 0);
// A tick drawn over the base, `share` of the picture's size to either side
// of its middle: what is done or collected, where a letter would look unfinished.
Paint withTickMark(Paint base, engine::Color colour, double share = 0.3);
// What `base` paints with a casino chip at either end, `inset` in from the
// ends, `share` of the height across (at most `cap`, when given), its middle
// at `middle` of the height: a box whose centred amount counts chips.
Paint withEndChips(Paint base, double inset, double share, double middle = 0.5, double cap = 0);
// A cross drawn over the base in the same way: the mark of a close button.
Paint withCrossMark(Paint base, engine::Color colour, double share = 0.22);
// The base drawn smaller at the top of the picture, leaving `share` of its
// height clear below: a reward symbol's value is set just above the
// picture's lower edge, which a symbol filling its picture would cover.
Paint roomBelow(Paint base, double share = 0.2);

// Nine small white bubbles scattered over a bar's fill.
Paint bubbleSpray();

// A small picture standing for what a badge, card or button offers, so an
// icon reads by its shape rather than by an abbreviation.
enum class Emblem {
    Chest, Flame, Compass, Star, Seven, Gift, Crown, Wand, ArrowUp, Trophy, Podium, List,
    Ticket, Horseshoe, Briefcase, Flag, Gem, Chart, Coin, Ball, Medal, Sun, Snowflake
};
// The emblem centred at (cx, cy), fitting a circle of radius r; drawn in its
// own colours with a white rim, so it reads on any plate.
void emblem(engine::Group& parent, Emblem kind, double cx, double cy, double r);
// What `base` paints (nothing when empty) with the emblem across its middle,
// its radius a share of the smaller side; centred `lift` of the height above
// the middle.
Paint withEmblem(Paint base, Emblem kind, double share = 0.3, double lift = 0);

// A soft glow with a four-pointed sparkle at its centre, for particles.
Paint sparkleGlow(engine::Color colour);

// The shadow laid around a slot's page: dark next to the inner box (inset
// by `inset` pixels) and fading out towards the edges, the inner box clear
// so the slot shows through it.
Paint frameShadow(double inset);

// A mask: black all over (hidden) with a white rounded box (shown) inset by
// `inset` pixels, its corners a share of its height.
Paint maskBox(double inset = 0, double cornerShare = 0.1);

// base with the dark groove a progress bar of w x h fills, centred at
// (x, y) of the picture: the bar's empty part reads as empty, not as gone.
Paint withGroove(Paint base, double x, double y, double w, double h);

// A slot machine in small: a plate with three lit reel windows, each
// showing a red seven, for the pictures that stand for "play the slots";
// with `cherries`, a pair of cherries instead, for a fruit game's own scene.
Paint slotReels(engine::Color top, engine::Color bottom, engine::Color rim, bool cherries = false);

// Four arrow corners on a dark plate: the switch between a stream's box and
// the whole screen.
void fullScreenSwitch(engine::Group& g, double w, double h);

// A teaser card: the gradient card with its event's name on a darker plate
// across the upper part (its middle at titleY of the height) and, when
// given, an emblem in a square of emblemSize of the width centred at
// emblemY: the record lays its button, counters and countdowns on the
// lower half.
Paint titledCard(engine::Color top, engine::Color bottom, std::string word, double titleY = 0.16, Paint emblem = {},
                 double emblemY = 0.37, double emblemSize = 0.4);

// A card's word for each of the countdowns its record lays on its middle
// line `below` units under its centre (pixel for unit): the word stands on
// the left of the countdown, so the player reads what it counts down to.
struct SideWord {
    std::string text;
    double below;
    engine::Color colour;
};
Paint withSideWords(Paint base, std::vector<SideWord> words);

}  // namespace artwork
