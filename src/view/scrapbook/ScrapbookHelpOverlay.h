#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/view/factory/base-overlay.h"

class ScrapbookIntroPages;
struct BulkImageList;

// A scrapbook event's help: the intro pages over its info-layer pictures.
// Opened by a tap it always shows; started automatically it shows only while
// the event's intro is not switched off, else it closes at once. A picture
// that fails to load closes it. Each event gives its picture table, the
// owner of its intro flag and whether a background tap closes it.
class ScrapbookHelpOverlay : public BaseOverlay {
public:
    // key, file under "events/<asset slug>/infolayer/".
    using Pictures = std::vector<std::pair<std::string, std::string>>;

    // params: {teaserData (the help record), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // Null until the pictures are in (tests read it).
    const std::shared_ptr<ScrapbookIntroPages>& pages() const { return pages_; }

protected:
    // Whether an automatic showing shows the help.
    virtual bool introOn() const = 0;
    // The pictures, with the locale's short name and the edition's prize kind.
    virtual Pictures pictures(const std::string& locale, bool chipsOnly) const = 0;
    virtual bool backgroundTapCloses() const { return false; }

private:
    void loadAssets();
    void build();

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<ScrapbookIntroPages> pages_;
};
