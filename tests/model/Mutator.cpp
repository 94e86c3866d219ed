/*
 * Damages good input for fuzz tests, as raw bytes or as a JSON tree. damageJson replaces or
 * removes values picked by anyValueIn and passes about one result in eight on to damageBytes. All
 * draws come from one generator with a fixed seed, so a round can be repeated only after the same
 * calls in the same order.
 */
#include "model/Mutator.h"

#include <cstdlib>

namespace zumbary {
namespace {

using nlohmann::json;

constexpr int MAX_CHANGES = 4;

const json& awkwardValues() {
    static const json values = json::parse(R"([
        null, true, false, 0, 1, -1, 150, 301, 0.5, 1e308, -1e308, 2147483647, -2147483648, 4294967296,
        18446744073709551615, "", "0", "-2147483648", "1e999", "nan", "inf", "\u0000", "island16", "Veteran",
        "getLeaderboards", "giftAccept", "success", [], {}, [[]], [null], {"": {}}, {"-1": {}}, {"2147483647": {"score": 1}}
    ])");
    return values;
}

} // namespace

int Mutator::rounds(int usually) {
    const char* wanted = std::getenv("ZUMBARY_FUZZ_ROUNDS");
    return wanted ? std::stoi(wanted) : usually;
}

std::string Mutator::damageBytes(std::string bytes) {
    // Erasing can empty the string, and below(0) would divide by zero, so the loop ends there too.
    for (auto changes = 1 + below(MAX_CHANGES); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = below(bytes.size());
        // Small values are type markers and lengths, so they are tried as often as all others together.
        const auto byte = static_cast<char>(below(2) == 0 ? below(18) : below(256));
        switch (below(5)) {
        case 0: bytes[at] = byte; break;
        case 1: bytes[at] = '\xFF'; break;
        case 2: bytes.insert(at, 1, byte); break;
        case 3: bytes.erase(at, 1 + below(8)); break;
        default: {
            const std::string piece = bytes.substr(at, 1 + below(6));
            for (auto copies = below(2) == 0 ? 1 : below(500); copies > 0; --copies)
                bytes.insert(at, piece);
        }
        }
    }
    return bytes;
}

std::string Mutator::damageJson(json value) {
    for (auto changes = 1 + below(MAX_CHANGES); changes > 0; --changes) {
        // Copied before the victim is picked: a value may replace its own ancestor, which would
        // destroy it while it is still needed.
        json other = below(4) == 0 ? anyValueIn(value) : awkwardValues()[below(awkwardValues().size())];
        json& victim = anyValueIn(value);
        if (victim.is_structured() && !victim.empty() && below(2) == 0)
            victim.erase(std::next(victim.begin(), static_cast<long>(below(victim.size()))));
        else
            victim = std::move(other);
    }
    return below(8) == 0 ? damageBytes(value.dump()) : value.dump();
}

json& Mutator::anyValueIn(json& value) {
    // Stopping early once in twelve lets whole objects and lists be hit, not just leaves.
    if (!value.is_structured() || value.empty() || below(12) == 0)
        return value;
    return anyValueIn(*std::next(value.begin(), static_cast<long>(below(value.size()))));
}

} // namespace zumbary
