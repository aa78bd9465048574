#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

// Display objects as a person sees them: the first one in tree order (as the
// tree dump lists them) that is shown, it and every group above it visible
// with some alpha, and, when `under` is set, inside a group of that name.
std::shared_ptr<engine::DisplayObject> findShownNamed(const std::string& name, const std::string& under = {});
// The same for a text object showing exactly `text`.
std::shared_ptr<engine::DisplayObject> findShownText(const std::string& text, const std::string& under = {});
// Every shown object that `match` takes, in tree order.
std::vector<std::shared_ptr<engine::DisplayObject>> findAllShown(
    const std::function<bool(const engine::DisplayObject&)>& match);
