/*
 * Checks the AMF codec from both sides: a written call is compared with exact bytes, and hand-made
 * packets are read and compared with the values they hold. The helpers wrap a bare body in a
 * complete packet, so a test spells out just the value it is about. Other tests feed in packets
 * that are cut short, altered or built to use up memory or stack, where AmfError is the one
 * accepted refusal.
 */
#include "engine/io/Amf.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

using namespace std::string_literals;
using Type = AmfValue::Type;

// An answer with one header and one message, whose lengths are left unset.
std::string packetOf(const std::string& body) {
    // The s suffix keeps the zero bytes. Passed as a character pointer, the literal would end at
    // its very first byte.
    return "\0\3\0\1\0\1h\0\xFF\xFF\xFF\xFF\5\0\1\0\x0B/1/onResult\0\4null\xFF\xFF\xFF\xFF"s + body;
}

AmfValue read(const std::string& body) {
    return readAmfPacket(packetOf(body)).at(0).body;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

// An array of two objects with a sealed and a dynamic member; the second repeats the first by references.
const std::string AMF3_OBJECTS = "\x11\x09\5\1"
                                 "\x0A\x1B\1\3a\6\5hi\3b\4\x7F\1"
                                 "\x0A\1\6\2\4\3\1"s;

TEST(Amf, WritesACallByteForByte) {
    // The length 0x0E counts the body: 5 bytes for the array's type and count, 6 for the first
    // text and 3 for the empty one. The text length is in bytes, so é adds two.
    EXPECT_EQ(writeAmfPacket({"request.log", "/7", AmfValue::ofTexts({"h\xC3\xA9", ""})}),
              "\0\0\0\0\0\1\0\x0Brequest.log\0\2/7\0\0\0\x0E\x0A\0\0\0\2\2\0\3h\xC3\xA9\2\0\0"s);
}

TEST(Amf, ReadsBackWhatItWrites) {
    AmfValue record{Type::Object};
    record.items = {AmfValue::ofText("why", "description"), {.type = Type::Number, .number = -1.5, .key = "code"}};
    // 65,535 is the largest length that fits in 16 bits, so these two texts lie on either side of
    // the switch to the long string form.
    AmfValue body = AmfValue::ofTexts({std::string(65'535, 'a'), std::string(65'536, 'b')});
    body.items.insert(body.items.end(), {record, {}, {Type::Boolean, 1}});
    const AmfMessage message{"/1/onStatus", "null", body};
    EXPECT_TRUE(readAmfPacket(writeAmfPacket(message)) == std::vector{message});
}

TEST(Amf, ReadsAmf3StringsWithEveryWidthOfLength) {
    // The lowest bit of a length marks text given in place. \x81\x01 is 1 * 128 + 1 = 129, which
    // leaves 64 without that bit.
    const std::pair<std::string, std::size_t> cases[] = {
        {"\1", 0}, {"\x7F", 63}, {"\x81\x01", 64}, {"\x81\x80\x01", 8192}, {"\x80\xC0\x80\x01", 1 << 20}};
    for (const auto& [length, size] : cases)
        EXPECT_EQ(read("\x11\6" + length + std::string(size, 'x') + "more").text.size(), size);
}

TEST(Amf, ReadsAmf3ObjectsAndTheirReferences) {
    const AmfValue array = read(AMF3_OBJECTS);
    ASSERT_EQ(array.items.size(), 2U);
    EXPECT_EQ(array.items[0].member("a")->text, "hi");
    EXPECT_EQ(array.items[0].member("b")->number, 127);
    EXPECT_EQ(array.items[1].member("a")->text, "hi");
    EXPECT_EQ(array.items[1].member("b")->type, Type::Boolean);
    EXPECT_EQ(read("\x11\4\xFF\xFF\xFF\xFF").number, -1);
}

TEST(Amf, RefusesHostilePackets) {
    // The million values and the repeated string state true lengths, so they must be refused for
    // what they grow into: 59,392 items of 8192 bytes come to about 487 MB, from a packet of some
    // 127 KB.
    const std::pair<const char*, std::string> cases[] = {
        {"unknown type", "\x42"},
        {"string longer than the packet", "\x0C\xFF\xFF\xFF\xFFxyz"},
        {"array longer than the packet", "\x0A\xFF\xFF\xFF\xFF\5"},
        {"a million values", "\x0A\0\x10\0\0"s + std::string(1 << 20, '\5')},
        {"deep AMF0", repeated("\x0A\0\0\0\1"s, 100'000) + '\5'},
        {"deep AMF3", '\x11' + repeated("\x09\3\1", 100'000) + '\1'},
        {"reference to no string", "\x11\6\2"},
        {"reference to no traits", "\x11\x0A\1"},
        {"one string repeated to 500 MB",
         "\x11\x09\x87\xA0\x01\1\6\x81\x80\x01" + std::string(8192, 'x') + repeated("\6\0"s, 59'391)},
    };
    for (const auto& [what, body] : cases)
        EXPECT_THROW(read(body), AmfError) << what;
    EXPECT_THROW(readAmfPacket("<html>Gateway Timeout</html>"), AmfError);
}

TEST(Amf, DamagedPacketsAreReadOrRefusedAndNothingWorse) {
    Random random(1);
    const std::string keyedArray = "\x08\0\0\0\1\0\1k\x10\0\1T\0\1d\x0B\0\0\0\0\0\0\0\0\0\0\0\0\x09\0\0\x09"s;
    for (const std::string& whole : {packetOf(AMF3_OBJECTS), packetOf(keyedArray)}) {
        ASSERT_NO_THROW(readAmfPacket(whole));
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_THROW(readAmfPacket(whole.substr(0, size)), AmfError) << size;
        for (int round = 0; round < 10'000; ++round) {
            std::string damaged = whole;
            // Even rounds draw from the low values up to 0x11, which pass for type markers and
            // small counts; odd rounds draw from the whole byte range.
            for (int changes = 1 + random.below(4); changes > 0; --changes)
                damaged[random.below(int(whole.size()))] = char(random.below(round % 2 ? 256 : 18));
            try {
                // An exception of another type is not caught here and fails the test.
                readAmfPacket(damaged);
            } catch (const AmfError&) {
                continue;
            }
        }
    }
}

} // namespace
} // namespace zumbary
