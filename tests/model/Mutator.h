// A small mutation fuzzer's source of inputs: it damages good bytes or good JSON, the same way every run.
#pragma once

#include <nlohmann/json.hpp>

#include <random>
#include <string>

namespace zumbary {

class Mutator final {
public:
    // How many inputs a fuzz test tries. Set ZUMBARY_FUZZ_ROUNDS for a longer hunt.
    static int rounds(int usually);

    // Flips, inserts, drops and repeats bytes.
    std::string damageBytes(std::string bytes);
    // Mostly valid JSON in which a few values are awkward, misplaced or missing.
    std::string damageJson(nlohmann::json value);

    std::size_t below(std::size_t limit) { return m_random() % limit; }

private:
    nlohmann::json& anyValueIn(nlohmann::json& value);

    std::mt19937 m_random{1};
};

} // namespace zumbary
