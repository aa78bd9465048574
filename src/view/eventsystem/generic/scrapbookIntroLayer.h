#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/manager/teasermanager/HelpPreload.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class LegacyTeaserRegistry;
namespace kit {
class RemoteSourceImage;
}

// The full-screen introduction of a seasonal scrapbook event: over the
// darkener the upper half with the member's background, headline, cards
// and chips pictures, the lower half with a radial-gradient panel and five
// lines of text, the title band between them and the go button. Opened
// with {callBack} after `preload`; the go button runs the callback once
// per showing, the close sounds and closes. The members differ by their
// row and by the scene they add.
class ScrapbookIntroLayer : public BaseOverlay, public HelpPreload {
public:
    static constexpr double kBandHeight = 25, kTextTop = 38;
    static constexpr std::int64_t kDecorationMs = 300, kSceneMs = 500;

    struct Member {
        // The pictures' and texts' slug ("scrapbook-events/<slug>/intro/...",
        // "<slug>.intro_title") and the folder of the app's own pictures.
        std::string slug, folder;
        // The band's colour; empty: two halves, brown outside, gold inside.
        std::string band;
        std::string inner, outer, base, button;
        std::string openSound;
        // Played in this order after the callback, each after its delay.
        std::vector<std::pair<std::string, std::int64_t>> closeSounds = {};
        std::string titleBottom = "cccccc";
        // How far below the centre line the pictures' bottom edges stand.
        double cardsBelow = 20, headlineBelow = 10;
        // The slides: half the picture's width less these.
        double cardsLess = 30, chipsLess = 7;
        std::int64_t headlineDelayMs = 600;
        double headlineFrom = 0.01;
        bool streamers = true;
        // Further pictures the scene needs, untranslated.
        std::vector<std::string> scenePictures = {};
    };

    explicit ScrapbookIntroLayer(Member member);
    ~ScrapbookIntroLayer() override;

    void preload(std::function<void()> onReady, std::function<void()> onError) override;
    void init(const OverlayParams& params) override;
    // The go button: once per showing.
    void hide();
    void destroy() override;

    // Every remote picture of a showing, in the order they are asked for.
    std::vector<std::string> pictureUrls() const;
    const Member& member() const { return member_; }
    bool isOpen() const { return root_ != nullptr; }

    // What is shown (tests read these).
    const std::shared_ptr<engine::Group>& root() const { return root_; }
    const std::shared_ptr<engine::Group>& decoration() const { return decoration_; }
    const std::shared_ptr<engine::Group>& fireworks() const { return fireworks_; }
    const std::shared_ptr<engine::Group>& top() const { return top_; }
    const std::shared_ptr<engine::Group>& goButton() const { return goButton_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& streamers() const { return streamers_; }
    const std::vector<std::shared_ptr<engine::Group>>& subTexts() const { return subTexts_; }

protected:
    // A remote picture of the member, its bottom edge at its group's origin.
    std::shared_ptr<engine::Group> remotePicture(const std::string& name, bool translated);
    std::shared_ptr<engine::DisplayObject> image(engine::Group& parent, const std::string& name);
    // Runs fn after delayMs while the showing that armed it is open.
    void later(std::int64_t delayMs, std::function<void()> fn);

    // Scene steps of a member: built between the decoration group and the
    // cards (behind the pictures) and after the headline (in front of
    // them); started with the entrance; at 300 ms after the streamers; at
    // 500 ms; before the callback of hide; at destroy.
    virtual void buildBehind(engine::Group&) {}
    virtual void buildInFront(engine::Group&) {}
    virtual void startScene() = 0;
    virtual void atDecoration() {}
    virtual void atScene() {}
    virtual void beforeCallBack() {}
    virtual void destroyScene() = 0;
    // The top background; the new-year layer puts a second one behind the fireworks.
    virtual std::string topBackground() const { return "background"; }
    virtual void buildBehindFireworks(engine::Group&) {}
    // The band's bars and the title over them, built last before the button.
    virtual void buildFront(engine::Group&) {}

    const std::shared_ptr<engine::DisplayObject>& topBackgroundImage() const { return background_; }
    const std::shared_ptr<engine::Group>& headline() const { return headline_; }

private:
    void initAssets();
    void initTween();
    void dropStreamers();

    Member member_;
    std::function<void()> callBack_;
    std::uint64_t showing_ = 0;
    bool hidden_ = false;
    std::shared_ptr<engine::Group> root_, top_, fireworks_, decoration_, cards_, chips_, headline_, panel_,
        band_, goButton_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::vector<std::shared_ptr<engine::DisplayObject>> streamers_;
    std::vector<std::shared_ptr<engine::Group>> subTexts_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures_;
};

// A layer of `folder` in the overlay registry, named in the older teasers'.
void registerScrapbookIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers, const char* folder,
                                 std::function<std::shared_ptr<ScrapbookIntroLayer>()> make);
