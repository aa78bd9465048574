/*
 * Keeps one record, ballData_, fed by two routes that share the check in usableField: getData
 * rebuilds it from a whole reply, while a socket push overwrites the fields it brings. Both end in
 * notify, after which listeners read the new values through the getters. Loads and board openings
 * note resets_ when they start and compare it on the answer, so those begun before a reset are
 * dropped. Plays pass through takePlayReply, which decodes and checks the reply, reports it to the
 * caller and asks for a fresh load.
 */
#include "src/manager/theBallManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"

using nlohmann::json;

engine::Global<TheBallManager> theBallManager;

namespace {

constexpr std::size_t kPrizeCount = 11;
constexpr const char* kSocketKey = "theBall";

// Accepts a whole number in any JSON number form: 3 and 3.0 pass, -1 and 3.5 do not. No upper
// bound is checked here.
bool isWholeAtLeastZero(const json& v) {
    if (v.is_number_unsigned()) return true;
    if (v.is_number_integer()) return v.get<std::int64_t>() >= 0;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d >= 0 && d == std::floor(d);
}

bool isPrizeLine(const json& v) {
    return v.is_array() && v.size() == kPrizeCount &&
           std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); });
}

// Whether a pushed or loaded ball field may replace the stored one: bugs a
// whole number, progress a number, each prize line 11 numbers.
bool usableField(const std::string& key, const json& v) {
    if (key == "ballsCollected") return isWholeAtLeastZero(v);
    if (key == "ballProgress") return v.is_number() && std::isfinite(v.get<double>());
    // Any other key also lands here and is judged as a prize line, so callers filter for the four
    // checked keys first.
    return isPrizeLine(v);
}

// An [x, y] pair of numbers.
bool isPoint(const json& p) { return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(); }

// The decoded JSON text of a play reply's field; nothing when it is no text
// or does not decode to an array.
std::optional<json> decodedList(const json& ballData, const char* key) {
    const json& text = engine::json::field(ballData, key);
    if (!text.is_string()) return std::nullopt;
    // The field is JSON inside a JSON string, hence a second parse: the text [[[120,0],[118,14]]]
    // becomes one path of two points.
    auto decoded = engine::json::parse(text.get<std::string>());
    if (!decoded || !decoded->is_array()) return std::nullopt;
    return decoded;
}

}  // namespace

TheBallManager::TheBallManager() = default;
TheBallManager::~TheBallManager() = default;

void TheBallManager::init() {
    if (initialised_) return;
    initialised_ = true;
    connectionManager->addWebSocketListener(kSocketKey, [](const json& message) {
        // Goes through the global and not a captured this, so a message that comes after the
        // manager is gone is ignored.
        if (theBallManager.exists()) theBallManager->handleWebSocketResponse(message);
    });
    getData();
}

void TheBallManager::reset() {
    initialised_ = false;
    // Makes loads and board openings already under way see a different count and drop their
    // answers. It is not set back to 0, since a count used twice would let an old reply through.
    ++resets_;
    listeners_.clear();
    if (connectionManager.exists()) connectionManager->removeWebSocketListener(kSocketKey);
    // An empty object and not null, so hasData is true after a reset although nothing is loaded.
    ballData_ = json::object();
}

bool TheBallManager::hasData() const { return ballData_->is_object(); }

void TheBallManager::getData(ReplyFn onOk, ReplyFn onError) {
    const auto resets = resets_;
    connectionManager->theWallGetData(
        [resets, onOk = std::move(onOk)](const json& reply) {
            auto& self = *theBallManager;
            if (self.resets_ != resets) return engine::log::debug("theBallManager: ball data of an ended login dropped");
            const json& data = engine::json::getObject(reply, "ballData", "theBallManager");
            // Emptied before the copy, so a field that is absent or unusable in this reply does
            // not keep its earlier value; without ballsCollected, getBalls gives 0.
            self.ballData_ = json::object();
            if (data.is_object()) {
                for (const auto& [key, value] : data.items()) {
                    const bool checked = key == "ballsCollected" || key == "ballProgress" || key == "prizes" ||
                                         key == "riskPrizes";
                    if (checked && !usableField(key, value)) {
                        engine::log::warn("theBallManager: the loaded " + key + " is unusable and left out");
                        continue;
                    }
                    (*self.ballData_)[key] = value;
                }
            }
            self.notify();
            if (onOk) onOk(reply);
        },
        [resets, onError = std::move(onError)](const json& reply) {
            if (theBallManager->resets_ != resets) return;
            if (onError) onError(reply);
        });
}

void TheBallManager::handleWebSocketResponse(const json& message) {
    const json& payload = engine::json::field(message, "payload");
    if (!payload.is_object()) return;
    if (!hasData()) ballData_ = json::object();
    // Read before the loop overwrites the count. With 3 stored, a push of 5 raises the banner,
    // while 3 or 2 just updates the record. Without a stored count this is 0.
    const int before = getBalls();
    bool more = false;
    for (const char* key : {"ballsCollected", "ballProgress", "prizes", "riskPrizes"}) {
        if (!payload.contains(key)) continue;
        const json& value = payload[key];
        if (!usableField(key, value)) {
            engine::log::warn(std::string("theBallManager: the pushed ") + key + " is unusable and left out");
            // The stored value stays, unlike in getData, where an unusable field is missing from
            // the new record.
            continue;
        }
        if (std::string_view(key) == "ballsCollected") more = value.get<double>() > before;
        (*ballData_)[key] = value;
    }
    if (more) showNotification();
    notify();
}

void TheBallManager::showNotification() {
    // Through the queue: it waits behind a banner on screen.
    dataManager->saveMotificationDataVO(notificationDataVO::newCustom(
        "vivudaDar", json::object(), [](const JsonBox& data) { theBallManager->openBallBoard(*data); }));
    bannerQueueLink->showWaiting(1);
}

int TheBallManager::getBalls() const {
    const json& v = engine::json::field(*ballData_, "ballsCollected");
    if (!v.is_number()) return 0;
    return static_cast<int>(
        engine::json::wholeNumber(v.get<double>(), 0, engine::json::range::kCount, "the ball:ballsCollected"));
}

int TheBallManager::getProgressBar() const {
    const json& v = engine::json::field(*ballData_, "ballProgress");
    if (!v.is_number()) return 0;
    const double d = v.get<double>();
    // Floored here because usableField lets fractions through: 42.9 becomes 42.
    return static_cast<int>(engine::json::wholeNumber(std::floor(d), 0, engine::json::range::kProgress));
}

const json& TheBallManager::getPrizes() const { return engine::json::field(*ballData_, "prizes"); }
const json& TheBallManager::getRiskPrizes() const { return engine::json::field(*ballData_, "riskPrizes"); }

std::vector<std::int64_t> TheBallManager::getBetSteps() const {
    // round(wallet * k / 10), halves up, in whole numbers: no float error at
    // the halves (5 chips -> 1, 1, 2, 2, 3).
    const std::int64_t wallet = std::clamp<std::int64_t>(dataManager->getWallet(), 0, INT64_MAX / 20);
    std::vector<std::int64_t> steps;
    // The clamp keeps the product in range: at k = 5 it is at most about half of INT64_MAX. A
    // wallet of 25 gives 3, 5, 8, 10, 13; one of 0 or below gives five zeros.
    for (std::int64_t k = 1; k <= 5; ++k) steps.push_back((2 * wallet * k + 10) / 20);
    return steps;
}

// Stores the line without calling usableField or notify. Fewer than 11 steps give a shorter line,
// and a value that is no array gives an empty one.
void TheBallManager::setRiskPrizes(const json& steps) {
    if (!hasData()) ballData_ = json::object();
    json line = json::array();
    for (std::size_t i = 0; i < kPrizeCount && steps.is_array() && i < steps.size(); ++i)
        line.push_back(engine::json::getNumber(steps[i], "chips", 0, "theBallManager"));
    (*ballData_)["riskPrizes"] = std::move(line);
}

void TheBallManager::riskBet(int betStep, std::int64_t betAmount, ReplyFn onOk, ReplyFn onError) {
    connectionManager->theWallRiskBet(betStep, betAmount, std::move(onOk), std::move(onError));
}

void TheBallManager::playNormalMode(int pos1, int pos2, int pos3, ReplyFn onOk, ReplyFn onError) {
    const json positions = json::array({pos1, pos2, pos3});
    auto done = [onOk = std::move(onOk), onError = std::move(onError)](bool usable, const json& reply) {
        if (usable ? onOk : onError) (usable ? onOk : onError)(reply);
    };
    // A reply that arrives can still end in onError, when takePlayReply finds it unusable. A
    // failed call starts no reload.
    connectionManager->theWallPlayNormalMode(
        positions, [done](const json& reply) { TheBallManager::takePlayReply(reply, true, done); },
        [done](const json& reply) { done(false, reply); });
}

void TheBallManager::playRiskMode(int pos, ReplyFn onOk, ReplyFn onError) {
    auto done = [onOk = std::move(onOk), onError = std::move(onError)](bool usable, const json& reply) {
        if (usable ? onOk : onError) (usable ? onOk : onError)(reply);
    };
    connectionManager->theWallPlayRiskMode(
        json::array({pos}), [done](const json& reply) { TheBallManager::takePlayReply(reply, false, done); },
        [done](const json& reply) { done(false, reply); });
}

void TheBallManager::takePlayReply(const json& reply, bool sortPaths,
                                   const std::function<void(bool, const json&)>& done) {
    // Works on a copy, as reply is const. Indexing adds ballData when it is absent, so done gets
    // an object there whatever the server sent.
    json decoded = reply.is_object() ? reply : json::object();
    json& data = decoded["ballData"];
    if (!data.is_object()) data = json::object();
    auto paths = decodedList(data, "paths");
    auto collisions = decodedList(data, "collisions");
    // A replay needs each path to start at a point: the server has used the
    // bugs or the stake either way, so an unusable reply is a failed play
    // after the reload that brings what it booked.
    const bool usable = paths && collisions && !paths->empty() &&
                        std::all_of(paths->begin(), paths->end(),
                                    [](const json& p) { return p.is_array() && !p.empty() && isPoint(p[0]); });
    if (usable) {
        // The check above makes a[0][0] a number for every path. Equal starts keep their order:
        // start x values 300, 100, 300 come out as second, first, third.
        if (sortPaths)
            std::stable_sort(paths->begin(), paths->end(), [](const json& a, const json& b) {
                return a[0][0].get<double>() < b[0][0].get<double>();
            });
        data["paths"] = std::move(*paths);
        data["collisions"] = std::move(*collisions);
    } else {
        engine::log::warn("theBallManager: the play reply holds no usable paths and collisions");
        // Removes the raw text, so onError does not meet an undecoded field.
        data.erase("paths");
        data.erase("collisions");
    }
    // On success the callback runs before the reload is requested, so that load cannot have
    // replaced the record yet; on failure the reload is requested first.
    if (usable) done(true, decoded);
    theBallManager->getData();
    if (!usable) done(false, decoded);
}

void TheBallManager::openBallBoard() { openBallBoard(nullptr); }

void TheBallManager::openBallBoard(const json& playIntro) {
    // Only a literal false turns the sound off; null, 0 or an object leaves it on.
    const bool intro = !(playIntro.is_boolean() && !playIntro.get<bool>());
    const auto resets = resets_;
    uiManager->initFeature(
        kPack, kit::S_("vivudadarevent.title"),
        [resets, intro](bool ok, const json&, int code) {
            if (!ok) return engine::log::info("ball-drop pack missing (" + std::to_string(code) + "); the board stays shut");
            if (theBallManager->resets_ != resets) return engine::log::debug("ball-drop board of an ended login not opened");
            const json params = {{"introSound", intro}};
            // Refused within another opening's block: the player's tap is kept.
            if (uiManager->showOverlay(kBoardOverlay, params) == OverlayResult::Refused)
                uiManager->showOverlayOrQueue(kBoardOverlay, params);
        },
        "");
}
