/*
 * Turns PNG and JPEG bytes into bitmaps of premultiplied RGBA, and writes bitmaps as PNG. The
 * signature at the front chooses the format. The size is read from the header and checked before a
 * decoder runs, and the size the decoder reports is checked again when the bitmap is made.
 */
#include "desktop/graphics/PictureFile.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

namespace zumbary {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";
constexpr std::uint32_t MAX_SIDE = 8192;
// Tighter than the limit on the sides: 8192 by 4096 passes, 8192 by 8192 does not.
constexpr std::uint32_t MAX_PIXELS = 4096 * 8192;

// Bytes 1 and 2 give 258. Reading past the end throws, which is also what stops the JPEG walk on a
// file that is cut short.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    if (at + size > bytes.size())
        throw std::runtime_error("the picture is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, size))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// The sides are tested before the product, which therefore stays within 32 bits.
PictureSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
        throw std::runtime_error("the picture is empty or too large");
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the one that starts the frame: baseline, extended or progressive.
PictureSize measureJpeg(std::string_view bytes) {
    // Starts behind the two bytes that open the file. A segment's length counts itself but not its
    // marker, so a segment at 2 with length 16 is followed by one at 20.
    for (std::size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        // After the marker come two bytes of length and one of precision, then the height, and
        // only then the width.
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        const bool isTableOrNote = marker == 0xFFC4 || (marker >= 0xFFDB && marker <= 0xFFFE);
        if (!isTableOrNote)
            throw std::runtime_error("the picture is of a kind of JPEG that cannot be read");
    }
}

Bitmap blankBitmap(std::uint32_t width, std::uint32_t height) {
    const PictureSize size = checkedSize(width, height);
    return {size.width, size.height, std::vector<Rgba>(std::size_t{width} * height)};
}

// Adding 127 rounds to the nearest: 200 at alpha 150 is 117.6 and becomes 118. Opaque pixels would
// not change, so they are skipped.
void premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

// Straight through libpng, which needs no second copy of the pixels and prints nothing by itself.
Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Set only now, because the call above fills in the file's own format.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap = blankBitmap(image.width, image.height);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            premultiply(bitmap);
            return bitmap;
        }
    }
    throw std::runtime_error(std::string("the picture is broken: ") + image.message);
}

Bitmap decodeJpeg(std::string_view bytes) {
    // SDL_image would load its codec by itself, but not safely from two threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG);
    const SdlSurface decoded(checked(IMG_Load_RW(sdlStream(bytes), 1), "the picture is broken"));
    Bitmap bitmap = blankBitmap(decoded->w, decoded->h);
    const SdlSurface converted(
        checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "cannot convert the picture"));
    // Copying in one run works because rows of four-byte pixels have no padding between them.
    std::copy_n(static_cast<const Rgba*>(converted->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

} // namespace

PictureSize measurePicture(std::string_view bytes) {
    // The signature takes 8 bytes, and the first chunk's length and type 8 more, so the width is
    // at 16 and the height at 20.
    if (bytes.starts_with(PNG_SIGNATURE))
        return checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with(JPEG_SIGNATURE))
        return measureJpeg(bytes);
    throw std::runtime_error("it is not a PNG or JPEG picture");
}

Bitmap decodeBitmap(std::string_view bytes) {
    measurePicture(bytes); // Refuses a vast picture before anything is allocated for it.
    // Whatever is not PNG here must be JPEG, since measuring has refused the rest.
    return bytes.starts_with(PNG_SIGNATURE) ? decodePng(bytes) : decodeJpeg(bytes);
}

// The premultiplied colours are written as they are, which is right only where alpha is 255.
void writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}

} // namespace zumbary
