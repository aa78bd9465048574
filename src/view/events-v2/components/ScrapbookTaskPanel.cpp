#include "src/view/events-v2/components/ScrapbookTaskPanel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {

constexpr const char* kCollectTimer = "animcollect";
constexpr double kTextRimMargin = 8;
// The counter's plate keeps this far inside the panel's lower edge, clear of
// its frame line.
constexpr double kPlateRimMargin = 8;
// The symbol stands this far above the plate's middle, its sticker clear of
// the plate.
constexpr double kSymbolLift = 25;
// The symbol and its counter stand this far inside the panel's left rim, and
// the collect button as far inside its right rim.
constexpr double kSideMargin = 7;
// Between the counter's column and the collect button.
constexpr double kColumnGap = 4;
// The collect label keeps clear of its button's rim.
constexpr double kLabelMargin = 7;

}  // namespace

ScrapbookTaskPanel::ScrapbookTaskPanel(Look look, std::function<std::string(const std::string&)> ingamePath,
                                       std::function<void()> onCollect)
    : look_(std::move(look)), ingamePath_(std::move(ingamePath)), onCollect_(std::move(onCollect)) {}

ScrapbookTaskPanel::~ScrapbookTaskPanel() = default;

std::shared_ptr<engine::Group> ScrapbookTaskPanel::build(engine::Group& parent, BulkImageList& list,
                                                         std::shared_ptr<TweenGroup> tweens) {
    tweens_ = std::move(tweens);
    panel_ = kit::_newGrp(&parent);
    // The task's words fill the plate right of the symbol and keep off its rim.
    double textLeft = -15, textRight = 45, plateY = 22, symbolX = -26, buttonRight = 43;
    auto* amount = list.find("bg_amount");
    const double plateWidth = amount && amount->group ? amount->group->width() : 30;
    if (auto* bg = list.find("bg_counter"); bg && bg->group) {
        panel_->insert(bg->group);
        const double half = bg->group->width() / 2;
        symbolX = -half + kSideMargin + plateWidth / 2;
        textLeft = symbolX + plateWidth / 2 + kColumnGap;
        textRight = std::min(textRight, half - kTextRimMargin);
        buttonRight = half - kSideMargin;
        // The plate sits on the symbol's foot, wholly inside the panel's frame.
        const double plateHalf = amount && amount->group ? amount->group->height() / 2 : 10;
        plateY = std::min(plateY, bg->group->height() / 2 - plateHalf - kPlateRimMargin);
    }
    taskText_ = kit::Utils::createTextOption(panel_.get(), {.text = "", .size = 9, .font = FNT->numberCondensed(),
                                                            .color = "FFFFFF", .x = (textLeft + textRight) / 2,
                                                            .maxAreaWidth = textRight - textLeft});
    symbolSlot_ = kit::_newGrp(panel_);
    symbolSlot_->setPosition(symbolX, std::min(0.0, plateY - kSymbolLift));
    auto plate = kit::_newGrp(panel_);
    plate->setPosition(symbolX, plateY);
    if (amount && amount->group) plate->insert(amount->group);
    counter_ = kit::Utils::createTextOption(plate.get(), {.text = "10", .size = 10, .font = FNT->numberCondensed(),
                                                          .color = "FFFFFF"});
    if (auto* check = list.find("icon_check"); check && check->group) {
        check_ = check->group;
        plate->insert(check_);
        check_->setVisible(false);
    }
    if (auto* button = list.find("btn_collect"); button && button->group) {
        collectImage_ = button->group;
        auto tap = kit::TouchGroupButton::create(collectImage_, [collect = onCollect_] {
            if (collect) collect();
        });
        collect_ = tap->view();
        collect_->setName("scrapbooktask.collect");
        panel_->insert(collect_);
        // Over the task's words, which a full field no longer needs, in the
        // middle between the counter's plate and the panel's right rim; its
        // label wraps inside the button's face.
        collect_->setPosition((textLeft + buttonRight) / 2, 0);
        const double face = std::max(0.0, collectImage_->width() - 2 * kLabelMargin);
        kit::Utils::createTextOption(collect_.get(), {.text = kit::S_(look_.textGroup + ".collect_now"), .size = 8,
                                                      .font = FNT->bold(), .color = "FFFFFF",
                                                      .maxWidth = face, .maxHeight = collectImage_->height() - 4,
                                                      .maxAreaWidth = face});
        collect_->setVisible(false);
    }
    return panel_;
}

void ScrapbookTaskPanel::update() {
    if (!panel_) return;
    auto& scrapbook = *scrapbookEventManager;
    const std::int64_t field = scrapbook.getFirstNonCollectedGroupId();
    const std::int64_t stage = scrapbook.getFirstNonCollectedStageId();
    const double need = scrapbook.getTotalFieldPartsByStageId(stage);
    const auto& record = scrapbook.getFieldDataById(field);
    if (field == -1 || record.is_null()) return;
    const double parts = jsonvalues::toNumber(jr::field(record, "parts")).value_or(0);
    taskText_->setText(kit::S_(look_.textGroup + ".task",
                               {{"amount", jr::wholeNumber(need, 0, jr::range::kCount, "scrapbook:partsGroup")},
                                {"item", kit::S_(look_.textGroup + ".board_field_" + std::to_string(field))}}));
    counter_->setText(std::to_string(jr::wholeNumber(parts, 0, jr::range::kCount, "scrapbook:parts")));
    if (field != currentFieldId_) showSymbol(field);
    if (look_.hover) {
        kit::Anim::hover(symbolSlot_);
        kit::Anim::hover(counter_->group());
    }
    const bool full = parts == need;
    if (full) {
        std::weak_ptr<engine::DisplayObject> image = collectImage_;
        tweens_->timerId(kCollectTimer, kCollectFlashMs, [image] {
            if (auto i = image.lock()) kit::Anim::fadeInFlash(i, 0.3);
        }, 0);
    } else {
        tweens_->stopIdTimer(kCollectTimer);
    }
    if (collect_) collect_->setVisible(full);
    // The collect button lies where the words were.
    taskText_->group()->setVisible(!(full && collect_));
    if (check_) check_->setVisible(full);
    counter_->group()->setVisible(!full);
}

void ScrapbookTaskPanel::showSymbol(std::int64_t fieldId) {
    currentFieldId_ = fieldId;
    if (symbol_) symbol_->destroy();
    symbol_ = kit::RemoteSourceImage::create(
        {.url = ingamePath_("collectable/" + std::to_string(fieldId) + ".png"), .fromContentServer = true});
    symbolSlot_->insert(symbol_->getDisplayGroup());
}

void ScrapbookTaskPanel::destroy() {
    if (tweens_) tweens_->stopIdTimer(kCollectTimer);
    if (symbol_) symbol_->destroy();
    symbol_.reset();
}
