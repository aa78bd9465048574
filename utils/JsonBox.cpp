/*
 * Keeps one JSON value on the heap so the header needs only its forward declaration; construction
 * allocates, while assignments change or swap existing values.
 */
#include "utils/JsonBox.h"

#include <nlohmann/json.hpp>

JsonBox::JsonBox() : value_(std::make_unique<nlohmann::json>()) {}
JsonBox::JsonBox(const nlohmann::json& value) : value_(std::make_unique<nlohmann::json>(value)) {}
JsonBox::JsonBox(const JsonBox& other) : value_(std::make_unique<nlohmann::json>(*other.value_)) {}
// The source receives the new null in exchange, so its accessors still have a value to return.
JsonBox::JsonBox(JsonBox&& other) noexcept : value_(std::make_unique<nlohmann::json>()) {
    value_->swap(*other.value_);
}
JsonBox& JsonBox::operator=(const JsonBox& other) {
    if (this != &other) *value_ = *other.value_;
    return *this;
}
JsonBox& JsonBox::operator=(JsonBox&& other) noexcept {
    if (this != &other) value_->swap(*other.value_);
    return *this;
}
JsonBox& JsonBox::operator=(const nlohmann::json& value) {
    *value_ = value;
    return *this;
}
JsonBox::~JsonBox() = default;
