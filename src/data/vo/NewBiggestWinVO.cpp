/*
 * Turns the pushed win record into four plain numbers and back into JSON under the same keys, so
 * the output of toJson() has the shape fromServer() reads.
 */
#include "src/data/vo/NewBiggestWinVO.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace {

double read(const nlohmann::json& data, const char* key) {
    auto value = jsonvalues::toNumber(engine::json::field(data, key));
    // Tests whether there is a value, not how large it is: a sent 0 is returned without a log
    // line.
    if (!value) {
        engine::log::error(std::string("[VO-ERROR] NewBiggestWinVO->") + key + " is nil");
        return 0;
    }
    return *value;
}

}  // namespace

NewBiggestWinVO NewBiggestWinVO::fromServer(const nlohmann::json& serverData) {
    NewBiggestWinVO vo;
    vo.winAmount = read(serverData, "winAmount");
    vo.bonusAmount = read(serverData, "bonusAmount");
    vo.multiplier = read(serverData, "multiplier");
    vo.currentMaxWin = read(serverData, "currentMaxWin");
    return vo;
}

nlohmann::json NewBiggestWinVO::toJson() const {
    return {{"winAmount", winAmount},
            {"bonusAmount", bonusAmount},
            {"multiplier", multiplier},
            {"currentMaxWin", currentMaxWin}};
}
