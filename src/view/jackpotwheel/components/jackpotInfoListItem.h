#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

namespace kit {
class RemoteSourceImage;
}

// One winner of a jackpot: round avatar, name, won chips, the game's icon
// and the date, in the list's look or the brighter look of the bar.
class JackpotInfoListItem : public Destroyable {
public:
    struct STYLE {
        static constexpr const char* LIST = "LIST";
        static constexpr const char* BAR = "BAR";
    };
    static constexpr double kHeight = 30;

    static nlohmann::json createDataVo(const nlohmann::json& name, const nlohmann::json& picturePath,
                                       const nlohmann::json& chips, const nlohmann::json& dateTime,
                                       const nlohmann::json& gameId);
    // The address an avatar is fetched from; "" when it must not be fetched.
    // Addresses without a scheme ("//host/...") are fetched securely.
    static std::string avatarAddress(const std::string& picturePath);

    static std::shared_ptr<JackpotInfoListItem> init(const nlohmann::json& dataVo);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getHeight() const { return kHeight; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    void destroy() override;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_, game_;
};
