// Cost of the cloud transport's two steady steps: forming a command of 4 KiB (the command object,
// its triple-DES encryption, Base64 and the encoded form; goal 0.1 ms, which the cipher alone
// exceeds here: BM_OnlineTripleDes4KiB shows that floor) and one key renewal (random key and
// vector, a new cipher, the RSA wrap of the key under a 512-bit key; goal 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/net/Crypto.h"
#include "engine/net/HttpClient.h"
#include "game/online/CloudConfig.h"
#include "game/online/CloudServices.h"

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
