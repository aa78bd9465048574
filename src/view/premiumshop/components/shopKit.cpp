/*
 * Builds the shop's texts: both builders fill a common option set through option(), add their own
 * width rule and hand it to the kit, while colours come from the theme table held by
 * premiumShopManager.
 */
#include "src/view/premiumshop/components/shopKit.h"

#include <nlohmann/json.hpp>

#include "src/view/premiumshop/manager.h"
#include "utils/kit/TextKit.h"

namespace shopKit {

std::string themeColor(const char* name) {
    const nlohmann::json& value = premiumShopManager->getThemeConfigValue(name);
    // A setting that is missing or not text falls back to white: COLOR3 under derby2019 has no
    // entry, so the result is "ffffff".
    return value.is_string() ? value.get<std::string>() : "ffffff";
}

namespace {

kit::TextOption option(const std::string& value, double size, const std::string& hex, double x, double y) {
    kit::TextOption o;
    o.text = value;
    o.size = size;
    o.color = hex;
    o.x = x;
    o.y = y;
    return o;
}

}  // namespace

std::shared_ptr<kit::TextObject> text(engine::Group* parent, const std::string& value, double size,
                                      const std::string& hex, double x, double y, std::optional<double> maxWidth) {
    kit::TextOption o = option(value, size, hex, x, y);
    o.maxWidth = maxWidth;
    return kit::Utils::createTextOption(parent, o);
}

std::shared_ptr<kit::TextObject> wrapped(engine::Group* parent, const std::string& value, double size,
                                         const std::string& hex, double x, double y, double width) {
    kit::TextOption o = option(value, size, hex, x, y);
    // The area width breaks the line; text() sets maxWidth instead.
    o.maxAreaWidth = width;
    o.align = "center";
    return kit::Utils::createTextOption(parent, o);
}

}  // namespace shopKit
