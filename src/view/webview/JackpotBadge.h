#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace engine {
class Group;
}

// The running slot's jackpot tiers in a strip under the page: each tier's
// label and amount, top tier first. A tap opens the tier activation layer
// for that game, where an open tier restarts it at the tier's bet.
class JackpotBadge {
public:
    static constexpr double kHeight = 32;
    static constexpr const char* kName = "gameview.jackpots";

    // Null unless the game record lists jackpots and the server offers the
    // tier display.
    static std::unique_ptr<JackpotBadge> create(const nlohmann::json& game);
    ~JackpotBadge();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Centred on x with its middle at y, in content units, at most maxWidth wide.
    void placeAt(double x, double y, double maxWidth);
    void destroy();

private:
    explicit JackpotBadge(nlohmann::json game) : game_(std::move(game)) {}
    void build(const nlohmann::json& tiers);
    double width() const;

    nlohmann::json game_;
    std::shared_ptr<engine::Group> view_;
    std::size_t tierCount_ = 0;
};
