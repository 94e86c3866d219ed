// Runs the test gateway by hand, printing every call, until it is interrupted. See docs/server.md.
#include "gateway/TestGateway.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace zumbary;

namespace {

constexpr std::size_t MAX_SHOWN_BYTES = 80;

// Runs on the gateway's threads, but under its mutex, so the lines of two calls do not mix. The
// flush shows each call at once, even through a pipe.
void print(const TestGateway::Call& call) {
    std::cout << call.method;
    for (const std::string& argument : call.arguments)
        std::cout << " \"" << argument.substr(0, MAX_SHOWN_BYTES) << (argument.size() > MAX_SHOWN_BYTES ? "…\"" : "\"");
    std::cout << std::endl;
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path);
    // Reads to the end of the file. One that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

int main(int argc, char** argv) {
    using enum TestGateway::Fault;
    int port = 8437;
    int linkBonus = 0;
    int latestVersion = 0;
    std::string messagesFile;
    std::map<TestGateway::Fault, std::vector<std::string>> faults;

    CLI::App app("A stand-in for Zumbary Kerfle's game server, on loopback, with its state in memory.");
    app.add_option("--port", port, "The port to listen on; 0 for any free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--link-bonus", linkBonus, "Coins given for linking an account");
    app.add_option("--latest-version", latestVersion, "The newest version, as the status check reports it");
    app.add_option("--messages", messagesFile, "A JSON list of server messages")->check(CLI::ExistingFile);
    // Each lookup creates the entry that the parser fills later. References into a map stay valid
    // while further entries are added.
    app.add_option("--refuse", faults[Refuse], "Methods to refuse; '*' for all");
    app.add_option("--stall", faults[Stall], "Methods never to answer");
    app.add_option("--rubbish", faults[Rubbish], "Methods to answer with rubbish");
    app.add_option("--hang-up", faults[HangUp], "Methods on which to drop the line");
    // Returns from `main` after a parsing error or a request for help, before anything listens.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the gateway's threads start, so that only the wait below gets them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        TestGateway gateway(port, print);
        // The lock lasts only to the end of the statement, so each of these settings takes it
        // anew.
        gateway.server()->linkBonus = linkBonus;
        gateway.server()->latestVersion = latestVersion;
        if (!messagesFile.empty())
            gateway.server()->messages = contentsOf(messagesFile);
        // The faults come in the order of the enum and the last one set wins: a method given to
        // both --refuse and --hang-up hangs up.
        for (const auto& [fault, methods] : faults)
            for (const std::string& method : methods)
                gateway.misbehave(method, fault);

        std::cout << "Start the game with --gateway " << gateway.url() << std::endl;
        int signal = 0;
        // Sleeps until one of the blocked signals arrives. The gateway then goes out of scope,
        // which stops it and joins its thread, and the program ends with 0.
        sigwait(&signals, &signal);
    } catch (const std::exception& error) {
        // A port that cannot be bound ends up here, since the constructor throws.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
