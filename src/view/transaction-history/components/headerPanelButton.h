#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

// One tab of the transaction history's tab bar: its picture (active or not)
// with the label; a tap anywhere on it calls back with its id.
namespace headerPanelButton {

struct Record {
    std::string id;
    std::string text;
    bool active = false;
    std::string align = "left";
    std::function<void(const std::string& id)> callback;
};

Record createDataVo(std::string id = "", std::string text = "", bool active = false, std::string align = "left",
                    std::function<void(const std::string& id)> callback = {});

class Button {
public:
    static constexpr const char* kActiveImage = "transactionhistory/btn_active";
    static constexpr const char* kInactiveImage = "transactionhistory/btn_inactive";

    static std::shared_ptr<Button> init(Record record);
    explicit Button(Record record);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::string& getId() const { return record_.id; }
    void setActive(bool on);
    // Whether the active picture shows.
    bool getActive() const;
    void destroy();

private:
    Record record_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> active_, inactive_;
};

}  // namespace headerPanelButton
