// The parts of the benchmark, and what they measure and print with.
#pragma once

#include <algorithm>
#include <ctime>
#include <iostream>
#include <string_view>
#include <vector>

namespace zumbary {

// A landing's rules on a full board.
void benchRules();
// The frames of a tour through the game, in this process.
void benchFrames();
// The game's executable, watched from outside.
void benchProgram();

// The starting grid of a level whose first rows are full. It is the same every time.
std::vector<int> randomFlowers(int rows, int colours);

// CLOCK_MONOTONIC gives real time; CLOCK_THREAD_CPUTIME_ID leaves out waiting, also for a busy machine.
inline double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline void printFigure(std::string_view name, double value) {
    std::cout.precision(4);
    std::cout << name << ' ' << value << std::endl;
}

} // namespace zumbary
