#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

// A JSON value held by a record or manager whose header cannot include the
// full JSON library. Copies copy the value; a default box holds null.
class JsonBox {
public:
    JsonBox();
    JsonBox(const nlohmann::json& value);  // NOLINT: boxes stand in for values
    JsonBox(const JsonBox& other);
    JsonBox(JsonBox&& other) noexcept;
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(JsonBox&& other) noexcept;
    JsonBox& operator=(const nlohmann::json& value);
    ~JsonBox();

    const nlohmann::json& get() const { return *value_; }
    nlohmann::json& get() { return *value_; }
    const nlohmann::json& operator*() const { return *value_; }
    nlohmann::json& operator*() { return *value_; }
    const nlohmann::json* operator->() const { return value_.get(); }
    nlohmann::json* operator->() { return value_.get(); }

private:
    std::unique_ptr<nlohmann::json> value_;
};
