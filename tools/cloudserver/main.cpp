// korvanth_cloudserver: the local cloud service for a person to play against. Keeps its store and
// its private key in a folder (created 0700; the key file 0600) and prints the two settings that
// point the game at it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/data/DataPath.h"
#include "game/online/CloudConfig.h"
#include "tools/cloudserver/CloudServer.h"

namespace {

// Set by the handler and polled by main(); volatile sig_atomic_t is a type the language lets a
// signal handler write.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The local cloud service: answers the game's online requests on 127.0.0.1"};
    std::string folder = "cloud-server";
    int port = 0;
    std::string dataRoot = "data";
    app.add_option("--dir", folder, "folder of the store (cloud.sqlite) and the private key (service-key.pem)");
    app.add_option("--port", port, "port on 127.0.0.1 (0: any free port)");
    app.add_option("--data", dataRoot, "the game's data folder (for the shared cloud settings)");
    CLI11_PARSE(app, argc, argv);

    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload reports through ec instead of throwing, and a folder that already
    // exists is not an error.
    fs::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    // Must come before CloudConfig::Load(), so that --data decides which shared settings are read.
    engine::DataPath::SetRoot(dataRoot);

    cloudserver::CloudServerOptions options;
    options.databasePath = (fs::path(folder) / "cloud.sqlite").string();
    options.port = port;
    const game::CloudConfig config = game::CloudConfig::Load();
    options.secretHash = config.secretHash;
    options.passwordHashSalt = config.passwordHashSalt;
    const fs::path keyFile = fs::path(folder) / "service-key.pem";
    // Without a readable file privateKeyPem stays empty, which tells the server to make a fresh
    // key.
    if (std::ifstream in(keyFile); in) {
        std::stringstream text;
        text << in.rdbuf();
        options.privateKeyPem = text.str();
    }
    cloudserver::CloudServer server(options);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "korvanth_cloudserver: " << error << "\n";
        return 1;
    }
    // The server took its own copy of the options, so this field still shows what the file held:
    // empty means the key now in use is a new one.
    if (options.privateKeyPem.empty()) {
        // A new key: kept so the game's setting stays valid across restarts.
        const std::string pem = server.PrivateKeyPem();
        const int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            (void)!::write(fd, pem.data(), pem.size());
            ::close(fd);
        }
    }
    // The single quotes keep a shell from reading the angle brackets of the XML key as
    // redirections.
    std::printf("export KORVANTH_CLOUD_URL='%s'\nexport KORVANTH_CLOUD_KEY='%s'\n", server.Url().c_str(), server.PublicKeyXml().c_str());
    // From here the process only waits, and output to a pipe or file is buffered, so without the
    // flush a script reading it would not see the settings.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Stop();
    return 0;
}
