/*
 * Builds the game lazily from the options, so that a test can change options and save first, and
 * runs scripts against it.
 */
#include "flow/FlowFixture.h"

#include "playtest/driver/Script.h"

#include <sstream>

namespace zumbary {

FlowFixture::FlowFixture() {
    options.game.dataDir = m_dataFolder.path();
}

void FlowFixture::prepareSave(const std::function<void(ZumbaryPlayer&)>& change) {
    if (m_game) {
        m_game->quit();
        // The next game goes on from the hour at which this one stopped, in whole seconds. The
        // clock belongs to the game, so it is read before the reset.
        options.epochSeconds = m_game->platform().clock().epochMs() / 1000;
        m_game.reset();
    }
    zumbary::prepareSave(options, change);
}

void FlowFixture::useSocial(std::string_view json) {
    // Takes effect when the next game is built, not in one that is running.
    options.game.social = m_dataFolder.write("social.json", json);
}

Playtest& FlowFixture::game() {
    if (!m_game)
        m_game = std::make_unique<Playtest>(options);
    return *m_game;
}

std::string FlowFixture::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream printed;
    runScript(game(), lines, printed);
    return printed.str();
}

std::vector<std::string> FlowFixture::logged(std::string_view start) {
    std::vector<std::string> lines;
    std::ranges::copy_if(game().platform().logLines(), std::back_inserter(lines),
                         [start](const std::string& line) { return line.starts_with(start); });
    return lines;
}

} // namespace zumbary
