// Remoting packets in Action Message Format, as far as calls with text arguments and text results
// need it. Packets are written in AMF0, and read in AMF0 or AMF3. Reading is safe on any bytes: what is
// malformed, cut short, too deep or too large throws `AmfError`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zumbary {

class AmfError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AmfValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    Type type = Type::Null;
    double number = 0;           // Of a number or a date; 0 or 1 of a Boolean.
    std::string text;            // Of a string.
    std::vector<AmfValue> items; // The elements of an array, or the members of an object.
    std::string key;             // Its name, where it is a member.

    static AmfValue ofText(std::string text, std::string key = {});
    static AmfValue ofTexts(const std::vector<std::string>& texts);
    // Null if it has no such member.
    const AmfValue* member(std::string_view name) const;

    friend bool operator==(const AmfValue&, const AmfValue&) = default;
};

// A call has the method as its target, "/1" or the like as its response, and an array of arguments.
// Its answer has the target "/1/onResult" or, for a fault, "/1/onStatus".
struct AmfMessage {
    std::string target;
    std::string response;
    AmfValue body;

    friend bool operator==(const AmfMessage&, const AmfMessage&) = default;
};

inline constexpr std::string_view AMF_CONTENT_TYPE = "application/x-amf";

// A packet of one message and no headers.
std::string writeAmfPacket(const AmfMessage& message);
// Headers are skipped.
std::vector<AmfMessage> readAmfPacket(std::string_view bytes);

} // namespace zumbary
