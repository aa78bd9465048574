#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;
class DerbyHorse;
class DerbyRaceListItem;

// The standings of a derby race, sliding in over the track. During the race
// the rows follow the horses' places on the track; in the final view they
// follow the server's places and a tap no longer hides the list.
class DerbyRaceList {
public:
    static constexpr std::int64_t kSlideMs = 500;
    static constexpr double kFirstRowY = 40, kRowSpacing = 50;

    explicit DerbyRaceList(const DerbySetup& setup);
    ~DerbyRaceList();
    DerbyRaceList(const DerbyRaceList&) = delete;
    DerbyRaceList& operator=(const DerbyRaceList&) = delete;

    void show();
    void hide();
    void switchFinal(bool isFinal);
    // One row per user id; a second record of the same id is ignored.
    void addRacerInList(const CompetitionUserRef& compUserData);
    void updateRacerInList(const CompetitionUserRef& compUserData);
    // The row of the horse's racer takes the horse's place (the server's in
    // the final view).
    void updateHorseRank(const DerbyHorse& horse);
    void resetItems();
    CompetitionUserRef getCompUserDataVoByHorseId(const std::string& horseId) const;
    CompetitionUserRef getOwnCompUserDataVo() const;
    std::optional<double> getOwnRealRank() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    bool isShowing() const { return showing_; }
    bool isFinal() const { return final_; }
    DerbyRaceListItem* row(const std::string& userId) const;
    const std::shared_ptr<engine::DisplayObject>& raceHeader() const { return raceHeader_; }
    const std::shared_ptr<engine::DisplayObject>& finalHeader() const { return finalHeader_; }
    double hiddenX() const { return hiddenX_; }

private:
    DerbySetup setup_;
    std::map<std::string, std::unique_ptr<DerbyRaceListItem>> rows_;
    bool final_ = false, showing_ = false;
    double hiddenX_ = 0;
    std::shared_ptr<engine::Group> view_, rowLayer_;
    std::shared_ptr<engine::DisplayObject> raceHeader_, finalHeader_;
    std::shared_ptr<TweenGroup> tweens_;

    void sortRows();
};
