#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

// The two layers shown in place of the league: "src.view.league.locked"
// names the level the league opens at, with four lines about it; the
// update layer "src.view.league.locked-nodata" asks for a newer app and
// opens the update prompt. Both draw their own darkener, show at once and
// close with either button.
class LeagueLockedLayer : public Overlay {
public:
    static constexpr const char* kModule = "src.view.league.locked";
    static constexpr const char* kNoDataModule = "src.view.league.locked-nodata";

    explicit LeagueLockedLayer(bool noData = false) : noData_(noData) {}
    ~LeagueLockedLayer() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The heading, upper-cased, as shown ("" on the update layer).
    const std::string& heading() const { return heading_; }

private:
    void close();

    bool noData_;
    std::shared_ptr<engine::Group> view_;
    std::string heading_;
};
