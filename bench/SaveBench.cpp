// Cost of saving: the save cipher's CBC throughput next to OpenSSL's Blowfish in CBC mode in the
// same run (the goal is at least 0.8 of OpenSSL's rate; BM_SaveCipherVsOpenSSL reports the ratio
// directly), the text form the store keeps, and one full save of a long-played player record
// (JSON text, document, encryption, store, flush) into memory and into a preferences file.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/core/BlowFish.h"
#include "game/core/SaveGameCryptUtl.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::BlowFishCSMangled::BlowFish;

// Kept as hex text because the text benchmark and UseKey take it in this form; KeyBytes turns it
// into raw bytes for the CBC comparisons.
constexpr char kBenchKey[] = "3c5a7e9b1d2f40618293a4b5c6d7e8f9";

std::vector<uint8_t> KeyBytes() {
    return BlowFish::HexToBytes(kBenchKey);
}
// Eight bytes, the size of one Blowfish block, as CBC needs. Both ciphers start from this vector.
const std::vector<uint8_t> kIV = {1, 2, 3, 4, 5, 6, 7, 8};

// Fills the buffer with a fixed pattern, so each run encrypts the same bytes: 7, 38, 69 and so on,
// cut to eight bits, so index 9 gives 286 - 256 = 30.
std::vector<uint8_t> Plaintext(size_t size) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    return data;
}

// OpenSSL 3 keeps Blowfish in the legacy provider; null when it cannot be loaded.
class OpenSslBlowfish {
public:
    OpenSslBlowfish() {
        m_legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        // Loading any provider explicitly turns off OpenSSL's automatic loading of the default
        // one, so it is loaded here by hand next to the legacy one.
        m_default = OSSL_PROVIDER_load(nullptr, "default");
        // Without the legacy provider m_cipher stays null, which Available() reports; callers
        // check that before they call Encrypt.
        if (m_legacy != nullptr) m_cipher = EVP_CIPHER_fetch(nullptr, "BF-CBC", nullptr);
        m_context = EVP_CIPHER_CTX_new();
    }
    ~OpenSslBlowfish() {
        // The context and the cipher go before the providers that implement them. Both free
        // functions accept null, so a half-built object is destroyed correctly.
        EVP_CIPHER_CTX_free(m_context);
        EVP_CIPHER_free(m_cipher);
        if (m_default != nullptr) OSSL_PROVIDER_unload(m_default);
        if (m_legacy != nullptr) OSSL_PROVIDER_unload(m_legacy);
    }
    bool Available() const { return m_cipher != nullptr && m_context != nullptr; }

    // CBC over `in` (a multiple of 8 bytes) with the bench key and vector, no padding.
    bool Encrypt(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
        // The key is decoded and set up again on every call, so the time measured for OpenSSL
        // includes that work; it weighs less on 64 KiB than on 4 KiB.
        const std::vector<uint8_t> key = KeyBytes();
        const unsigned int keyLength = static_cast<unsigned int>(key.size());
        // Blowfish takes keys of varying length, so the length is passed as a parameter that must
        // reach the context before the key itself does.
        const OSSL_PARAM params[] = {
            OSSL_PARAM_construct_uint("keylen", const_cast<unsigned int*>(&keyLength)),
            OSSL_PARAM_construct_end()};
        int written = 0;
        int final = 0;
        // Leaves one spare block beyond the input. The vector keeps this size afterwards, so a
        // caller that reuses it pays for the allocation only once.
        out.resize(in.size() + 8);
        // The order matters, and && stops at the first failure. The first init picks the cipher
        // and key length, the second gives the key and vector, which also restarts the CBC chain
        // for each call. With padding off the output must be as long as the input; an input that
        // is not whole blocks makes the final step fail and the result false.
        return EVP_EncryptInit_ex2(m_context, m_cipher, nullptr, nullptr, params) == 1 &&
               EVP_EncryptInit_ex2(m_context, nullptr, key.data(), kIV.data(), nullptr) == 1 &&
               EVP_CIPHER_CTX_set_padding(m_context, 0) == 1 &&
               EVP_EncryptUpdate(m_context, out.data(), &written, in.data(), static_cast<int>(in.size())) ==
                   1 &&
               EVP_EncryptFinal_ex(m_context, out.data() + written, &final) == 1 &&
               static_cast<size_t>(written + final) == in.size();
    }

private:
    OSSL_PROVIDER* m_legacy = nullptr;
    OSSL_PROVIDER* m_default = nullptr;
    EVP_CIPHER* m_cipher = nullptr;
    EVP_CIPHER_CTX* m_context = nullptr;
};

void BM_SaveCipherCBC(benchmark::State& state) {
    const std::vector<uint8_t> key = KeyBytes();
    // Built once outside the loop, so key setup is not part of the measured time.
    BlowFish cipher{std::span<const uint8_t>(key)};
    cipher.SetIV(kIV);
    const std::vector<uint8_t> data = Plaintext(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(cipher.Encrypt_CBC(std::span<const uint8_t>(data)));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveCipherCBC)->Arg(4 << 10)->Arg(64 << 10);

void BM_OpenSslBlowfishCBC(benchmark::State& state) {
    OpenSslBlowfish openssl;
    if (!openssl.Available()) {
        state.SkipWithError("OpenSSL's legacy provider (Blowfish) is not available");
        return;
    }
    const std::vector<uint8_t> data = Plaintext(static_cast<size_t>(state.range(0)));
    // Declared outside the loop so that its memory is reused from one iteration to the next.
    std::vector<uint8_t> out;
    for (auto _ : state) {
        if (!openssl.Encrypt(data, out)) {
            state.SkipWithError("OpenSSL's Blowfish failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenSslBlowfishCBC)->Arg(4 << 10)->Arg(64 << 10);

// Both ciphers over the same 64 KiB, alternately, timed by hand: counters ours_MBps, openssl_MBps
// and ratio (ours / OpenSSL; the goal is >= 0.8).
void BM_SaveCipherVsOpenSSL(benchmark::State& state) {
    OpenSslBlowfish openssl;
    if (!openssl.Available()) {
        state.SkipWithError("OpenSSL's legacy provider (Blowfish) is not available");
        return;
    }
    const std::vector<uint8_t> key = KeyBytes();
    BlowFish cipher{std::span<const uint8_t>(key)};
    cipher.SetIV(kIV);
    const std::vector<uint8_t> data = Plaintext(64 << 10);
    std::vector<uint8_t> out;
    using Clock = std::chrono::steady_clock;
    // Sums over all iterations; the ratio comes from these totals rather than from single, noisier
    // timings.
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        // Three clock readings split each iteration in two: middle ends our part and starts
        // OpenSSL's. Alternating within one loop lets changes in processor speed hit both ciphers
        // alike.
        const auto start = Clock::now();
        benchmark::DoNotOptimize(cipher.Encrypt_CBC(std::span<const uint8_t>(data)));
        const auto middle = Clock::now();
        if (!openssl.Encrypt(data, out)) {
            state.SkipWithError("OpenSSL's Blowfish failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
        const auto end = Clock::now();
        ours += middle - start;
        theirs += end - middle;
    }
    // Decimal megabytes: 1000 iterations over 65536 bytes make 65.536.
    const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(data.size()) / 1e6;
    const double oursSeconds = std::chrono::duration<double>(ours).count();
    const double theirsSeconds = std::chrono::duration<double>(theirs).count();
    // Guards the divisions below against a zero total, in which case the counters are left out.
    if (oursSeconds > 0 && theirsSeconds > 0) {
        state.counters["ours_MBps"] = megabytes / oursSeconds;
        state.counters["openssl_MBps"] = megabytes / theirsSeconds;
        // Both ciphers handled the same bytes, so the amount cancels and the rates' ratio is the
        // times' ratio inverted: 1.25 s for ours against 1 s for OpenSSL gives 0.8.
        state.counters["ratio"] = theirsSeconds / oursSeconds;
    }
}
BENCHMARK(BM_SaveCipherVsOpenSSL);

// A record after long play: every item, weapon and upgrade owned, statistics in the thousands.
void FillLongPlayed(game::PlayerPersistantInfo& record) {
    // Runs first so that nothing it sets can overwrite the values filled in below.
    record.Initialize();
    auto& p = record.PlayerData.Params;
    p.Experience = 250000;
    p.Money = 1234567;
    p.Gold = 4321;
    p.m_StoryId = 12;
    p.Kills = 48213;
    p.HeadShots = 9021;
    p.GameTime = 512345.75f;
    p.MissionCount = 900;
    // Ids 0 and 1 and the end marker MaxItems are left out. The counts grow with the id, so the
    // numbers differ in length in the JSON: item 2 gets 80, 180 and 6.
    for (int id = 2; id < static_cast<int>(game::E_ItemID::MaxItems); ++id)
        record.InventoryList.Items.push_back({static_cast<game::E_ItemID>(id), -1, id * 40, id * 90, id * 3});
    // Skips id 0, Scorpion and the end marker Max; id % 4 spreads the weapons over the upgrade
    // levels 0 to 3.
    for (int id = 1; id < static_cast<int>(game::E_WeaponID::Max); ++id)
        if (id != static_cast<int>(game::E_WeaponID::Scorpion))
            record.InventoryList.Weapons.push_back({static_cast<game::E_WeaponID>(id),
                                                    static_cast<game::E_UpgradeLevel>(id % 4), -1, id * 12345,
                                                    id * 8000, id * 600});
    // Unlike the two loops above, this one starts at 0 and includes its last value, UnlockAll.
    for (int id = 0; id <= static_cast<int>(game::E_UpgradeID::UnlockAll); ++id)
        record.Upgrades.Upgrades.push_back({static_cast<game::E_UpgradeID>(id)});
    record.BankData.FacebookSites = {"korvanth.page", "korvanth.events"};
    record.BankData.TwitterSites = {"@korvanth"};
    record.PlayerData.AccountName = "survivor_0042";
}

void BM_SaveCipherText(benchmark::State& state) {
    game::PlayerPersistantInfo record;
    FillLongPlayed(record);
    // The text is built once, before the loop, so only the encryption is timed.
    const std::string text = "{\"PPI\":\"" + record.GetPlayerDataAsJsonStr() + "\"}";
    BlowFish cipher(kBenchKey);
    for (auto _ : state) benchmark::DoNotOptimize(cipher.Encrypt_CBC(std::string_view(text)));
    // Counts the bytes of plain text going in, not the size of the encrypted text coming out.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SaveCipherText);

// One full save: JSON text of the record, the document, encryption, store, flush. Argument 0 keeps
// the store in memory (the CPU part), 1 flushes to a preferences file (synchronous, so the flush's
// fsync dominates).
void BM_FullSaveLongPlayedRecord(benchmark::State& state) {
    // Stays empty for the in-memory store, which is how the cleanup at the end knows there is no
    // directory to delete.
    std::string folder;
    if (state.range(0) == 1) {
        folder = (std::filesystem::temp_directory_path() / "korvanth-save-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            state.SkipWithError("mkdtemp failed");
            return;
        }
        engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(
            (std::filesystem::path(folder) / "p.sqlite").string()));
    } else {
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
    }
    // The key, like the installed store, outlives this function's locals, so both are undone after
    // the loop.
    game::SaveGameCryptUtl::UseKey(kBenchKey);
    game::PlayerPersistantInfo record;
    FillLongPlayed(record);
    for (auto _ : state) {
        record.AddKill();  // a changed record each time, as after a mission
        if (!record.Save()) {
            state.SkipWithError("the save failed");
            // Leaves only the loop, so the store, the key and the directory are still cleaned up
            // below.
            break;
        }
    }
    // Size of the record's JSON after the last kill, before it is wrapped in the document and
    // encrypted.
    state.counters["record_bytes"] = static_cast<double>(record.GetPlayerDataAsJsonStr().size());
    // The store is taken out before its directory is removed, so that nothing goes on using a file
    // that is gone.
    engine::Preferences::Install(nullptr);
    game::SaveGameCryptUtl::Reset();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}
BENCHMARK(BM_FullSaveLongPlayedRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
