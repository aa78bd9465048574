#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;
class RaceStandingsRow;

// What the standings of every race share: they slide in over the track,
// hold one row per racer and keep the rows in the order of their ranks.
// During the race the ranks are the racers' places on the track; in the
// final view they are the server's places and a tap no longer hides the
// list. A scenario's list adds its headers and its rows.
class RaceStandings {
public:
    static constexpr std::int64_t kSlideMs = 500;

    virtual ~RaceStandings();
    RaceStandings(const RaceStandings&) = delete;
    RaceStandings& operator=(const RaceStandings&) = delete;

    void show();
    void hide();
    void switchFinal(bool isFinal);
    // One row per user id, up to the look's rows and the player's own; a
    // second record of the same id is ignored.
    void addRacerInList(const CompetitionUserRef& compUserData);
    void updateRacerInList(const CompetitionUserRef& compUserData);
    void resetItems();
    CompetitionUserRef getOwnCompUserDataVo() const;
    std::optional<double> getOwnRealRank() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // The background's width: the list's own width, its origin at the top left.
    double width() const { return width_; }
    void destroy();

    bool isShowing() const { return showing_; }
    bool isFinal() const { return final_; }
    double hiddenX() const { return hiddenX_; }

protected:
    struct Look {
        const char* viewName;    // the list's view
        const char* background;  // pack picture, its top left corner at the list's origin
        double firstRowY;
        const char* finalSound;  // played as the final view slides in
        const char* missingRow;  // the log line of a racer without a row, before its id
        // How far the background reaches above the list's origin, so a
        // header above the rows stands on the list rather than on what lies under it.
        double backgroundAbove = 0;
        // How far the background reaches left of the list's origin (and as far
        // past its right end), so it can cover the panel the list lies on.
        double backgroundBeside = 0;
        // The racers the list has rows for (the track's places): a game that
        // names more shows the first that fit and the player's own whenever
        // it comes, as the track does.
        int maxRows = 1;
        const char* tooMany = "";  // the log line of a game with more racers
    };

    RaceStandings(const SlotRaceSetup& setup, const Look& look);
    virtual std::unique_ptr<RaceStandingsRow> makeRow(const CompetitionUserRef& compUserData) const = 0;
    RaceStandingsRow* rowOf(const std::string& userId) const;
    // The racer's row takes the racer's rank (the server's place in the
    // final view) and lap.
    void updateRank(const std::string& racerId, int rank, int round, int maxRound);

    SlotRaceSetup setup_;
    std::shared_ptr<engine::Group> view_;
    // The headers of the race and of the final view (the scenario's list
    // makes them): one of them shows at a time.
    std::shared_ptr<engine::DisplayObject> raceHeader_, finalHeader_;

private:
    Look look_;
    std::map<std::string, std::unique_ptr<RaceStandingsRow>> rows_;
    bool final_ = false, showing_ = false;
    double width_ = 0, hiddenX_ = 0;
    std::shared_ptr<engine::Group> rowLayer_;
    std::shared_ptr<TweenGroup> tweens_;

    void sortRows();
};
