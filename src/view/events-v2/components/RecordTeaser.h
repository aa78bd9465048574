#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"

// A lobby or games-list teaser that reads its record from the event registry
// by its slug and runs the record's action on a tap.
class RecordTeaser : public Teaser {
public:
    void onTouch() override;
    std::shared_ptr<nlohmann::json> getConfig() const { return params_; }

protected:
    RecordTeaser(std::string slug, TeaserKind kind);
    TeaserKind kind() const { return kind_; }
    // The current record; an empty object while there is none.
    const nlohmann::json& params() const;
    // Reads the record again; the last one stays when the event is gone.
    void refreshRecord();
    // Games-list teasers take their own taps; the carousel taps lobby ones.
    void listenForOwnTaps();

private:
    TeaserKind kind_;
    std::shared_ptr<nlohmann::json> params_;
};
