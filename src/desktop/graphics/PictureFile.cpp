#include "desktop/graphics/PictureFile.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>

namespace zumbary {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::uint32_t MAX_PIXELS = 4096 * 8192;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    if (at + size > bytes.size())
        throw std::runtime_error("the picture is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, size))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

PictureSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
        throw std::runtime_error("the picture is empty or too large");
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the one that starts the frame: baseline, extended or progressive.
PictureSize measureJpeg(std::string_view bytes) {
    for (std::size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        const bool isTableOrNote = marker == 0xFFC4 || (marker >= 0xFFDB && marker <= 0xFFFE);
        if (!isTableOrNote)
            throw std::runtime_error("the picture is of a kind of JPEG that cannot be read");
    }
}

// The surface shares the bitmap's pixels.
SdlSurface surfaceOn(const Bitmap& bitmap) {
    return SdlSurface(
        checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                                   32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                "cannot hold the picture"));
}

void premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

// SDL_image would do this by itself, but not safely from two threads.
void prepareCodecs() {
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

PictureSize measurePicture(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with(JPEG_SIGNATURE))
        return measureJpeg(bytes);
    throw std::runtime_error("it is not a PNG or JPEG picture");
}

Bitmap decodeBitmap(std::string_view bytes) {
    const PictureSize size = measurePicture(bytes);
    prepareCodecs();
    const SdlSurface decoded(checked(IMG_Load_RW(sdlStream(bytes), 1), "the picture is broken"));

    Bitmap bitmap{size.width, size.height, std::vector<Rgba>(std::size_t(size.width) * size.height)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOn(bitmap).get(), nullptr) != 0)
        failSdl("cannot convert the picture");
    premultiply(bitmap);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    prepareCodecs();
    if (IMG_SavePNG(surfaceOn(bitmap).get(), path.c_str()) != 0)
        failSdl("cannot write " + path.string());
}

} // namespace zumbary
