#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/view/factory/base-overlay.h"

struct BulkImageList;

// What the competitions' help overlays share: their remote pictures from
// "events/" + the help record's theme (else slug) + "/infolayer/", a spinner
// while they load, closing when one fails, and two buttons that pop in and
// answer only once the continue button is in place. The first touch on
// either closes the help and stops all sounds; the darkened background
// closes it at any time.
class CompetitionHelpOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kPopMs = 500, kPulseMs = 1000;

    // params: {teaserData (the help record), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // The parts tests read; null until the pictures are in.
    const std::shared_ptr<BulkImageList>& images() const { return list_; }
    bool buttonsActive() const { return active_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::DisplayObject>& continueButton() const { return continueButton_; }

protected:
    // Key and file (inside the folder) of each picture.
    using Pictures = std::vector<std::pair<std::string, std::string>>;
    virtual Pictures pictures() const = 0;
    // Pictures outside the folder: key and whole content path.
    virtual Pictures otherPictures() const { return {}; }
    // Lays the page out of the loaded pictures, then calls popButtons.
    virtual void build(BulkImageList& list) = 0;
    // The picture of `key` placed at (x, y) in the content; null when missing.
    std::shared_ptr<engine::DisplayObject> place(BulkImageList& list, const char* key, double x, double y);
    void popButtons(std::shared_ptr<engine::DisplayObject> close, std::int64_t closeDelayMs,
                    std::shared_ptr<engine::DisplayObject> next, std::int64_t nextDelayMs);
    virtual const char* context() const = 0;

private:
    void pulse();
    void onButton();

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::DisplayObject> closeButton_, continueButton_;
    bool active_ = false, built_ = false;
};
