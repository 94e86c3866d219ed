// zumbary-levelc: compiles the level sources into the game's level file.

#include "levelc/LevelSource.h"
#include "model/levels/LevelFile.h"

#include <fstream>
#include <iostream>

// Nothing is written until every source has been read and checked: the first mistake ends the run
// with code 1. Wrong arguments give 2.
int main(int argc, char** argv) {
    using namespace zumbary;
    if (argc != 3) {
        std::cerr << "usage: zumbary-levelc <folder of level sources> <LevelData.json>\n";
        return 2;
    }
    try {
        LevelFile file;
        for (const LevelSource& source : readLevelFolder(argv[1]))
            file.levels.push_back(source.level);
        // std::endl flushes, so a failed write shows in the stream's state when it is tested.
        if (!(std::ofstream(argv[2]) << file.toJson() << std::endl))
            throw std::runtime_error(std::string(argv[2]) + ": error: cannot be written");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
