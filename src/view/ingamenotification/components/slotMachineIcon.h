#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/ingamenotification/components/bannerIcon.h"

// A game's lobby thumbnail, 110 x 110 with the empty-game picture until it
// arrives.
class SlotMachineIcon final : public BannerIcon {
public:
    static std::shared_ptr<SlotMachineIcon> create(std::string imageSuffix, Loaded onLoaded = {});
    // The game's thumbnail ("_" + short locale for a multilingual game).
    void loadIcon(const nlohmann::json& game, double x, double y, std::optional<double> scale = {});
    void loadDefaultIcon(double x, double y, std::optional<double> scale = {});
    // The thumbnail path of a game slug (empty: the generic thumbnail).
    std::string thumbnailPath(const std::string& slug) const;

    SlotMachineIcon(std::string imageSuffix, Loaded onLoaded);

private:
    void load(const std::string& path, double x, double y, std::optional<double> scale);
    std::string suffix_;
};
