/*
 * Keeps the JSON record behind a shared pointer to const, so copied params share one record while
 * each copy has its own extras.
 */
#include "src/manager/uimanager/Overlay.h"

#include <nlohmann/json.hpp>

namespace {

std::shared_ptr<const nlohmann::json> emptyRecord() {
    static const auto empty = std::make_shared<const nlohmann::json>(nlohmann::json::object());
    return empty;
}

}  // namespace

OverlayParams::OverlayParams() : data_(emptyRecord()) {}

// Null becomes the shared empty object; other JSON, an array too, is copied as given.
OverlayParams::OverlayParams(const nlohmann::json& data)
    : data_(data.is_null() ? emptyRecord() : std::make_shared<const nlohmann::json>(data)) {}

OverlayParams::~OverlayParams() = default;
OverlayParams::OverlayParams(const OverlayParams&) = default;
OverlayParams& OverlayParams::operator=(const OverlayParams&) = default;
OverlayParams::OverlayParams(OverlayParams&&) noexcept = default;
OverlayParams& OverlayParams::operator=(OverlayParams&&) noexcept = default;

// Moving from params leaves their pointer null, so they read as the empty record.
const nlohmann::json& OverlayParams::data() const { return data_ ? *data_ : *emptyRecord(); }

// A key given twice keeps the later value.
OverlayParams& OverlayParams::with(std::string key, std::any value) & {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

// Keeps a chain on a temporary an rvalue, so its result can be moved on.
OverlayParams&& OverlayParams::with(std::string key, std::any value) && {
    extras_[std::move(key)] = std::move(value);
    return std::move(*this);
}

Overlay::~Overlay() = default;
