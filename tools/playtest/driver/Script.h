// Plays a script: one command a line, coordinates in stage pixels. To add a command, add a row to the
// table in Script.cpp.
#pragma once

#include <iosfwd>
#include <string>

namespace zumbary {

class Playtest;

// Stops at the first command that fails, and throws a std::runtime_error that gives its line, the
// reason, and the texts on screen.
void runScript(Playtest& game, std::istream& script, std::ostream& out);

// For --help.
std::string describeScriptCommands();

} // namespace zumbary
