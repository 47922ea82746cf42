#pragma once
// A local stand-in for the cloud service, for tests and for playing against: it answers the
// game's cloud protocol on 127.0.0.1 (cpp-httplib). It holds the service's RSA key, decrypts the
// encrypted posts and queries and reads the plain post-back of a friend request; keeps users,
// products, user data, per-product data, inboxes and friends in SQLite (a file survives a
// restart); checks the password hash on every account-bound command and the codes sent with the
// account creation and the password reset; accepts a post-back only with an unused one-time token
// it issued. Each request is recorded for tests, and faults can be injected on request.
//
// Requests are handled one at a time (one lock over the store); handlers run on the server's own
// threads, never on the caller's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/online/SecretHash.h"

namespace cloudserver {

struct CloudServerOptions {
    std::string databasePath = ":memory:";  // SQLite file; ":memory:" keeps nothing
    std::string privateKeyPem;              // the service's key; empty: a fresh 512-bit key
    int port = 0;                           // 0: any free port (Port() tells which)
    std::string passwordHashSalt;           // informational: the service only sees hashes
    game::SecretHashConstants secretHash;   // must equal the game's settings
};

enum class CloudFault {
    DbError,     // answers "dberror" without doing anything
    Http500,     // status 500
    Slow,        // waits `delayMs`, then answers normally
    Silent,      // says nothing until the server stops (or `delayMs` passes)
    Disconnect,  // drops the connection in the middle of the reply
    NonJson,     // answers a text that is neither a result code nor JSON
    Huge,        // answers 2 MiB of text
};

struct CloudRequestRecord {
    std::string method;                  // "POST" or "GET"
    std::vector<std::string> fieldNames; // the form or query fields, in the order they came
    bool encrypted = false;              // "param" was decrypted with "_pw" and "_iv"
    std::string command;                 // the command object as it arrived (decrypted)
    std::string cmd;                     // its "cmd"
    std::vector<std::string> memberNames;  // the command object's members, in wire order
    std::string reply;                   // what was answered ("" for injected transport faults)
    int status = 200;
    std::string encryptedParam, wrappedKey, iv;  // the values as sent, for comparisons
};

class CloudServer {
public:
    explicit CloudServer(CloudServerOptions options = {});
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Opens the store, binds 127.0.0.1 and starts serving on a thread of its own; false (with
    // `error`) when the store or the port fails.
    bool Start(std::string* error = nullptr);
    void Stop();
    int Port() const;
    // "http://127.0.0.1:<port>/cloud": what KORVANTH_CLOUD_URL is set to.
    std::string Url() const;
    // The public key in the XML form of KORVANTH_CLOUD_KEY.
    std::string PublicKeyXml() const;
    std::string PrivateKeyPem() const;

    // The next `times` requests meet `fault` (queued after earlier injections).
    void InjectFault(CloudFault fault, int times = 1, int delayMs = 0);
    std::vector<CloudRequestRecord> Requests() const;
    void ClearRequests();

    // The password reset mails the service would send: the user names asked for.
    std::vector<std::string> ResetMails() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace cloudserver
