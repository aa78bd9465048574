#include "competition_frames.h"

#include <mutex>

#include <flatbuffers/idl.h>

namespace testserver {
namespace {

// The server's own copy of the competition message schema.
constexpr const char* kSchema = R"(
namespace competition.server;
enum UserStatus : byte { UNKNOWN = 0, MATCHING = 1, RUNNING = 2, PENDING = 3, PAID = 4 }
enum GameStatus : byte { NONE = 0, PREPARING = 1, RUNNING = 2, FINISHED = 3, CANCELED = 4 }
enum ClientType : byte { STATUS = 0, GAME = 1 }
enum StepRewardStatus : byte { NONE = 0, DEFAULT = 1, BOOKED = 2, REWARDED = 3 }
table Reward { type: string; subType: string; amount: string; value: string; }
table GameStepReward { progress: string; reward: Reward; status: byte = 0; }
table ClientReward { reward: string; place: string; progress: string; coins: string; overtaken: string; }
table ClientStatus { status: byte = 0; reward: ClientReward; additionalRewards: [GameStepReward]; amount: string; }
table ClientUser { userId: string; place: string; reward: string; progress: string; active: bool = false;
                   coins: string; overtaken: string; index: string; oneRound: string; endTime: string;
                   frozenBy: string; stolenCoins: string; }
table ClientTeam { teamId: string; users: [ClientUser]; }
table ClientCoinState { userIndex: string; endTime: string; }
table ClientGame { gameId: string; start: string; status: byte = 0; teams: [ClientTeam]; avg: string;
                   end: string; additionalRewards: [GameStepReward]; coinStates: [ClientCoinState]; }
table ClientClaim { amount: string; }
union ClientPayload { ClientGame, ClientStatus, ClientClaim }
table ClientMessage { type: byte = 0; payload: ClientPayload; }
root_type ClientMessage;
)";

}  // namespace

std::optional<std::string> competitionFrame(const nlohmann::json& frame, std::string* error) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  flatbuffers::IDLOptions options;
  options.strict_json = false;
  flatbuffers::Parser parser(options);
  if (!parser.Parse(kSchema) || !parser.Parse(frame.dump().c_str())) {
    if (error) *error = parser.error_;
    return std::nullopt;
  }
  std::string out(1, '\0');
  out.append(reinterpret_cast<const char*>(parser.builder_.GetBufferPointer()), parser.builder_.GetSize());
  return out;
}

}  // namespace testserver
