/*
 * Adds up the play time of an MP3 by stepping from one frame header to the next. An ID3 tag in
 * front is skipped first; then each header gives its frame's seconds and its size, and the size
 * leads to the next header. The walk ends at the first place without a valid Layer III header, be
 * it the end of the bytes or other data.
 */
#include "desktop/audio/Mp3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace zumbary {

namespace {

constexpr std::size_t TAG_HEADER_SIZE = 10;
constexpr std::size_t FRAME_HEADER_SIZE = 4;

// Kilobits a second by the header's index, in MPEG 1 and in the later versions; 0 is not a rate.
constexpr std::array MPEG1_BITRATES{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array MPEG2_BITRATES{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
// Of MPEG 1. They are halved in MPEG 2 and quartered in MPEG 2.5.
constexpr std::array SAMPLE_RATES{44100, 48000, 32000, 0};
// By the header's two version bits: MPEG 2.5, a reserved value, MPEG 2, MPEG 1.
constexpr std::array RATE_DIVISORS{4, 0, 2, 1};

struct Frame {
    std::size_t size;
    double seconds;
};

// The size has seven bits to a byte: 0, 0, 2, 1 is 2 * 128 + 1 = 257, so 267 with the tag's
// header.
std::size_t tagSize(std::string_view bytes) {
    if (!bytes.starts_with("ID3") || bytes.size() < TAG_HEADER_SIZE)
        return 0;
    std::size_t size = 0;
    for (const char byte : bytes.substr(6, 4))
        size = size << 7 | (byte & 0x7F);
    return TAG_HEADER_SIZE + size;
}

std::optional<Frame> frameAt(std::string_view bytes, std::size_t at) {
    if (at + FRAME_HEADER_SIZE > bytes.size())
        return {};
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(bytes[at + index]); };
    const bool isLayer3 = byte(0) == 0xFF && (byte(1) & 0xE6) == 0xE2;
    const int divisor = RATE_DIVISORS[byte(1) >> 3 & 3];
    const bool mpeg1 = divisor == 1;
    const int bitrate = (mpeg1 ? MPEG1_BITRATES : MPEG2_BITRATES)[byte(2) >> 4] * 1000;
    const int fullRate = SAMPLE_RATES[byte(2) >> 2 & 3];
    // A zero rate or divisor must be refused before the divisions below.
    if (!isLayer3 || divisor == 0 || bitrate == 0 || fullRate == 0)
        return {};

    const int sampleRate = fullRate / divisor;
    const int samples = mpeg1 ? 1152 : 576;
    const int padding = byte(2) >> 1 & 1;
    // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with padding.
    return Frame{std::size_t(samples / 8 * bitrate / sampleRate + padding), double(samples) / sampleRate};
}

} // namespace

double mp3Seconds(std::string_view bytes) {
    double seconds = 0;
    std::size_t at = tagSize(bytes);
    while (const auto frame = frameAt(bytes, at)) {
        seconds += frame->seconds;
        at += frame->size;
    }
    if (seconds == 0)
        throw std::runtime_error("it is not an MP3 file");
    return seconds;
}

} // namespace zumbary
