#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

namespace engine::widgets {
class ScrollView;
}
namespace kit {
class RemoteSourceImage;
class RowPictures;
}

// The ranking and top-player table: columns by their start (`pos`, percent
// of the width), a header 30 high and rows 40 high, each cell taken from the
// row by the column's type wherever it stands.
class RoadToVegasList {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.list";
    static constexpr double kHeaderHeight = 30, kRowHeight = 40, kRowGap = 3;
    // The rows a list asks the server for, and so the most it shows: a reply
    // holding more must not cost a row and an avatar download for each.
    static constexpr int kPageRows = 100;
    struct Column {
        std::string title, type, align = "center";
        double pos = 0;
    };
    // The two tabs' columns.
    static std::vector<Column> rankingColumns();
    static std::vector<Column> topPlayerColumns();
    // A cell's shown text by its type ("place" 3 -> "3.").
    static std::string cellText(const nlohmann::json& cell);
    // An avatar address from server data: one without a scheme gets
    // "https:"; only an address the one address rule accepts comes back.
    static std::optional<std::string> avatarAddress(const std::string& pic);

    static std::shared_ptr<RoadToVegasList> init(double width, std::vector<Column> columns);
    ~RoadToVegasList();
    // The table stands in `scroll`'s content with its top at `top`: avatars
    // are then fetched only for rows the player scrolls into sight.
    void fetchPicturesIn(const std::shared_ptr<engine::widgets::ScrollView>& scroll, double top);
    void initHeader();
    void initData(const nlohmann::json& rows);
    void hide();
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    // The text drawn at (row, column), "" for an empty cell (tests read these).
    std::string shownCellText(std::size_t row, std::size_t column) const;
    std::size_t rowCount() const { return cells_.size(); }
    std::size_t avatarCount() const { return avatars_.size() + pictureRows_; }

private:
    double width_ = 0;
    std::vector<Column> columns_;
    std::shared_ptr<engine::Group> view_, header_, rows_;
    std::vector<std::vector<std::string>> cells_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> avatars_;
    std::weak_ptr<engine::widgets::ScrollView> scroll_;
    double contentTop_ = 0;
    std::shared_ptr<kit::RowPictures> pictures_;
    std::size_t pictureRows_ = 0;
    void dropAvatars();
};

// The list view of one list tab: a spacer as high as the top area, then the
// table, built while rows are kept.
class RoadToVegasLeaderboard {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.leaderboard";
    static std::shared_ptr<RoadToVegasLeaderboard> init(std::vector<RoadToVegasList::Column> headerData,
                                                        double yPos = 405, std::optional<double> width = {});
    ~RoadToVegasLeaderboard();
    void updateViewData(const nlohmann::json& rows);
    void show(bool visible);
    bool isShowing() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<RoadToVegasList>& list() const { return list_; }
    // The scroll view the board stands in, at its content's top.
    void fetchPicturesIn(const std::shared_ptr<engine::widgets::ScrollView>& scroll) { scroll_ = scroll; }
    void destroy();

private:
    std::vector<RoadToVegasList::Column> columns_;
    double yPos_ = 405, width_ = 0;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<RoadToVegasList> list_;
    std::shared_ptr<nlohmann::json> rows_;
    std::weak_ptr<engine::widgets::ScrollView> scroll_;
};

// The list requests the main overlay makes: the default filter, a search's
// values, page 0 and limit 100; a reply is taken only while its list kind
// is still the current one and that kind's list view exists.
class RoadToVegasListRequests {
public:
    // "leaderboard", "topplayer" or "none" (the controller's filter kinds).
    void setKind(const std::string& kind) { *kind_ = kind; }
    const std::string& kind() const { return *kind_; }
    void setView(const std::string& kind, std::weak_ptr<RoadToVegasLeaderboard> view);
    // The default request of the current kind, from the controller's filters.
    void requestDefault();
    // A search's values: [{id, value}].
    void requestSearch(const nlohmann::json& values);
    // The request's values from filter records with defaults or a search.
    struct Query {
        JsonBox season, cluster, goal;
    };
    static Query queryOfDefaults(const nlohmann::json& filters);
    static Query queryOfSearch(const nlohmann::json& values);
    // Runs after a reply's rows went into their list.
    std::function<void()> onApplied;

private:
    // Shared with the replies under way, which outlive a forgotten owner.
    std::shared_ptr<std::string> kind_ = std::make_shared<std::string>("none");
    std::weak_ptr<RoadToVegasLeaderboard> leaderboard_, topPlayer_;
    void send(const Query& query);
};
