#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/RecordTeaser.h"

struct BulkImageList;
namespace kit {
class TextObject;
}

// The treasure path's lobby and games-list teaser: one of three pictures by
// the path's state (locked, timer, time ended) with the path's timers, kept
// up to date from the treasure-path manager.
class FtueTeaser : public RecordTeaser {
public:
    // After an answer that leaves no time, the next ask waits this long.
    static constexpr std::int64_t kReaskAtZeroMs = 30000;
    static constexpr std::int64_t kClockMs = 500;

    static std::shared_ptr<FtueTeaser> create(const std::string& slug, TeaserKind kind);
    FtueTeaser(std::string slug, TeaserKind kind) : RecordTeaser(std::move(slug), kind) {}

    void inView(bool state) override;
    void destroy() override;

    // The three picture paths: "locked", "timeEnd", "timer".
    static std::string backgroundPath(const nlohmann::json& record, TeaserKind kind, const std::string& which);

    // What tests read.
    std::string shownBackground() const;  // "" while none is shown
    const std::shared_ptr<kit::TextObject>& timerText() const { return timerTxt_; }
    const std::shared_ptr<kit::TextObject>& extendText() const { return timerExtendTxt_; }
    bool loaded() const { return list_ != nullptr; }
    bool loadFailed() const { return failed_; }

private:
    void start();
    void load();
    void onLoaded(BulkImageList& list);
    void updateTeaser();
    void updateTime();
    void askServer();

    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<BulkImageList> loading_, list_;
    std::shared_ptr<engine::Group> locked_, timeEnd_, timer_;
    std::shared_ptr<kit::TextObject> timerTxt_, timerExtendTxt_;
    std::string state_;
    engine::Handle listener_{};
    bool failed_ = false;
    // When the clock at 0 last asked; the next such ask waits kReaskAtZeroMs
    // from it, whatever answers come between.
    std::optional<double> askedAtZeroAt_;
};

void registerFtueTeasers(TeaserClassRegistry& registry);
