/*
 * Holds the record behind a lobby or games-list teaser: subclasses call refreshRecord() to fetch
 * it by slug, read it through params(), and onTouch() hands its action to the teaser manager.
 */
#include "src/view/events-v2/components/RecordTeaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/eventManager.h"
#include "src/manager/teaserManager.h"

RecordTeaser::RecordTeaser(std::string slug, TeaserKind kind) : Teaser(std::move(slug)), kind_(kind) {}

const nlohmann::json& RecordTeaser::params() const {
    // Static, so the returned reference stays valid after the call.
    static const nlohmann::json kNone = nlohmann::json::object();
    return params_ ? *params_ : kNone;
}

void RecordTeaser::refreshRecord() {
    auto record = kind_ == TeaserKind::GameList ? eventManager->getGameListTeaserBySlug(slug)
                                                : eventManager->getLobbyTeaserBySlug(slug);
    // Replaced only by a record that was found, so params() does not fall back to empty once it
    // has had one.
    if (record) params_ = std::move(record);
}

void RecordTeaser::listenForOwnTaps() {
    if (kind_ != TeaserKind::GameList) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    view()->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        // A tap on a destroyed teaser is reported as not handled.
        if (!self || self->isDestroyed()) return false;
        self->onTouch();
        return true;
    });
}

void RecordTeaser::onTouch() {
    if (isDestroyed()) return;
    teaserManager->touchOnTeaserSimple(engine::json::getString(params(), "action", {}, "TeaserRecord"),
                                       engine::json::getString(params(), "param", {}, "TeaserRecord"));
}
