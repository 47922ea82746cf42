#include "tools/cloudserver/CloudServer.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"
#include "game/foundation/CryptoUtils.h"

namespace cloudserver {
namespace {

using Json = nlohmann::ordered_json;
using Field = std::optional<std::string>;

constexpr int kServiceKeyBits = 512;
// 2u << 20 is 2,097,152 bytes (2 MiB). The whole text goes to the client, while the record of the
// request keeps its first 4096 bytes.
constexpr size_t kHugeReplyBytes = 2u << 20;
constexpr int kSilentMaxMs = 120'000;  // a silent reply gives up after this even if never stopped
constexpr const char* kPath = "/cloud";

// IF NOT EXISTS lets Start run this on a store that already has data and keep it. The primary keys
// are what INSERT OR REPLACE and INSERT OR IGNORE below act on. AUTOINCREMENT keeps the ids of
// deleted inbox messages from being given out again, so a newer message has a higher id than those
// a client already removed.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users(name TEXT PRIMARY KEY, pw TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_products(name TEXT, prod TEXT, PRIMARY KEY(name, prod));
CREATE TABLE IF NOT EXISTS user_data(name TEXT, key TEXT, val TEXT, PRIMARY KEY(name, key));
CREATE TABLE IF NOT EXISTS product_user_data(name TEXT, prod TEXT, key TEXT, val TEXT, PRIMARY KEY(name, prod, key));
CREATE TABLE IF NOT EXISTS products(prod TEXT PRIMARY KEY, pw TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS product_data(prod TEXT, key TEXT, val TEXT, PRIMARY KEY(prod, key));
CREATE TABLE IF NOT EXISTS inbox(id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT, prod TEXT, msg TEXT);
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, requester TEXT, target TEXT, used INTEGER);
)sql";

// One SQL statement with bound texts (never formatted into the SQL); the rows of its first
// columns as texts.
class Db {
public:
    // Also covers a failed Open: SQLite usually hands out a handle even when opening fails, and
    // that handle has to be closed as well.
    ~Db() {
        if (m_db != nullptr) sqlite3_close(m_db);
    }
    bool Open(const std::string& path, std::string* error) {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
            // The error text is read from the handle, so m_db must still be open here; the
            // destructor closes it later.
            if (error) *error = "the store " + path + " cannot be opened: " + sqlite3_errmsg(m_db);
            return false;
        }
        char* message = nullptr;
        if (sqlite3_exec(m_db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
            if (error) *error = std::string("the store cannot be set up: ") + (message ? message : "");
            // SQLite allocated the message, so it is released with sqlite3_free; the text was
            // copied into `error` before that.
            sqlite3_free(message);
            return false;
        }
        return true;
    }
    // Prepares, binds, steps and finalizes one statement. `args` fill the question marks from left
    // to right, so their order must follow the SQL. A statement that cannot be prepared gives no
    // rows, the same result as a query that matches nothing.
    std::vector<std::vector<std::string>> Query(const char* sql, const std::vector<std::string>& args) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) return rows;
        // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy the text
        // during the call.
        for (size_t i = 0; i < args.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), args[i].c_str(), static_cast<int>(args[i].size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                // A NULL column becomes an empty string, since a std::string cannot be built from
                // a null pointer.
                row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }
    // Stepping is what carries out an INSERT, UPDATE or DELETE, so Query does the work and its
    // empty result is dropped.
    void Exec(const char* sql, const std::vector<std::string>& args) { Query(sql, args); }
    // The first column of the first row. nullopt means no row at all; a stored empty or NULL value
    // comes back as "", so callers can tell "absent" from "empty".
    std::optional<std::string> One(const char* sql, const std::vector<std::string>& args) {
        auto rows = Query(sql, args);
        if (rows.empty() || rows[0].empty()) return std::nullopt;
        return rows[0][0];
    }

private:
    sqlite3* m_db = nullptr;
};

// The fields of a form body or a query, in order; nullopt for a malformed escape.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseFields(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (text.empty()) return fields;
    size_t start = 0;
    // "<=" lets the loop see the empty part after a final '&': for "a=1&" the size is 4, start
    // becomes 4 and one more part is read, then start is 5 and the loop ends. Decode compares the
    // list of names exactly, so such an extra part counts.
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        // The first '=' splits the part: "a=b=c" gives the name "a" and the value "b=c". Without
        // an '=' the whole part is the name and the value is empty.
        const size_t equals = part.find('=');
        const auto name = engine::Crypto::PercentDecode(part.substr(0, equals));
        const auto value = engine::Crypto::PercentDecode(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(*name, *value);
        start = end + 1;
    }
    return fields;
}

// A member that is missing, null or not a string gives nullopt. Text turns that into "" where a
// command treats absent and empty alike.
Field Get(const Json& command, const char* name) {
    const auto found = command.find(name);
    if (found == command.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::string Text(const Field& field) { return field.value_or(""); }

// Exactly 40 hex digits with capital letters, the length of a SHA-1 digest (20 bytes, two digits
// each). Lower-case digits are refused.
bool IsPasswordHash(const std::string& text) {
    if (text.size() != 40) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// A view without a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Lives on the heap, so the reference the HTTP handler captures stays valid until Stop has joined
// the thread.
struct CloudServer::Impl {
    // One planned failure, used up by one request.
    struct Fault {
        CloudFault kind;
        int delayMs;
    };

    CloudServerOptions options;
    std::unique_ptr<engine::RsaPrivateKey> key;
    httplib::Server http;
    std::thread thread;
    int port = 0;
    // Guards `stopping`, `db`, `faults`, `records` and `resetMails` while the service runs. It is
    // mutable so that the const getters can lock it.
    mutable std::mutex lock;
    // Waited on by delayed replies together with `lock`; Stop signals it so that they end early.
    std::condition_variable wake;
    bool stopping = false;
    Db db;
    std::deque<Fault> faults;
    std::vector<CloudRequestRecord> records;
    std::vector<std::string> resetMails;

    // An unknown name and a wrong password both give false, so the replies built on this do not
    // tell them apart.
    bool Authenticated(const Field& user, const Field& pw) {
        if (!user || !pw || user->empty()) return false;
        const auto stored = db.One("SELECT pw FROM users WHERE name = ?", {*user});
        return stored && *stored == *pw;
    }
    bool ProductAuthenticated(const Field& prod, const Field& pw) {
        if (!prod || !pw) return false;
        const auto stored = db.One("SELECT pw FROM products WHERE prod = ?", {*prod});
        return stored && *stored == *pw;
    }
    bool UserExists(const std::string& name) { return db.One("SELECT 1 FROM users WHERE name = ?", {name}).has_value(); }

    // The friends are one JSON array of names under the user's "_Friends" key. No entry or text
    // that is not a JSON array gives an empty list, and elements that are not strings are skipped.
    std::vector<std::string> Friends(const std::string& name) {
        std::vector<std::string> out;
        const auto text = db.One("SELECT val FROM user_data WHERE name = ? AND key = '_Friends'", {name});
        if (!text) return out;
        const Json list = Json::parse(*text, nullptr, false);
        if (list.is_array())
            for (const auto& entry : list)
                if (entry.is_string()) out.push_back(entry.get<std::string>());
        return out;
    }
    void AddFriend(const std::string& name, const std::string& other) {
        std::vector<std::string> list = Friends(name);
        // A name already in the list leaves the store as it is, so adding a friend twice has no
        // further effect.
        if (std::find(list.begin(), list.end(), other) != list.end()) return;
        list.push_back(other);
        db.Exec("INSERT OR REPLACE INTO user_data(name, key, val) VALUES(?, '_Friends', ?)", {name, Json(list).dump()});
    }

    // The check code a client sends along in "param": the hash of the bytes, keyed by the options'
    // secretHash, written as a decimal number. Both sides must use the same secretHash or
    // createUser and reqResetPw answer "invalidparams".
    std::string Code(std::string_view bytes) const { return std::to_string(game::SecretHash::Hash(BytesOf(bytes), options.secretHash)); }

    // The reply to one decrypted command object.
    std::string Dispatch(const Json& c) {
        // The order of the branches matters. Those before the general account check do their own
        // checks, and every later one may use *user without testing it. An unknown command
        // therefore gets "invalidusr" without a valid account and "invalidreq" with one.
        const std::string cmd = Text(Get(c, "cmd"));
        const Field user = Get(c, "userid"), pw = Get(c, "pw"), prod = Get(c, "prodId");
        const Field param = Get(c, "param"), param2 = Get(c, "param2"), data = Get(c, "data");
        const std::string inboxProd = Text(prod);  // null: the global inbox ("")

        if (cmd == "userExists") {
            if (!user || !UserExists(*user)) return "notfound";
            // Without a password, "ok" means the name is taken and "notfound" that it is free.
            if (Text(pw).empty()) return "ok";  // the free-name check
            if (!Authenticated(user, pw)) return "invalidusr";
            if (!Text(prod).empty() && !db.One("SELECT 1 FROM user_products WHERE name = ? AND prod = ?", {*user, *prod}))
                return "notfound";
            return "ok";
        }
        if (cmd == "createUser") {
            if (Text(user).empty() || !IsPasswordHash(Text(pw)) || Text(param) != Code(Text(pw))) return "invalidparams";
            // Makes a repeated request harmless: the same name and password again give
            // "alreadyproc", while a name held under another password gives "invalidusr". The
            // stored password is not changed in either case.
            if (UserExists(*user)) return Authenticated(user, pw) ? "alreadyproc" : "invalidusr";
            db.Exec("INSERT INTO users(name, pw) VALUES(?, ?)", {*user, *pw});
            return "ok";
        }
        if (cmd == "reqResetPw") {
            if (!user || !UserExists(*user)) return "notfound";
            // Here the check code covers the Base64 text of the SHA-1 digest of the name, not the
            // raw digest: 20 bytes become 28 characters, and those are hashed.
            const std::array<uint8_t, 20> digest = game::CryptoUtils::CalcSHA1HashAsBytes(*user);
            if (Text(param) != Code(engine::Crypto::Base64Encode(digest))) return "invalidparams";
            resetMails.push_back(*user);
            return "ok";
        }
        if (cmd == "createProduct") {
            if (Text(prod).empty() || Text(pw).empty()) return "invalidparams";
            if (db.One("SELECT 1 FROM products WHERE prod = ?", {*prod})) return "alreadyproc";
            db.Exec("INSERT INTO products(prod, pw) VALUES(?, ?)", {*prod, *pw});
            return "ok";
        }
        if (cmd == "getProductData" || cmd == "setProductData") {
            if (!ProductAuthenticated(prod, pw)) return "invalidusr";
            if (cmd == "setProductData") {
                db.Exec("INSERT OR REPLACE INTO product_data(prod, key, val) VALUES(?, ?, ?)", {*prod, Text(param), Text(data)});
                return "ok";
            }
            return db.One("SELECT val FROM product_data WHERE prod = ? AND key = ?", {*prod, Text(param)}).value_or("notfound");
        }
        // Inbox commands without a user work on the product's own inbox, under the product's password.
        if ((cmd == "fetchInboxMsgs" || cmd == "inboxAddMsg" || cmd == "inboxRemoveMsgs") && Text(user).empty()) {
            if (!ProductAuthenticated(prod, pw)) return "invalidusr";
            return Inbox(cmd, "", *prod, param, param2);
        }

        // Everything below is bound to an account.
        if (!Authenticated(user, pw)) return "invalidusr";
        if (cmd == "addUsrProduct") {
            if (Text(prod).empty()) return "invalidparams";
            // OR IGNORE keeps a product the user already has from counting as a conflict; the
            // reply is "ok" both times.
            db.Exec("INSERT OR IGNORE INTO user_products(name, prod) VALUES(?, ?)", {*user, *prod});
            return "ok";
        }
        if (cmd == "validateAccount") {
            // The product is optional. One the account lacks gives "invalidusr" here, where
            // userExists answers "notfound".
            if (!Text(prod).empty() && !db.One("SELECT 1 FROM user_products WHERE name = ? AND prod = ?", {*user, *prod}))
                return "invalidusr";
            return "ok";
        }
        if (cmd == "setUsrData") {
            db.Exec("INSERT OR REPLACE INTO user_data(name, key, val) VALUES(?, ?, ?)", {*user, Text(param), Text(data)});
            return "ok";
        }
        if (cmd == "getUsrData")
            return db.One("SELECT val FROM user_data WHERE name = ? AND key = ?", {*user, Text(param)}).value_or("notfound");
        if (cmd == "setUsrPerProductData") {
            db.Exec("INSERT OR REPLACE INTO product_user_data(name, prod, key, val) VALUES(?, ?, ?, ?)",
                    {*user, Text(prod), Text(param), Text(data)});
            return "ok";
        }
        if (cmd == "getUsrPerProductData")
            return db.One("SELECT val FROM product_user_data WHERE name = ? AND prod = ? AND key = ?", {*user, Text(prod), Text(param)})
                .value_or("notfound");
        if (cmd == "setDataSection" || cmd == "updateDataSection") {
            const auto stored = db.One("SELECT val FROM product_user_data WHERE name = ? AND prod = ? AND key = ?", {*user, Text(prod), Text(param)});
            Json value = stored ? Json::parse(*stored, nullptr, false) : Json::object();
            // Missing, unparsable or non-object data starts over as an empty object, so the access
            // by section name below is valid.
            if (!value.is_object()) value = Json::object();
            if (cmd == "updateDataSection" && !value.contains(Text(param2))) return "notfound";
            // A stored value holds all sections of one key as a JSON object of strings. With
            // param2 "s1" and data "5", the object {"s0":"1"} becomes {"s0":"1","s1":"5"};
            // updateDataSection would answer "notfound" for it because "s1" was not there yet.
            value[Text(param2)] = Text(data);
            db.Exec("INSERT OR REPLACE INTO product_user_data(name, prod, key, val) VALUES(?, ?, ?, ?)",
                    {*user, Text(prod), Text(param), value.dump()});
            return "ok";
        }
        if (cmd == "fetchInboxMsgs" || cmd == "inboxAddMsg" || cmd == "inboxRemoveMsgs") return Inbox(cmd, *user, inboxProd, param, param2);
        if (cmd == "getFriendsInfo") {
            const Json names = Json::parse(Text(param), nullptr, false);
            if (!names.is_array()) return "invalidparams";
            Json out = Json::array();
            for (const auto& name : names) {
                if (!name.is_string()) continue;
                const std::string n = name.get<std::string>();
                // Each string in the request gets an entry, in the order asked. A name without
                // "_PlayerData" for this product has an empty "data", so one unknown name does not
                // fail the whole call.
                out.push_back({{"name", n},
                               {"data", db.One("SELECT val FROM product_user_data WHERE name = ? AND prod = ? AND key = '_PlayerData'",
                                               {n, Text(prod)}).value_or("")}});
            }
            return out.dump();
        }
        if (cmd == "reqAddFriend") {
            if (Text(param).empty() || !UserExists(*param)) return "notfound";
            if (*param == *user) return "invalidparams";
            std::array<uint8_t, 16> raw{};
            engine::Crypto::RandomBytes(raw);
            std::string token;
            // Two hex digits per byte, high half first: 0x3a adds "3a". The 16 bytes make a token
            // of 32 characters.
            for (uint8_t b : raw) token += "0123456789abcdef"[b >> 4], token += "0123456789abcdef"[b & 15];
            db.Exec("INSERT INTO tokens(token, requester, target, used) VALUES(?, ?, ?, 0)", {token, *user, *param});
            // "cmd" has to stay the first member, because Decode refuses a command that begins
            // with another one; ordered_json keeps the order written here. PostBack compares
            // "userid" with the token's target and "param" with its requester.
            const Json confirm = {{"cmd", "confirmFriend"}, {"userid", *param}, {"param", *user}, {"_token", token}};
            Json message = Json::parse(Text(param2), nullptr, false);
            // Text that is not a JSON object is wrapped in one, so that "_respCmd" can be added to
            // it. The recipient gets the ready-made confirmation as a string inside the message.
            if (!message.is_object()) message = Json{{"m_Message", Text(param2)}};
            message["_respCmd"] = confirm.dump();
            // The empty product puts the message in the recipient's global inbox, whatever product
            // the request named.
            db.Exec("INSERT INTO inbox(owner, prod, msg) VALUES(?, '', ?)", {*param, message.dump()});
            return "ok";
        }
        if (cmd == "buyBuiltInItem" || cmd == "equipItem" || cmd == "unEquipItem" || cmd == "modifyItem") return "ok";
        if (cmd == "getVornData" || cmd == "getVornPassword") return "notfound";
        return "invalidreq";
    }

    // Shared by users and products: an empty `owner` stands for the product's own inbox. The
    // caller has already checked the password.
    std::string Inbox(const std::string& cmd, const std::string& owner, const std::string& prod, const Field& param, const Field& param2) {
        if (cmd == "inboxAddMsg") {
            // With a user, "param" names the recipient; without, the product's inbox gets it.
            const std::string target = owner.empty() ? std::string() : Text(param);
            if (!owner.empty() && (target.empty() || !UserExists(target))) return "notfound";
            db.Exec("INSERT INTO inbox(owner, prod, msg) VALUES(?, ?, ?)", {target, prod, Text(param2)});
            return "ok";
        }
        if (cmd == "inboxRemoveMsgs") {
            // Removes everything up to and including the given id. After a fetch that returned ids
            // 4 and 7, "7" deletes both and leaves a message that arrived later. An absent param
            // casts to 0 and deletes nothing, as ids start at 1.
            db.Exec("DELETE FROM inbox WHERE owner = ? AND prod = ? AND id <= CAST(? AS INTEGER)", {owner, prod, Text(param)});
            return "ok";
        }
        // The start id is included, so a client that has seen id 7 asks from 8 to get new
        // messages.
        const auto rows = db.Query("SELECT id, msg FROM inbox WHERE owner = ? AND prod = ? AND id >= CAST(? AS INTEGER) ORDER BY id",
                                   {owner, prod, Text(param).empty() ? "0" : Text(param)});
        Json messages = Json::array();
        long long last = 0;
        for (const auto& row : rows) {
            messages.push_back(row[1]);
            // Rows come sorted by id, so the last one assigned is the highest. With no rows it
            // stays 0.
            last = std::stoll(row[0]);
        }
        // "messages" is itself JSON text inside a string, so a reader parses twice: first the
        // reply, then this member.
        return Json{{"messages", messages.dump()}, {"lastMsgIdx", last}}.dump();
    }

    // The plain post-back of a friend request: only a token this service issued, once.
    std::string PostBack(const Json& c) {
        if (Text(Get(c, "cmd")) != "confirmFriend") return "invalidreq";
        const std::string token = Text(Get(c, "_token"));
        const auto rows = db.Query("SELECT requester, target, used FROM tokens WHERE token = ?", {token});
        // The token must exist, be unused and belong to exactly this pair of names. All mismatches
        // share one reply.
        if (rows.empty() || rows[0][2] != "0" || rows[0][1] != Text(Get(c, "userid")) || rows[0][0] != Text(Get(c, "param")))
            return "invalidreq";
        db.Exec("UPDATE tokens SET used = 1 WHERE token = ?", {token});
        // Friendship is stored on both sides, one list per user.
        AddFriend(rows[0][0], rows[0][1]);
        AddFriend(rows[0][1], rows[0][0]);
        return "ok";
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        // Held for the whole request, so commands run one at a time. The waiting below releases
        // it, which lets other requests through during a delayed reply; records therefore appear
        // in the order requests finish.
        std::unique_lock guard(lock);
        CloudRequestRecord record;
        record.method = request.method;
        std::string_view raw;
        if (request.method == "POST") {
            raw = request.body;
        } else {
            const size_t query = request.target.find('?');
            // Takes the undecoded query, so that ParseFields treats it like a POST body and keeps
            // the order of the fields, which Decode checks.
            if (query != std::string::npos) raw = std::string_view(request.target).substr(query + 1);
        }
        // Runs before any fault is applied, so the record of a failed request still shows what the
        // client sent.
        std::string reply = Decode(raw, record);

        std::optional<Fault> fault;
        // One fault per request, oldest first. A request that cannot be read uses one up too.
        if (!faults.empty()) {
            fault = faults.front();
            faults.pop_front();
        }
        if (fault && (fault->kind == CloudFault::Slow || fault->kind == CloudFault::Silent)) {
            // A silent fault without a positive delay waits the full 120,000 ms (two minutes)
            // unless Stop ends it; a slow one waits just its own delay.
            const int ms = fault->kind == CloudFault::Silent && fault->delayMs <= 0 ? kSilentMaxMs : fault->delayMs;
            wake.wait_for(guard, std::chrono::milliseconds(ms), [this] { return stopping; });
            // A slow request that ran its full delay goes on and is carried out normally. A silent
            // one, or one cut short by Stop, ends here without running its command.
            if (fault->kind == CloudFault::Silent || stopping) {
                record.status = 0;
                records.push_back(std::move(record));
                response.status = 503;
                return;
            }
        }
        // Must be taken before the switch, which may put a fault's text into `reply`. At this
        // point a non-empty reply can come only from Decode.
        const bool unreadable = !reply.empty();
        if (fault) {
            switch (fault->kind) {
                case CloudFault::DbError:
                    reply = "dberror";
                    break;
                case CloudFault::Http500:
                    record.status = response.status = 500;
                    records.push_back(std::move(record));
                    response.set_content("the service failed", "text/plain");
                    return;
                case CloudFault::Disconnect:
                    record.status = 0;
                    records.push_back(std::move(record));
                    // Announces 1000 bytes, then the provider returns false at its first call, so
                    // the connection breaks off before the body is complete.
                    response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
                    return;
                case CloudFault::NonJson:
                    reply = "<html><body>Bad Gateway</body></html>";
                    break;
                case CloudFault::Huge:
                    reply.assign(kHugeReplyBytes, 'x');
                    break;
                default:
                    break;
            }
        }
        const bool faulted = fault && (fault->kind == CloudFault::DbError || fault->kind == CloudFault::NonJson ||
                                       fault->kind == CloudFault::Huge);
        // The command runs only when no fault has set the reply, so "dberror", the HTML page and
        // the huge text leave the store untouched.
        if (!unreadable && !faulted) reply = Run(record);
        record.reply = reply.size() > 4096 ? reply.substr(0, 4096) : reply;
        records.push_back(std::move(record));
        response.set_content(reply, "text/plain");
    }

    // Reads the request into `record`; a non-empty return is the reply to a request that cannot be
    // read ("invalidreq").
    std::string Decode(std::string_view raw, CloudRequestRecord& record) {
        const auto fields = ParseFields(raw);
        if (!fields) return "invalidreq";
        // Recorded before the names are checked, so a refused request still shows its fields.
        for (const auto& [name, value] : *fields) record.fieldNames.push_back(name);
        const std::vector<std::string> encrypted = {"param", "_pw", "_iv"};
        const std::vector<std::string> plain = {"param", "ipw"};
        // Names, number and order must match exactly. The encrypted form is accepted by GET and
        // POST, the plain one by POST alone.
        if (record.fieldNames == encrypted) {
            record.encryptedParam = (*fields)[0].second;
            record.wrappedKey = (*fields)[1].second;
            record.iv = (*fields)[2].second;
            const auto wrapped = engine::Crypto::Base64Decode(record.wrappedKey);
            const auto iv = engine::Crypto::Base64Decode(record.iv);
            const auto cipher = engine::Crypto::Base64Decode(record.encryptedParam);
            if (!wrapped || !iv || !cipher) return "invalidreq";
            // Two layers: the service's RSA key unwraps the symmetric key from "_pw", and that key
            // with "_iv" decrypts "param" by Triple DES in CBC mode. A failure at any step gives
            // the same "invalidreq".
            const auto symmetric = key->Decrypt(*wrapped);
            if (!symmetric) return "invalidreq";
            auto des = engine::TripleDesCbc::Create(*symmetric, *iv);
            if (!des) return "invalidreq";
            const auto text = des->Decrypt(*cipher);
            if (!text) return "invalidreq";
            record.encrypted = true;
            record.command.assign(text->begin(), text->end());
        } else if (record.method == "POST" && record.fieldNames == plain) {
            record.command = (*fields)[0].second;
        } else {
            return "invalidreq";
        }
        const Json command = Json::parse(record.command, nullptr, false);
        // "cmd" must come first: {"userid":"a","cmd":"x"} is refused. The empty test stands before
        // begin() is read, since an empty object has no first member.
        if (!command.is_object() || command.empty() || command.begin().key() != "cmd" || !command.begin()->is_string())
            return "invalidreq";
        for (auto it = command.begin(); it != command.end(); ++it) {
            // Values are strings or null; numbers, booleans, arrays and nested objects are
            // refused. Structured data travels as JSON text inside a string.
            if (!it->is_string() && !it->is_null()) return "invalidreq";
            record.memberNames.push_back(it.key());
        }
        record.cmd = command.begin()->get<std::string>();
        return {};
    }

    std::string Run(const CloudRequestRecord& record) {
        // Parsed again from the recorded text, which Decode has already found to be an object.
        const Json command = Json::parse(record.command, nullptr, false);
        if (!command.is_object()) return "invalidreq";
        return record.encrypted ? Dispatch(command) : PostBack(command);
    }
};

CloudServer::CloudServer(CloudServerOptions options) : m_impl(std::make_unique<Impl>()) {
    m_impl->options = std::move(options);
}

// A std::thread that is still joinable when destroyed ends the program, so it is joined here even
// if the caller never called Stop.
CloudServer::~CloudServer() { Stop(); }

bool CloudServer::Start(std::string* error) {
    Impl& s = *m_impl;
    // Without a PEM each start makes a new key pair, and clients then need the new public key.
    s.key = s.options.privateKeyPem.empty() ? engine::RsaPrivateKey::Generate(kServiceKeyBits)
                                            : engine::RsaPrivateKey::FromPem(s.options.privateKeyPem);
    if (!s.key) {
        if (error) *error = "the service's private key cannot be made or read";
        return false;
    }
    if (!s.db.Open(s.options.databasePath, error)) return false;
    const auto handler = [&s](const httplib::Request& request, httplib::Response& response) { s.Handle(request, response); };
    // One request per connection: a client's idle connection never holds a restart back.
    s.http.set_keep_alive_max_count(1);
    s.http.Post(kPath, handler);
    s.http.Get(kPath, handler);
    // Binding happens before the thread starts, so a taken port is reported to the caller and the
    // number chosen for port 0 is known on return. A failed bind leaves -1.
    s.port = s.options.port == 0 ? s.http.bind_to_any_port("127.0.0.1") : (s.http.bind_to_port("127.0.0.1", s.options.port) ? s.options.port : -1);
    if (s.port <= 0) {
        if (error) *error = "127.0.0.1 port " + std::to_string(s.options.port) + " cannot be bound";
        return false;
    }
    // Start returns only after the server reports that it is running, so the caller can connect at
    // once.
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    while (!s.http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void CloudServer::Stop() {
    Impl& s = *m_impl;
    {
        std::lock_guard guard(s.lock);
        // Set under the lock so that a reply just about to wait cannot miss the signal. The lock
        // is released before the join, because requests still in progress need it to finish.
        s.stopping = true;
    }
    s.wake.notify_all();
    // False when Start failed or was not called, and after an earlier Stop, so calling Stop again
    // does no harm.
    if (s.thread.joinable()) {
        s.http.stop();
        s.thread.join();
    }
}

int CloudServer::Port() const { return m_impl->port; }

std::string CloudServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_impl->port) + kPath; }

std::string CloudServer::PublicKeyXml() const { return m_impl->key ? m_impl->key->PublicKeyXml() : std::string(); }

// Empty until Start has made or read the key. Passing this text as privateKeyPem to another server
// lets it keep the same key pair.
std::string CloudServer::PrivateKeyPem() const { return m_impl->key ? m_impl->key->ToPem() : std::string(); }

// Adds to the end of the queue, so faults from earlier calls come first. A `times` of zero or less
// adds nothing.
void CloudServer::InjectFault(CloudFault fault, int times, int delayMs) {
    std::lock_guard guard(m_impl->lock);
    for (int i = 0; i < times; ++i) m_impl->faults.push_back({fault, delayMs});
}

// Returns a copy, so the caller can read it while requests keep arriving. A request still waiting
// out its delay is not in it yet.
std::vector<CloudRequestRecord> CloudServer::Requests() const {
    std::lock_guard guard(m_impl->lock);
    return m_impl->records;
}

// Clears just the records; queued faults, reset mails and the store stay.
void CloudServer::ClearRequests() {
    std::lock_guard guard(m_impl->lock);
    m_impl->records.clear();
}

std::vector<std::string> CloudServer::ResetMails() const {
    std::lock_guard guard(m_impl->lock);
    return m_impl->resetMails;
}

}  // namespace cloudserver
