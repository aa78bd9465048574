#pragma once

#include <memory>

#include "src/view/events-v2/derby/helpteaser-overlay.h"

// The derby's winter help: the derby page under the winter edition's
// notice, which takes every touch until a tap on its picture removes it.
class DerbyWinterHelpOverlay : public DerbyEventHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby-xmas18.helpteaser-overlay";

    // The notice over the page (tests read it); null once tapped away.
    const std::shared_ptr<engine::Group>& notice() const { return notice_; }

protected:
    Pictures otherPictures() const override;
    void build(BulkImageList& list) override;
    const char* context() const override { return "derby winter help"; }
    void destroy() override;

private:
    std::shared_ptr<engine::Group> notice_, hiddenNotice_;
};
