/*
 * Builds a board field from its setup entry: the picture, an optional label on top and the
 * position come from create(), which keeps a copy of the entry. The id and the step sounds are
 * read from that copy when asked for, so no other state has to be kept in step with it.
 */
#include "src/view/boardgame/elements/field.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
constexpr const char* kFieldContext = "boardgame.field";
}

std::shared_ptr<BoardField> BoardField::create(const std::string& theme, const json& entry) {
    if (!entry.is_object()) {
        engine::log::error("board field without a setup entry");
        return nullptr;
    }
    std::shared_ptr<BoardField> field(new BoardField(theme));
    field->entry_ = entry;
    // One name for every field: checks and dumps tell the path from the scenery by it.
    field->view_->setName("boardgame.field");
    // An entry without an assetId falls back to the picture "field_default".
    field->themeImage(field->view_, "field_" + engine::json::getString(entry, "assetId", "default", kFieldContext));
    const std::string text = labelText(entry);
    if (!text.empty()) {
        kit::Utils::createTextOption(field->view_.get(),
                                     {.text = text, .size = 10, .font = UiManager::getRegularFont(),
                                      .color = kit::ColorSpec(engine::json::getString(entry, "fieldTextColor", "3d2d05",
                                                                                      kFieldContext))});
    }
    field->view_->setPosition(engine::json::getNumber(entry, "posX", 0, kFieldContext),
                              engine::json::getNumber(entry, "posY", 0, kFieldContext));
    return field;
}

int BoardField::id() const { return static_cast<int>(engine::json::getInt(entry_, "id", 0, kFieldContext, engine::json::range::kIndex)); }

// A string in fieldTextId decides alone: an empty one means no label, any other is looked up as a
// localization key. Without such a string the label is the id less one, so the field with id 5
// shows "4" and the first field, id 1, shows "0".
std::string BoardField::labelText(const json& entry) {
    const json& slug = engine::json::field(entry, "fieldTextId");
    if (slug.is_string()) return slug.get<std::string>().empty() ? std::string() : kit::S_(slug.get<std::string>());
    return std::to_string(engine::json::getInt(entry, "id", 0, kFieldContext, engine::json::range::kIndex) - 1);
}

void BoardField::step() const {
    const std::string name = engine::json::getString(entry_, "stepSound", "", kFieldContext);
    if (!name.empty()) sound(name);
}

// With playSound false the call is silent even if the entry names a sound.
void BoardField::stepLeave(bool playSound) const {
    const std::string name = engine::json::getString(entry_, "leaveSound", "", kFieldContext);
    if (playSound && !name.empty()) sound(name);
}
