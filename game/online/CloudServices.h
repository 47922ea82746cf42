#pragma once
// The client of the cloud service that holds accounts, friends, inboxes and backups. Every online
// operation is one command object (compact JSON, "cmd" first, string or null values, pure ASCII)
// sent to the one service address: commands that change data as an encrypted form post, retried
// while the service answers "dberror"; commands that only read as an encrypted query in the URL.
// The command is encrypted with triple DES (CBC, PKCS#7) under a random key and vector renewed
// every 30 s of real time; the key travels wrapped by the service's RSA public key (PKCS#1 v1.5).
// Replies are plain text (a result code or JSON) and never decrypted.
//
// Callers get an AsyncOpResult at once and poll it (or pass a listener). The client lives on a
// scene object "CloudServices" made by the first GetInstance and kept across scene changes.
//
// Without a service address or a readable public key (the shipped settings have neither) the
// client is not configured: it says so once, and every operation ends at once with m_Res false.
// A failed exchange logs the transport's error text only: never the URL (its query holds the
// wrapped key), a body or a hash. Operations still running when the client's object is destroyed
// end then, with m_Res false.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Crypto.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/Engine.h"

namespace game {

class CloudServices : public Component {
public:
    // Protocol values (the cloud settings carry them too; the settings hold).
    static constexpr float PASSWORD_UPDATE_PERIOD_SEC = 30.0f;  // real seconds between key renewals
    static constexpr size_t SYMMETRIC_ENC_PW_SIZE = 24;         // bytes
    static constexpr size_t SYMMETRIC_ENC_IV_SIZE = 8;          // bytes
    static constexpr int NUM_DB_UPDATE_RETRIES = 5;             // attempts of a post
    static constexpr float DB_UPDATE_RETRY_WAIT_MS = 500.0f;    // first wait, milliseconds; doubles
    static constexpr bool IncommingTrafficEncrypted = false;    // replies are plain text

    static constexpr std::string_view RESP_DB_ERROR = "dberror";
    static constexpr std::string_view kNotConfigured = "cloud service not configured";

    // The result of one operation: made by the operation, handed out at once, filled by the
    // transport, never reused.
    class AsyncOpResult {
    public:
        using AsyncOpResDelegate = std::function<void(AsyncOpResult&)>;
        explicit AsyncOpResult(AsyncOpResDelegate listener = {}) : m_Listener(std::move(listener)) {}

        bool m_Finished = false;  // the other fields are final once true
        bool m_Res = false;       // the last exchange completed without a transport error
        std::optional<std::string> m_ResultDesc;  // the last reply body; none until one arrives
        AsyncOpResDelegate m_Listener;            // may be empty; called once, from Finished

        // Sets m_Finished, then calls the listener.
        void Finished();
    };
    using AsyncOpResDelegate = AsyncOpResult::AsyncOpResDelegate;
    using AsyncOpResultPtr = std::shared_ptr<AsyncOpResult>;

    // A command object under construction; the object is opened when the formatter is made.
    class ParamsFormatter {
    public:
        ParamsFormatter();
        // The member `id` with the string `val`; no value is written as null.
        void AddField(std::string_view id, std::optional<std::string_view> val);
        // Closes the object and gives its text (once per formatter).
        std::string ToString();

    private:
        std::string m_text;
        bool m_empty = true;
    };

    // The one client; made (with its scene object and key) on the first call. Needs a runtime.
    static CloudServices* GetInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // True when the service address is set and the public key was read.
    bool IsConfigured() const { return m_Configured; }

    // ----- the two ends of every command -----
    // Posts the command object (encrypted form; up to the configured number of attempts).
    AsyncOpResultPtr PostCommand(std::string json, AsyncOpResDelegate listener = {});
    // Sends the command object as a query (one attempt).
    AsyncOpResultPtr QueryCommand(std::string json, AsyncOpResDelegate listener = {});
    // Posts back a command text the service supplied: "param" with the text unchanged, then "ipw"
    // empty; no encryption; the retry rule of every post.
    AsyncOpResultPtr ProcessResponseCmd(std::string cmdData, AsyncOpResDelegate listener = {});

    // ----- the commands of the service -----
    // Field names of the command object.
    static constexpr std::string_view PARAM_ID_CMD = "cmd";
    static constexpr std::string_view PARAM_ID_USERID = "userid";
    static constexpr std::string_view PARAM_ID_PRODUCT_ID = "prodId";
    static constexpr std::string_view PARAM_ID_PARAM = "param";
    static constexpr std::string_view PARAM_ID_PARAM2 = "param2";
    static constexpr std::string_view PARAM_ID_DATA = "data";
    static constexpr std::string_view PARAM_ID_PASSWORD = "pw";
    static constexpr std::string_view PARAM_ID_GUID = "id";
    static constexpr std::string_view PARAM_ID_KEY = "key";
    static constexpr std::string_view PARAM_ID_VAL = "val";

    static constexpr std::string_view CMD_ID_USER_EXISTS = "userExists";
    static constexpr std::string_view CMD_ID_CREATE_USER = "createUser";
    static constexpr std::string_view CMD_ID_ADD_USR_PRODUCT_DATA = "addUsrProduct";
    static constexpr std::string_view CMD_ID_VALIDATE_USER_ACCOUNT = "validateAccount";
    static constexpr std::string_view CMD_ID_SET_USER_DATA = "setUsrData";
    static constexpr std::string_view CMD_ID_GET_USER_DATA = "getUsrData";
    static constexpr std::string_view CMD_ID_USER_SET_PER_PRODUCT_DATA = "setUsrPerProductData";
    static constexpr std::string_view CMD_ID_USER_GET_PER_PRODUCT_DATA = "getUsrPerProductData";
    static constexpr std::string_view CMD_ID_SET_DATA_SECTION = "setDataSection";
    static constexpr std::string_view CMD_ID_UPDATE_DATA_SECTION = "updateDataSection";
    static constexpr std::string_view CMD_ID_PICKUP_INBOX_MESSAGES = "fetchInboxMsgs";
    static constexpr std::string_view CMD_ID_INBOX_ADD_MSG = "inboxAddMsg";
    static constexpr std::string_view CMD_ID_INBOX_REMOVE_MESSAGES = "inboxRemoveMsgs";
    static constexpr std::string_view CMD_ID_QUERY_FRIENDS_INFO = "getFriendsInfo";
    static constexpr std::string_view CMD_ID_REQUEST_ADD_FRIEND = "reqAddFriend";
    static constexpr std::string_view CMD_ID_REQUEST_RESET_PASSWORD = "reqResetPw";
    static constexpr std::string_view CMD_ID_GET_PRODUCT_DATA = "getProductData";
    static constexpr std::string_view CMD_ID_SET_PRODUCT_DATA = "setProductData";
    static constexpr std::string_view CMD_ID_CREATE_PRODUCT = "createProduct";
    static constexpr std::string_view CMD_ID_BUY_BUILTIN_ITEM = "buyBuiltInItem";
    static constexpr std::string_view CMD_ID_EQUIP_ITEM = "equipItem";
    static constexpr std::string_view CMD_ID_UNEQUIP_ITEM = "unEquipItem";
    static constexpr std::string_view CMD_ID_MODIFY_ITEM = "modifyItem";
    static constexpr std::string_view CMD_ID_GET_VORN_DATA = "getVornData";
    static constexpr std::string_view CMD_ID_GET_VORN_PASSWORD = "getVornPassword";

    // Data keys and reply members.
    static constexpr std::string_view PROP_ID_PLAYER_DATA = "_PlayerData";
    static constexpr std::string_view PROP_ID_PROGRESS = "_Progress";
    static constexpr std::string_view PROP_ID_FRIENDS = "_Friends";
    static constexpr std::string_view PROP_ID_NICK_NAME = "NickName";
    static constexpr std::string_view PROP_ID_EMAIL = "Email";
    static constexpr std::string_view PROP_ID_I_WANT_NEWS = "IWantNews";
    static constexpr std::string_view RESPONSE_PROP_ID_MESSAGES = "messages";
    static constexpr std::string_view RESPONSE_PROP_ID_LAST_MSG_IDX = "lastMsgIdx";
    static constexpr std::string_view RESPONSE_PROP_ID_SERVER_CMD = "_respCmd";

    // Result codes (RESP_DB_ERROR above).
    static constexpr std::string_view RESP_OK = "ok";
    static constexpr std::string_view RESP_NOT_FOUND = "notfound";
    static constexpr std::string_view RESP_INVALID_USERID = "invalidusr";
    static constexpr std::string_view RESP_INVALID_REQUEST = "invalidreq";
    static constexpr std::string_view RESP_INVALID_PARAMS = "invalidparams";
    static constexpr std::string_view RESP_GENERAL_ERROR = "error";
    static constexpr std::string_view RESP_ALREADY_PROCESSED = "alreadyproc";
    // True for the codes that report a failure of the service (not "ok", "notfound", "alreadyproc").
    static bool IsFailureCode(std::string_view reply);

    // The texts of the password reset mail.
    static constexpr std::string_view kResetPasswordBody = "Please follow this link to change the password:";
    static constexpr std::string_view kResetPasswordSubject = "Reset Password";

    // One entry of an item list.
    struct S_ModItemInfo {
        S_ModItemInfo(int32_t guid, std::string key, std::string val) : m_GUID(guid), m_Key(std::move(key)), m_Val(std::move(val)) {}
        int32_t m_GUID;
        std::string m_Key;
        std::string m_Val;
    };
    // The item list's text: [{"id":"<guid>","key":..,"val":..},...] without white space.
    static std::string FormatItemList(std::span<const S_ModItemInfo> items);

    // A string argument; none is sent as null, an empty one as "". Arguments are not checked.
    using Arg = std::optional<std::string_view>;

    AsyncOpResultPtr UserExists(Arg userId, Arg productId, Arg password, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserNameExists(Arg userId, AsyncOpResDelegate listener = {});
    // "userExists", then "createUser" when the name is free, then "addUsrProduct" when created
    // ("ok" or "alreadyproc"). A taken name ends with m_Res false and "ok"; a step that fails in
    // transport ends at once with m_Res false and the reply of the step before.
    AsyncOpResultPtr CreateUser(std::string uniqueUserID, std::string productID, std::string passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ValidateUserAccount(Arg userId, Arg productId, Arg password, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserSetData(Arg userId, Arg key, Arg val, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserGetData(Arg userId, Arg key, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserSetPerProductData(Arg userId, Arg productId, Arg key, Arg val, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserGetPerProductData(Arg userId, Arg productId, Arg key, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserSetPerProductDataSection(Arg userId, Arg productId, Arg key, Arg sectionId, Arg val, Arg passwordHash,
                                                  AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UserUpdatePerProductDataSection(Arg userId, Arg productId, Arg key, Arg sectionId, Arg val, Arg passwordHash,
                                                     AsyncOpResDelegate listener = {});
    // A null product id reads the global inbox.
    AsyncOpResultPtr FetchInboxMessages(Arg userId, Arg productId, Arg passwordHash, int startMsgIdx, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr FetchProductInboxMessages(Arg productId, Arg passwordHash, int startMsgIdx, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr InboxAddMsg(Arg userId, Arg targetUserId, Arg productId, Arg msg, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ProductInboxAddMsg(Arg productId, Arg msg, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr InboxRemoveMessages(Arg userId, Arg productId, int lastMessageIdx, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ProductInboxRemoveMessages(Arg productId, int lastMessageIdx, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr QueryFriendsInfo(Arg userId, Arg productId, Arg friendsListJSON, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr RequestAddFriend(Arg userId, Arg friendUserId, Arg infoMessage, Arg passwordHash, AsyncOpResDelegate listener = {});
    // "param" is the reset code computed from the user name.
    AsyncOpResultPtr RequestResetPassword(std::string_view userId, Arg msgBody, Arg msgSubject, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ProductGetParam(Arg productID, Arg paramId, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ProductSetParam(Arg productID, Arg paramId, Arg paramVal, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr CreateProduct(Arg productID, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr BuyItem(Arg userId, Arg productId, Arg itemID, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr EquipItem(Arg userId, Arg productId, Arg itemID, int teamIdx, int slotIdx, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr UnEquipItem(Arg userId, Arg productId, Arg itemID, int teamIdx, int slotIdx, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ModifyItems(Arg userId, Arg productId, std::span<const S_ModItemInfo> items, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr ModifyItem(Arg userId, Arg productId, int32_t itemID, Arg key, Arg val, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr GetVornData(Arg userid, Arg productID, Arg passwordHash, AsyncOpResDelegate listener = {});
    AsyncOpResultPtr GetVornPassword(Arg userid, Arg productID, Arg passwordHash, AsyncOpResDelegate listener = {});

    // ----- the transport's parts -----
    // "param", "_pw", "_iv" in that order; with `forceDisableEncryption` "param" = `data` alone.
    engine::HttpForm CreateWWWForm(std::string_view data, bool forceDisableEncryption);
    // Base64 of the triple-DES encryption of the bytes of `str` under the current key.
    std::string EncryptStr(std::string_view str);
    // escape(EncryptStr(str)) + "&_pw=" + escape(wrapped key) + "&_iv=" + escape(vector).
    std::string EncodeURLParam(std::string_view str);
    // The RSA encryption (PKCS#1 v1.5) of `input` with the service's key; asserts the key exists.
    engine::Bytes AsymmetricEncrypt(std::span<const uint8_t> input);
    // Reads the public key (when configured) and renews once.
    void InitEncryption();
    // A new random key and vector, their cipher, and the "_pw" and "_iv" texts.
    void RefreshSymmetricEncParams();

    engine::Routine ProcessWebRequest(engine::HttpForm form, AsyncOpResultPtr result, int numRetries);
    engine::Routine ProcessGetWebRequest(std::string url, AsyncOpResultPtr result);

    // The values sent as "_pw" and "_iv" now.
    const std::string& SymmetricEncPasswordBase64() const { return m_SymmetricEncPasswordBase64; }
    const std::string& SymmetricEncIVBase64() const { return m_SymmetricEncIVBase64; }
    double LastPasswordChangeTime() const { return m_LastPasswordChangeTime; }

    // 40 upper-case hexadecimal digits: SHA-1 of the UTF-8 bytes of the password followed by the
    // salt of the cloud settings. The password itself is never kept or sent.
    static std::string CalcPasswordHash(std::string_view password);
    static std::string CalcPasswordHash(std::string_view password, std::string_view salt);
    // The 20-byte SHA-1 digest of the UTF-8 bytes of `str`.
    static std::array<uint8_t, 20> CalcSHA1Hash(std::string_view str);

private:
    // Ends `result` at once when the client is not configured (said once per client).
    bool RefuseUnconfigured(const AsyncOpResultPtr& result);
    engine::Routine CreateUserRoutine(std::string uniqueUserID, std::string productID, std::string passwordHash, AsyncOpResultPtr result);
    // One step of the account creation; `step` takes its outcome (its reply only when one came).
    engine::Routine CreateUserStep(std::string json, bool post, AsyncOpResultPtr step);

    // Starts `routine` for `result`, which is kept in the in-flight list until it finishes.
    void StartRequest(engine::Routine routine, const AsyncOpResultPtr& result, const char* name);

    // Results whose routine runs: ended as transport failures when the client goes, so that no
    // caller polls a result that can never finish.
    std::vector<std::weak_ptr<AsyncOpResult>> m_InFlight;

    std::string m_ServiceURL;
    std::array<uint8_t, SYMMETRIC_ENC_PW_SIZE> m_SymmetricEncPassword{};
    std::array<uint8_t, SYMMETRIC_ENC_IV_SIZE> m_SymmetricEncIV{};
    std::unique_ptr<engine::TripleDesCbc> m_SymmetricEnc;  // cipher and its reusable encryptor
    std::string m_SymmetricEncPasswordBase64;
    std::string m_SymmetricEncIVBase64;
    std::unique_ptr<engine::RsaPublicKey> m_RSA;
    double m_LastPasswordChangeTime = -1.0;  // real seconds since start-up; -1 until the first frame
    double m_PasswordUpdatePeriod = PASSWORD_UPDATE_PERIOD_SEC;
    int m_NumRetries = NUM_DB_UPDATE_RETRIES;
    float m_RetryWaitMs = DB_UPDATE_RETRY_WAIT_MS;
    bool m_Configured = false;
    bool m_ReportedUnconfigured = false;
    std::string m_UnconfiguredReason;  // said once, with kNotConfigured

    static inline Ref<CloudServices> ms_Instance;
};

}  // namespace game
