/*
 * Turns trees of `AmfValue` into AMF0 bytes, and AMF0 or AMF3 bytes back into such trees. `Writer`
 * appends to one string and `Reader` eats a view from the front, so the order of calls is the
 * order of the fields in the packet. `value0` reads AMF0 and hands over to `value3` at the switch
 * marker; both recurse into nested values. The limits on values and on kept text run through the
 * whole packet, while the tables of strings and traits start afresh with each body.
 */
#include "engine/io/Amf.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace zumbary {

namespace {

using Type = AmfValue::Type;

enum class Amf0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    KeyedArray = 0x08,
    ObjectEnd = 0x09,
    Array = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    Xml = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

// The markers count up from 0 without a gap, so the order of these names is part of the format.
enum class Amf3 : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    Bytes,
};

// The most that a length of two bytes can hold.
constexpr std::size_t MAX_SHORT_STRING = 0xFFFF;

class Writer {
public:
    std::string bytes;

    // The highest byte goes first: 258 in two bytes is shifted by 8 and then by 0, which gives 1
    // and 2. Bits above `size` bytes are dropped, so the caller must choose a size that fits.
    void number(std::uint64_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(value >> shift);
    }

    void name(std::string_view text) {
        // A length of 65536 would wrap to 0 in two bytes, and the text would then be read as the
        // fields that follow.
        if (text.size() > MAX_SHORT_STRING)
            throw AmfError("a name is too long");
        sized(text, 2);
    }

    void sized(std::string_view text, int lengthSize) {
        number(text.size(), lengthSize);
        bytes += text;
    }

    void value(const AmfValue& written) {
        switch (written.type) {
        case Type::Null: marker(Amf0::Null); break;
        case Type::Boolean:
            marker(Amf0::Boolean);
            number(written.number != 0, 1);
            break;
        case Type::Number:
            marker(Amf0::Number);
            number(std::bit_cast<std::uint64_t>(written.number), 8);
            break;
        case Type::String: {
            // A text of 65535 bytes still has the short form; one byte more needs the long one,
            // with four bytes of length.
            const bool isLong = written.text.size() > MAX_SHORT_STRING;
            marker(isLong ? Amf0::LongString : Amf0::String);
            sized(written.text, isLong ? 4 : 2);
            break;
        }
        case Type::Array:
            marker(Amf0::Array);
            number(written.items.size(), 4);
            for (const AmfValue& item : written.items)
                value(item);
            break;
        case Type::Object:
            marker(Amf0::Object);
            for (const AmfValue& item : written.items) {
                name(item.key);
                value(item);
            }
            // An empty name and the end marker close an object. A reader stops at the first empty
            // name, so a member's key must not be empty.
            name({});
            marker(Amf0::ObjectEnd);
            break;
        }
    }

private:
    void marker(Amf0 kind) { number(static_cast<std::uint8_t>(kind), 1); }
};

// A reference to an earlier object or array is read as null: no result or fault that we use needs
// one, and following them would let a few bytes stand for a cycle or for a vast tree.
class Reader {
public:
    // Text that stands in the packet once cannot outgrow the packet, so the extra allowance is for
    // repeats alone.
    explicit Reader(std::string_view bytes) : m_rest(bytes), m_textBudget(bytes.size() + MAX_REPEATED_TEXT) {}

    std::uint64_t number(std::size_t size) {
        std::uint64_t result = 0;
        // The bytes 1 and 2 give 1 << 8 | 2 = 258. The cast to unsigned matters where `char` is
        // signed: 0xFF would otherwise set all the higher bits too.
        for (const char byte : take(size))
            result = result << 8 | static_cast<std::uint8_t>(byte);
        return result;
    }

    std::string name() { return std::string(take(number(2))); }

    // A header's or a message's value, which has reference tables of its own.
    AmfValue body() {
        number(4); // Its length, which many gateways leave unset.
        // Indices count from the start of each body, so entries left from the last one would shift
        // them. The value count and the text budget are not reset: they limit the packet as a
        // whole.
        m_strings.clear();
        m_traits.clear();
        return value0(0);
    }

private:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_VALUES = 100'000;
    static constexpr std::size_t MAX_REPEATED_TEXT = 1 << 20;

    struct Traits {
        bool dynamic = false;
        // Views into the packet, as in `m_strings`, so its bytes must outlive the reader. A name
        // is charged to the text budget when it becomes a key.
        std::vector<std::string_view> members;
    };

    std::string_view take(std::size_t size) {
        // Every read comes through here, so a false length fails before anything is copied.
        if (size > m_rest.size())
            throw AmfError("the packet is cut short");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    void count(int depth) {
        // Depth 32 still passes and 33 throws. Values are counted across all bodies.
        if (depth > MAX_DEPTH || ++m_values > MAX_VALUES)
            throw AmfError("the packet is too deep or too large");
    }

    // AMF3 can repeat a long string for two bytes a time.
    std::string keep(std::string_view text) {
        // Checked before the copy, so text beyond the budget is never allocated.
        if (text.size() > m_textBudget)
            throw AmfError("the packet holds too much text");
        m_textBudget -= text.size();
        return std::string(text);
    }

    void addMember(AmfValue& object, std::string_view key, AmfValue member) {
        member.key = keep(key);
        object.items.push_back(std::move(member));
    }

    AmfValue real() { return {Type::Number, std::bit_cast<double>(number(8))}; }

    AmfValue value0(int depth) {
        count(depth);
        switch (static_cast<Amf0>(number(1))) {
        case Amf0::Number: return real();
        case Amf0::Boolean: return {Type::Boolean, number(1) ? 1.0 : 0.0};
        case Amf0::String: return AmfValue::ofText(name());
        case Amf0::LongString:
        case Amf0::Xml: return AmfValue::ofText(std::string(take(number(4))));
        case Amf0::Null:
        case Amf0::Undefined:
        case Amf0::Unsupported: return {};
        // The two bytes of the index must still be taken, or the next value would be read from the
        // wrong place.
        case Amf0::Reference: take(2); return {};
        case Amf0::Object: return object0(depth);
        // The four bytes are a count, which is not needed because the object's end is marked.
        case Amf0::KeyedArray: take(4); return object0(depth);
        case Amf0::TypedObject: name(); return object0(depth);
        case Amf0::Array: {
            AmfValue array{Type::Array};
            // Nothing is reserved for the stated count. If it is false, the loop ends with an
            // error once the bytes or the permitted values run out.
            for (auto left = number(4); left > 0; --left)
                array.items.push_back(value0(depth + 1));
            return array;
        }
        case Amf0::Date: {
            AmfValue date = real();
            take(2); // A time zone, unused by the format's own rule.
            return date;
        }
        // The depth is passed on, not reset, so changing format gains no extra nesting.
        case Amf0::SwitchToAmf3: return value3(depth);
        default: throw AmfError("unknown AMF0 type");
        }
    }

    AmfValue object0(int depth) {
        AmfValue object{Type::Object};
        // The empty key that ends the loop is followed by the end marker.
        for (std::string key = name(); !key.empty(); key = name())
            addMember(object, key, value0(depth + 1));
        if (static_cast<Amf0>(number(1)) != Amf0::ObjectEnd)
            throw AmfError("an object has no end");
        return object;
    }

    // Up to three bytes of seven bits, while the top bit says that more follow, and a fourth of eight.
    std::uint32_t varying() {
        std::uint32_t result = 0;
        for (int index = 0; index < 3; ++index) {
            const auto byte = static_cast<std::uint32_t>(number(1));
            // The bytes 0x81 0x00 give 1, and then 1 << 7 | 0 = 128.
            result = result << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return result;
        }
        // Three times seven bits and these eight make 29, so the largest result is 0x1FFFFFFF.
        return result << 8 | static_cast<std::uint32_t>(number(1));
    }

    template <class Entry>
    static const Entry& lookUp(const std::vector<Entry>& table, std::size_t index) {
        if (index >= table.size())
            throw AmfError("a reference leads nowhere");
        return table[index];
    }

    // The lowest bit of a header tells a value that follows from a reference to an earlier one.
    std::string_view string3() {
        // Strings count as values too, member and class names included. The 0 is no real depth: a
        // string does not nest.
        count(0);
        const std::uint32_t header = varying();
        // A header of 6 means entry 3 of the table, and 7 means that a text of 3 bytes follows.
        if (!(header & 1))
            return lookUp(m_strings, header >> 1);
        const std::string_view text = take(header >> 1);
        // The format gives an empty string no index, so storing it would shift all later
        // references.
        if (!text.empty())
            m_strings.push_back(text);
        return text;
    }

    AmfValue value3(int depth) {
        count(depth);
        const auto kind = static_cast<Amf3>(number(1));
        switch (kind) {
        case Amf3::Undefined:
        case Amf3::Null: return {};
        case Amf3::False: return {Type::Boolean, 0};
        case Amf3::True: return {Type::Boolean, 1};
        case Amf3::Integer: // Signed, of 29 bits.
            // Shifting left by 3 brings the sign bit to the top, and shifting back spreads it:
            // 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then -1.
            return {Type::Number, static_cast<double>(static_cast<std::int32_t>(varying() << 3) >> 3)};
        case Amf3::Double: return real();
        case Amf3::String: return AmfValue::ofText(keep(string3()));
        case Amf3::XmlDocument:
        case Amf3::Date:
        case Amf3::Array:
        case Amf3::Object:
        case Amf3::Xml:
        case Amf3::Bytes: return compound3(kind, depth);
        default: throw AmfError("unknown AMF3 type");
        }
    }

    AmfValue compound3(Amf3 kind, int depth) {
        const std::uint32_t header = varying();
        if (!(header & 1))
            return {};
        // What is left of the header depends on the kind: a number of elements for an array, more
        // flags for an object, a length in bytes for XML and raw bytes. A date makes no use of it.
        const std::uint32_t size = header >> 1;
        if (kind == Amf3::Date)
            return real();
        if (kind == Amf3::Object)
            return object3(size, depth);
        if (kind != Amf3::Array)
            return AmfValue::ofText(std::string(take(size)));
        AmfValue array{Type::Array};
        // The named members come before the numbered elements, even if there are none. Both end up
        // in `items`, and only the named ones have a key.
        namedMembers3(array, depth);
        for (std::uint32_t index = 0; index < size; ++index)
            array.items.push_back(value3(depth + 1));
        return array;
    }

    AmfValue object3(std::uint32_t header, int depth) {
        // This must be a copy: a nested object can add to `m_traits`, which may move the table
        // while the loop below still runs. A full header of 11 arrives here as 5; its low bit says
        // that new traits follow, and 2 is passed on.
        const Traits traits = header & 1 ? newTraits3(header >> 1) : lookUp(m_traits, header >> 1);
        AmfValue object{Type::Object};
        // The names stand in the traits alone, so the values must be read in the same order.
        for (const std::string_view key : traits.members)
            addMember(object, key, value3(depth + 1));
        if (traits.dynamic)
            namedMembers3(object, depth);
        return object;
    }

    Traits newTraits3(std::uint32_t header) {
        // Such an object is laid out by its own class, so without that class its end cannot be
        // found.
        if (header & 1)
            throw AmfError("an object has an encoding of its own");
        // A header of 2 means a dynamic object with 2 >> 2 = 0 fixed members; its members then all
        // come by name.
        Traits traits{.dynamic = (header & 2) != 0};
        string3(); // The name of its class.
        for (auto left = header >> 2; left > 0; --left)
            traits.members.push_back(string3());
        return m_traits.emplace_back(std::move(traits));
    }

    void namedMembers3(AmfValue& object, int depth) {
        for (std::string_view key = string3(); !key.empty(); key = string3())
            addMember(object, key, value3(depth + 1));
    }

    std::string_view m_rest;
    std::size_t m_textBudget;
    int m_values = 0;
    std::vector<std::string_view> m_strings;
    std::vector<Traits> m_traits;
};

} // namespace

AmfValue AmfValue::ofText(std::string text, std::string key) {
    return {.type = Type::String, .text = std::move(text), .key = std::move(key)};
}

AmfValue AmfValue::ofTexts(const std::vector<std::string>& texts) {
    AmfValue array{Type::Array};
    for (const std::string& text : texts)
        array.items.push_back(ofText(text));
    return array;
}

const AmfValue* AmfValue::member(std::string_view name) const {
    // If a key occurs twice, the first member is found. The pointer leads into `items`, so it
    // holds only until they change.
    const auto found = std::ranges::find(items, name, &AmfValue::key);
    return found == items.end() ? nullptr : &*found;
}

std::string writeAmfPacket(const AmfMessage& message) {
    // The body is written apart because its length has to stand in front of it.
    Writer body;
    body.value(message.body);

    Writer packet;
    packet.number(0, 2); // Version.
    packet.number(0, 2); // Headers.
    packet.number(1, 2); // Messages.
    packet.name(message.target);
    packet.name(message.response);
    packet.sized(body.bytes, 4);
    // A member of a local is not moved by itself on return; without `std::move` the packet would
    // be copied.
    return std::move(packet.bytes);
}

std::vector<AmfMessage> readAmfPacket(std::string_view bytes) {
    constexpr std::uint64_t LATEST_VERSION = 3;
    Reader reader(bytes);
    if (reader.number(2) > LATEST_VERSION)
        throw AmfError("it is not an AMF packet");
    for (auto headers = reader.number(2); headers > 0; --headers) {
        reader.name();
        reader.number(1); // Whether it must be understood.
        // A header's value is read in full and dropped, since its stated length is not relied on
        // to skip it.
        reader.body();
    }
    std::vector<AmfMessage> messages;
    // Braces evaluate from left to right, so the target, the response and the body are read in the
    // order of the packet.
    for (auto left = reader.number(2); left > 0; --left)
        messages.push_back({reader.name(), reader.name(), reader.body()});
    return messages;
}

} // namespace zumbary
