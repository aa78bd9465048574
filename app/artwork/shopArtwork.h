#pragma once

#include <filesystem>

namespace artwork {

// Draws the shop cards' pictures under `res`, the resource folder's
// assets/res. False when one could not be written.
bool drawShopArtwork(const std::filesystem::path& res);

// The help pictures of the default heartbeat's help teasers as the content
// server hands them out: <content>/app_production/events/<slug>/infolayer/bg.png.
bool drawEventHelpPictures(const std::filesystem::path& content);

// The reward layer of the default heartbeat's win-and-gain event:
// <content>/app_production/events/win-and-gain-reward/bg.png.
bool drawEventRewardPictures(const std::filesystem::path& content);

}  // namespace artwork
