// Cost of the cloud transport's two steady steps: forming a command of 4 KiB (the command object,
// its triple-DES encryption, Base64 and the encoded form; goal 0.1 ms, which the cipher alone
// exceeds here: BM_OnlineTripleDes4KiB shows that floor) and one key renewal (random key and
// vector, a new cipher, the RSA wrap of the key under a 512-bit key; goal 1 ms); and the largest
// friends-info reply applied in one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/net/Crypto.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/online/CloudConfig.h"
#include "game/online/CloudServices.h"
#include "game/online/FriendList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

constexpr size_t kCommandBytes = 4096;  // the text of the "data" value

struct OnlineFixture {
    OnlineFixture() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        key = engine::RsaPrivateKey::Generate(512);
        game::CloudConfig config = game::CloudConfig::Load();
        config.serviceURL = "http://127.0.0.1:1/cloud";
        config.rsaPublicKeyXml = key->PublicKeyXml();
        game::CloudConfig::Use(config);
        client = game::CloudServices::GetInstance();
    }
    ~OnlineFixture() { game::CloudConfig::Reset(); }
    engine::Runtime runtime;
    std::unique_ptr<engine::RsaPrivateKey> key;
    game::CloudServices* client = nullptr;
};

void BM_OnlineForm4KiBCommand(benchmark::State& state) {
    OnlineFixture fixture;
    std::string data;
    for (size_t i = 0; data.size() < kCommandBytes; ++i) data.push_back(static_cast<char>(' ' + i % 95));
    for (auto _ : state) {
        game::CloudServices::ParamsFormatter formatter;
        formatter.AddField("cmd", "setUsrPerProductData");
        formatter.AddField("userid", "player");
        formatter.AddField("prodId", "mygame");
        formatter.AddField("param", "_PlayerData");
        formatter.AddField("data", data);
        formatter.AddField("pw", "0123456789ABCDEF0123456789ABCDEF01234567");
        const std::string body = engine::HttpClient::EncodeForm(fixture.client->CreateWWWForm(formatter.ToString(), false));
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCommandBytes));
}
BENCHMARK(BM_OnlineForm4KiBCommand)->Unit(benchmark::kMicrosecond);

// The floor of the command above: triple DES alone over the same 4 KiB (OpenSSL's own rate on
// this machine, `openssl speed -evp des-ede3-cbc`, is near 27 MB/s, so about 0.15 ms).
void BM_OnlineTripleDes4KiB(benchmark::State& state) {
    const engine::Bytes key(24, 0x5a), iv(8, 0xa5);
    std::unique_ptr<engine::TripleDesCbc> cipher = engine::TripleDesCbc::Create(key, iv);
    const std::string plain(kCommandBytes, 'x');
    for (auto _ : state) {
        auto out = cipher->Encrypt(plain);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCommandBytes));
}
BENCHMARK(BM_OnlineTripleDes4KiB)->Unit(benchmark::kMicrosecond);

void BM_OnlineKeyRenewal(benchmark::State& state) {
    OnlineFixture fixture;
    for (auto _ : state) {
        fixture.client->RefreshSymmetricEncParams();
        benchmark::DoNotOptimize(fixture.client->SymmetricEncPasswordBase64().data());
    }
}
BENCHMARK(BM_OnlineKeyRenewal)->Unit(benchmark::kMicrosecond);

}  // namespace

// The friends-info reply of the largest size the transport accepts (1 MiB): 500 friends (the
// list's bound), each with a full record, parsed, checked and applied (goal: 10 ms in a frame).
// All at once it takes longer than a frame: the reply is read by the JSON reader, then each
// friend's record text again by the record's own reader. A fetched reply is therefore read in one
// frame and applied in slices over the following frames; the two per-frame figures are below.
namespace {

constexpr size_t kFriendsInfoBytes = 1 << 20;  // the transport's reply limit

// 500 friends' names and a reply just under the limit: records padded with an unknown key (which
// the record's reader skips) to fill it.
struct FriendsInfoReply {
    std::string names;
    std::string text;

    FriendsInfoReply() {
        game::PlayerPersistantInfo record;
        record.Initialize();
        record.PlayerData.Params.Experience = 12345;
        const std::string data = record.GetPlayerDataAsJsonStr();
        size_t padding = kFriendsInfoBytes / game::FriendList::kMaxFriends;
        for (;;) {
            nlohmann::json list = nlohmann::json::array();
            nlohmann::json reply = nlohmann::json::array();
            for (size_t i = 0; i < game::FriendList::kMaxFriends; ++i) {
                const std::string name = "friend" + std::to_string(i);
                list.push_back(name);
                nlohmann::json padded = nlohmann::json::parse(data);
                padded["Padding"] = std::string(padding, 'p');
                reply.push_back({{"name", name}, {"data", padded.dump()}});
            }
            text = reply.dump();
            names = list.dump();
            if (text.size() <= kFriendsInfoBytes) return;
            const size_t over = (text.size() - kFriendsInfoBytes) / game::FriendList::kMaxFriends + 1;
            padding = padding > over ? padding - over : 0;
        }
    }
};

void BM_OnlineFriendsInfo1MiB(benchmark::State& state) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
    engine::Runtime runtime;
    game::FriendList& list = engine::SceneObject::Create("Friends").AddComponent<game::FriendList>();
    const FriendsInfoReply reply;
    if (!list.RebuildFriendList(reply.names)) state.SkipWithError("the friend list did not take the names");
    for (auto _ : state) {
        list.ProcessFriendsInfo(reply.text);
        benchmark::DoNotOptimize(list.friends().data());
    }
    state.counters["reply_bytes"] = static_cast<double>(reply.text.size());
    state.counters["experience"] = list.friends().back().m_PPIData.Params.Experience;
    engine::Preferences::Install(nullptr);
}
BENCHMARK(BM_OnlineFriendsInfo1MiB)->Unit(benchmark::kMillisecond);

// The frames of a fetched reply: the frame that reads it, then each frame that applies
// FriendList::kFriendsInfoPerFrame of its friends.
void BM_OnlineFriendsInfoReadFrame(benchmark::State& state) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    const FriendsInfoReply reply;
    for (auto _ : state) {
        auto elements = game::FriendList::ParseFriendsInfo(reply.text);
        benchmark::DoNotOptimize(elements->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.text.size()));
}
BENCHMARK(BM_OnlineFriendsInfoReadFrame)->Unit(benchmark::kMillisecond);

void BM_OnlineFriendsInfoApplyFrame(benchmark::State& state) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
    engine::Runtime runtime;
    game::FriendList& list = engine::SceneObject::Create("Friends").AddComponent<game::FriendList>();
    const FriendsInfoReply reply;
    if (!list.RebuildFriendList(reply.names)) state.SkipWithError("the friend list did not take the names");
    const auto elements = game::FriendList::ParseFriendsInfo(reply.text);
    const size_t last = elements->size() - game::FriendList::kFriendsInfoPerFrame;  // the farthest names
    for (auto _ : state) {
        list.ApplyFriendsInfo(std::span(elements->data() + last, game::FriendList::kFriendsInfoPerFrame));
        benchmark::DoNotOptimize(list.friends().data());
    }
    engine::Preferences::Install(nullptr);
}
BENCHMARK(BM_OnlineFriendsInfoApplyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
