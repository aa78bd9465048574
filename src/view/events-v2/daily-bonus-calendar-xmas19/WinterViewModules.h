#pragma once

class OverlayRegistry;

namespace dbc {

// The winter calendar's view modules under its require path: the calendar
// frame's classes in winter data, its door table and its sub-views.
void registerXmas19Modules();

// The winter calendar overlay, the calendar frame with the winter options.
inline constexpr const char* kXmas19OverlayPath = "src.view.events-v2.daily-bonus-calendar-xmas19.overlay";
void registerXmas19Overlay(OverlayRegistry& overlays);

}  // namespace dbc
