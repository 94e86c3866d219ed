/*
 * Plays a script against the game and prints what its commands report. Each line goes through
 * runLine, which splits it into words, looks up the first in a constant table and calls the
 * function of that row. The function takes its arguments from the same ScriptLine, in the order in
 * which they are written, and writes any answer to the output stream. Errors travel up as
 * exceptions, and runScript adds the line's number and text to them.
 */
#include "playtest/driver/Script.h"

#include "playtest/driver/LevelPlayer.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/ScriptLine.h"

#include <array>
#include <iomanip>
#include <sstream>

namespace zumbary {

namespace {

// Holds references alone, so it is good only while runLine handles the line.
struct Call {
    Playtest& game;
    ScriptLine& line;
    std::ostream& out;
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(const Call&);
};

void tap(const Call& call) {
    // A quoted or @ word is looked for on screen; anything else is read as two numbers, so tap 40
    // 60 touches that very point.
    if (call.line.atTarget())
        call.game.tap(call.line.target());
    else
        call.game.tap(call.line.point());
}

void locate(const Call& call) {
    const Point point = call.game.locate(call.line.target());
    call.out << std::lround(point.x) << ' ' << std::lround(point.y) << '\n';
}

void drag(const Call& call) {
    // Read into two variables because both readings take words off the line, and the order in
    // which function arguments are evaluated is not fixed.
    const Point from = call.line.point();
    const Point to = call.line.point();
    call.game.drag(from, to, call.line.seconds());
}

void key(const Call& call) {
    const std::string name = call.line.word();
    if (name != "back" && name != "menu")
        throw std::runtime_error("the keys are back and menu");
    call.game.key(name == "back" ? Key::Back : Key::Menu);
}

void printTexts(const Call& call) {
    for (const std::string& text : call.game.texts())
        call.out << text << '\n';
}

void play(const Call& call) {
    call.out << (LevelPlayer(call.game).playLevel() ? "won" : "lost") << '\n';
}

void restart(const Call& call) {
    call.game.restart(call.line.atEnd() ? 0 : call.line.seconds());
}

constexpr std::array COMMANDS{
    Command{"wait", "SECONDS", "lets game time pass", [](const Call& call) { call.game.wait(call.line.seconds()); }},
    Command{"tap", R"(X Y | "TEXT" | @NAME)", "waits up to 60 s for a text or a name to take the touch", tap},
    Command{"locate", R"("TEXT" | @NAME)", "waits likewise, and prints the X Y that a tap would touch", locate},
    Command{"drag", "X1 Y1 X2 Y2 SECONDS", "moves a finger", drag},
    Command{"key", "back | menu", "presses a key", key},
    Command{"background", "", "deactivates the game", [](const Call& call) { call.game.background(); }},
    Command{"foreground", "", "activates it again", [](const Call& call) { call.game.foreground(); }},
    Command{"restart", "[SECONDS]", "quits, and starts again that much later", restart},
    Command{"expect", R"("TEXT" | @NAME)", "waits up to 60 s for it to be on screen",
            [](const Call& call) { call.game.expect(call.line.target()); }},
    Command{"play", "", "plays the level on screen to its end, and prints won or lost", play},
    Command{"texts", "", "prints the texts on screen, one a line", printTexts},
    Command{"shot", "FILE.png", "writes a picture of the screen",
            [](const Call& call) { call.game.shot(call.line.word()); }},
};

void runLine(Playtest& game, std::string_view text, std::ostream& out) {
    ScriptLine line(text);
    if (line.atEnd())
        return;
    // Taking the name off the line here leaves just the arguments for the command.
    const auto command = std::ranges::find(COMMANDS, line.word(), &Command::name);
    if (command == COMMANDS.end())
        throw std::runtime_error("there is no such command");
    command->run({game, line, out});
    // Only now is it known how many words the command took. A surplus word therefore fails the
    // line after the command has acted.
    line.end();
    out.flush();
}

} // namespace

void runScript(Playtest& game, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank and comment lines count too, so the number agrees with a text editor's.
        ++number;
        try {
            game.explainingFailure([&] { runLine(game, text, out); });
        } catch (const std::exception& error) {
            text.erase(0, text.find_first_not_of(" \t"));
            throw std::runtime_error("line " + std::to_string(number) + ": " + text + ": " + error.what());
        }
    }
}

std::string describeScriptCommands() {
    constexpr int USAGE_WIDTH = 30;
    std::ostringstream text;
    text << "Commands, one a line, with coordinates in stage pixels:" << std::left;
    // The width holds for one output only, so it is set anew in each round, and name and arguments
    // are joined first to be padded as one.
    for (const Command& command : COMMANDS)
        text << "\n  " << std::setw(USAGE_WIDTH) << std::string(command.name) + ' ' + std::string(command.arguments)
             << command.help;
    return text.str();
}

} // namespace zumbary
