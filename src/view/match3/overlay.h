#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class TextObject;
}

// How the two variants of the match-three card differ.
struct Match3Variant {
    std::string folder;       // images and pack: "match3" or "match3chips"
    std::string tutorialKey;  // the local setting that marks the tutorial seen
    bool chips = false;       // the chips variant (symbols) rather than prizes

    static const Match3Variant& prize();
    static const Match3Variant& chipsCard();
};

// The match-three card: nine covered fields of which the player picks three,
// one request each; a field flips only when the manager tells of the
// server's answer. After the third pick the other fields turn over, a match
// of three shows the won item, then the chips layer counts up the total, and
// one tap collects: the coins fly to the wallet and the overlay closes once
// the server booked it.
class Match3Overlay : public BaseOverlay {
public:
    static constexpr int kPicks = 3;
    static constexpr std::int64_t kReplayStepMs = 300;
    static constexpr std::int64_t kRevealAllAfterMs = 500;
    static constexpr std::int64_t kResultAfterMs = 3000;
    static constexpr std::int64_t kCountMs = 1950;

    // One field of the grid, by position 1 to 9.
    struct Field {
        int position = 0;
        bool hidden = true;  // covered, and not tapped
        std::shared_ptr<engine::Group> view, covered, uncovered;
        std::shared_ptr<engine::DisplayObject> neutral, picked, check;
        std::shared_ptr<engine::Group> picture, badge;
    };

    explicit Match3Overlay(const Match3Variant& variant) : variant_(variant) {}

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests read of a showing.
    const std::vector<Field>& fields() const { return fields_; }
    std::size_t picksShown() const { return selected_.size(); }
    bool canTapLayer() const { return canTapLayer_; }
    bool isRevealed() const { return isRevealed_; }
    bool isTutorialShown() const { return showTutorial_; }
    const std::shared_ptr<engine::Group>& wonLayer() const { return wonGrp_; }
    const std::shared_ptr<engine::Group>& chipsLayer() const { return resultGrp_; }
    const std::shared_ptr<engine::DisplayObject>& chipsLayerTapArea() const { return resultTap_; }
    const std::shared_ptr<engine::DisplayObject>& wonLayerTapArea() const { return wonTap_; }
    const std::shared_ptr<engine::DisplayObject>& tutorialTapArea() const { return tutorialTap_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    bool isCollecting() const { return collecting_; }
    bool coinsFlown() const { return coinsFlown_; }

private:
    void present() override;
    void createField(int position);
    void createSideColumn();
    void onFieldTap(int position);
    void revealNextPick();
    void reveal(Field& field, bool byPlayer, double chips, const std::string& item);
    void showPicture(Field& field, const std::string& item);
    void onFlipped();
    void evaluate();
    void revealAllFields();
    void showCheckMark(Field& field);
    void showWonLayer();
    void showChipRewardLayer();
    void blinkHeader(const std::shared_ptr<kit::TextObject>& header);
    void onCollectTap();
    void createCoinFlow();
    void showTutorial();
    void dismissTutorial();
    std::shared_ptr<engine::DisplayObject> itemPicture(const std::string& item, bool big);
    std::shared_ptr<engine::DisplayObject> winBackground() const;
    // Runs fn later on this showing only (a close ends it).
    template <class Fn>
    auto guarded(Fn fn);
    template <class Fn>
    void onTap(const std::shared_ptr<engine::DisplayObject>& object, Fn fn);
    std::string img(const std::string& name) const { return variant_.folder + "/" + name; }

    const Match3Variant& variant_;
    std::vector<Field> fields_;
    std::vector<int> selected_;  // positions of the picks shown, in order
    std::vector<std::shared_ptr<engine::Group>> sideRows_;
    std::vector<std::shared_ptr<kit::TextObject>> sideAmounts_;
    std::vector<std::shared_ptr<engine::DisplayObject>> sideChecks_;
    std::shared_ptr<engine::Group> fieldGrp_, prizeGrp_, wonGrp_, resultGrp_, tutorialGrp_, coinGrp_;
    std::shared_ptr<engine::DisplayObject> resultTap_, wonTap_, tutorialTap_;
    std::shared_ptr<kit::TextObject> header_, amount_;
    // The pick instruction beside the grid; it goes once the picks are over.
    std::shared_ptr<kit::TextObject> pickHint_;
    // Under the total after a refused collect: the player may tap again.
    std::shared_ptr<kit::TextObject> collectNote_, collectHint_;
    // Under the grid after a refused pick: the player may tap a field again.
    std::shared_ptr<kit::TextObject> pickNote_;
    std::uint64_t showing_ = 0;
    bool isRevealed_ = false;
    bool canTapLayer_ = true;
    bool showTutorial_ = false;
    bool resultShown_ = false;
    bool collecting_ = false;
    bool coinsFlown_ = false;
};

// Both variants under their module paths.
void registerMatch3Overlays(OverlayRegistry& registry);
