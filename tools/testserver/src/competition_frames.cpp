#include "competition_frames.h"

#include <mutex>

#include <cstdint>
#include <vector>

#include <flatbuffers/idl.h>
#include <flatbuffers/reflection.h>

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

// Frames are built and read on more than one thread (the I/O thread, tests): one parse at a time.
std::mutex parserMutex;

}  // namespace

std::optional<std::string> competitionFrame(const nlohmann::json& frame, std::string* error) {
  const std::lock_guard lock(parserMutex);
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

std::optional<nlohmann::json> competitionFrameJson(std::string_view bytes) {
  if (bytes.size() < 5 || bytes.front() != '\0') return std::nullopt;
  // A copy on the heap, aligned for the buffer's scalars as a client's reader wants them.
  const std::vector<std::uint8_t> buffer(bytes.begin() + 1, bytes.end());
  const std::lock_guard lock(parserMutex);
  flatbuffers::IDLOptions options;
  options.strict_json = true;  // quoted keys, as a JSON parser reads them
  flatbuffers::Parser parser(options);
  if (!parser.Parse(kSchema)) return std::nullopt;
  parser.Serialize();  // the schema as reflection data, for its verifier
  const auto* schema = reflection::GetSchema(parser.builder_.GetBufferPointer());
  if (!schema->root_table() || !flatbuffers::Verify(*schema, *schema->root_table(), buffer.data(), buffer.size()))
    return std::nullopt;
  std::string text;
  if (!flatbuffers::GenerateText(parser, buffer.data(), &text)) return std::nullopt;
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace testserver
