#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class ThermometerOverview;

// One page of the temperature lottery's overview. A page object lives as
// long as the overview's module and serves every showing; init builds its
// view, destroy removes it.
class ThermometerPage {
public:
    virtual ~ThermometerPage();
    virtual void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) = 0;
    virtual void destroy() = 0;
    const std::string& getId() const { return id_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

protected:
    // For answers that may come after the page object is gone.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    std::string id_;
    std::shared_ptr<engine::Group> view_;

private:
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};
