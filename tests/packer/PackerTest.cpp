// Runs the packer as the build does, and reads what it wrote as the game does.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace zumbary {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

// Gives each test a folder of its own. `draw` writes the input, `run` starts the packer inside
// that folder, and the other helpers read what it left there, so every path is relative to the
// folder.
class Packer : public testing::Test {
protected:
    Packer() {
        // `mkdtemp` replaces the six X's in place, so it needs a writable string.
        std::string pattern = testing::TempDir() + "packer-XXXXXX";
        m_folder = mkdtemp(pattern.data());
    }
    ~Packer() override { fs::remove_all(m_folder); }

    void draw(const std::string& file, const std::string& body, int width = 8, int height = 8) {
        fs::create_directories((m_folder / file).parent_path());
        std::ofstream(m_folder / file) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='"
                                       << height << "'>" << body << "</svg>";
    }

    static std::string fill(const std::string& paint) {
        return "<rect width='100%' height='100%' fill='" + paint + "'/>";
    }

    // True only if the packer exits with zero. Its error output replaces that of the run before,
    // so "errors" is always about the latest one. A file name with a space must be quoted within
    // `arguments`.
    bool run(const std::string& arguments) {
        return std::system(
                   ("cd '" + m_folder.string() + "' && '" ZUMBARY_PACKER "' " + arguments + " 2>errors").c_str()) == 0;
    }

    // A file that cannot be opened reads as empty.
    std::string read(const std::string& file) {
        std::ifstream stream(m_folder / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Sorted by name, so the order tells nothing of where a picture lies on the sheet. A list that
    // cannot be parsed gives an empty map.
    std::map<std::string, SDL_Rect> regions(const std::string& file) {
        pugi::xml_document document;
        document.load_string(read(file).c_str());
        std::map<std::string, SDL_Rect> found;
        for (const pugi::xml_node node : document.child("TextureAtlas").children("SubTexture")) {
            const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
            found[node.attribute("name").value()] = {number("x"), number("y"), number("width"), number("height")};
        }
        return found;
    }

    // Every colour within `area`, as "#rrggbbaa".
    std::set<std::string> colours(const std::string& file, SDL_Rect area) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load((m_folder / file).c_str()),
                                                                             SDL_FreeSurface);
        // No colours at all for an unreadable picture or an area that leaves it, so the
        // expectation fails and no pixel outside is read.
        if (!image || area.x < 0 || area.y < 0 || area.x + area.w > image->w || area.y + area.h > image->h)
            return {};
        std::set<std::string> found;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                // Takes four bytes per pixel in the order red, green, blue, alpha. Rows are
                // stepped by the pitch, which may exceed the width in bytes.
                const Uint8* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
                found.insert(colour(pixel[0], pixel[1], pixel[2], pixel[3]));
            }
        }
        return found;
    }

    static std::string colour(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
        // A hash, eight digits and the closing zero. The values 6, 90, 200, 255 give "#065ac8ff".
        char text[10];
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", red, green, blue, alpha);
        return text;
    }

    fs::path m_folder;
};

TEST_F(Packer, EachRegionAndItsPaddingHoldOnlyItsOwnPicture) {
    constexpr int COUNT = 40;
    const auto name = [](int index) { return "Tile " + std::to_string(index) + ".png"; };
    // The reds run from 0 to 39 * 6 = 234, so they stay within a byte and no two pictures share a
    // colour.
    const auto paint = [](int index) { return colour(index * 6, 90, 200, 255); };
    const auto width = [](int index) { return 5 + index * 37 % 90; };
    const auto height = [](int index) { return 5 + index * 53 % 70; };
    for (int index = 0; index < COUNT; ++index)
        draw("sheet/" + name(index) + ".svg", fill(paint(index)), width(index), height(index));

    for (const int divisor : {1, 2}) {
        ASSERT_TRUE(run("pack sheet -o atlas -s " + std::to_string(1.0 / divisor))) << read("errors");
        const auto found = regions("atlas.xml");
        ASSERT_EQ(found.size(), COUNT);
        for (int index = 0; index < COUNT; ++index) {
            const auto [x, y, w, h] = found.at(name(index));
            // Sizes are rounded up: a width of 5 halves to (5 + 1) / 2 = 3.
            EXPECT_EQ(w, (width(index) + divisor - 1) / divisor);
            EXPECT_EQ(h, (height(index) + divisor - 1) / divisor);
            // The area reaches two pixels beyond the region on each side. A single colour there
            // means that the picture's edge is carried outwards and no neighbour shows.
            EXPECT_THAT(colours("atlas.atf", {x - 2, y - 2, w + 4, h + 4}), ElementsAre(paint(index)));
        }
    }

    // The loop ended with divisor 2, so "atlas" was also made at half size, and equal input must
    // give equal bytes.
    ASSERT_TRUE(run("pack sheet -o again -s 0.5"));
    EXPECT_TRUE(read("again.atf") == read("atlas.atf"));
}

// Six equal pictures make three for each page. The two numbered frames of "Ant" must not be
// parted, and they land on the second page although they come first by name.
TEST_F(Packer, ASplitSheetKeepsFramesTogetherOnItsLastPage) {
    for (const std::string name : {"Ant00", "Ant01", "Bee", "Cat", "Dog", "Elk"})
        draw("sheet/" + name + ".svg", fill("red"));
    ASSERT_TRUE(run("pack sheet -o one -o two"));
    EXPECT_THAT(regions("one.xml"), ElementsAre(Key("Bee"), Key("Cat"), Key("Dog")));
    EXPECT_THAT(regions("two.xml"), ElementsAre(Key("Ant00"), Key("Ant01"), Key("Elk")));
}

TEST_F(Packer, PartsAreFollowedThroughOtherPartsAndListedForTheBuild) {
    draw("parts/paints.svg", "<linearGradient id='paints-mist'><stop stop-color='#ff00ff80'/></linearGradient>");
    // The reference to the paints is relative to this file's folder and not to the sheet that uses
    // the bee.
    draw("parts/bee.svg", "<defs><g id='bee-body'>" + fill("url(paints.svg#paints-mist)") + "</g></defs>");
    draw("parts/unused.svg", "");
    draw("sheet/High Score.svg", "<use href='../parts/bee.svg#bee-body'/>");

    ASSERT_TRUE(run("render 'sheet/High Score.svg' -w 4 -o out.png --depfile out.d")) << read("errors");
    // With straight alpha, red and blue stay at ff beside an alpha of 80. Multiplied by it they
    // would be about 80 as well.
    EXPECT_THAT(colours("out.png", {0, 0, 4, 4}), ElementsAre("#ff00ff80")) << "alpha must be straight";
    // A space in a file name is escaped with a backslash, as Make's dependency files need it.
    EXPECT_THAT(read("out.d"), AllOf(HasSubstr("High\\ Score.svg"), HasSubstr("bee.svg"), HasSubstr("paints.svg"),
                                     Not(HasSubstr("unused.svg"))));
}

TEST_F(Packer, LetteringIgnoresTheMachinesFonts) {
    for (const std::string family : {"Quicksand", "DejaVu Serif"}) {
        draw("word.svg", "<text y='20' font-size='20' font-weight='bold' font-family='" + family + "'>Bee</text>", 50,
             30);
        // The output is named after the family, in quotes because one of them contains a space.
        ASSERT_TRUE(run("render word.svg -o '" + family + "'")) << read("errors");
    }
    EXPECT_TRUE(read("Quicksand") == read("DejaVu Serif"));
}

TEST_F(Packer, AFaultyPictureStopsItAndIsNamed) {
    // The references in the last three cases come after a red ground, so the picture is not blank
    // and the complaint can only be about the reference.
    const struct {
        std::string body;
        std::string complaint;
    } cases[] = {
        {"\n<g>", "line 2"},
        {"<rect x='50' width='5' height='5'/>", "blank"},
        {fill("url(#nowhere)"), "#nowhere"},
        {fill("red") + "<use href='../parts/bee.svg#bee-sting'/>", "#bee-sting"},
        {fill("red") + "<use href='../parts/wasp.svg#wasp-body'/>", "wasp.svg"},
        {fill("red") + "<use id='bee-wing' href='../parts/bee.svg#bee-body'/>", "bee-wing is already used"},
    };
    // Defines the body and the wing but no sting, and no wasp file is ever drawn. The last case
    // thus clashes with the wing's id, although it uses only the body.
    draw("parts/bee.svg", "<defs><g id='bee-body'/><g id='bee-wing'/></defs>");
    draw("sheet/Good.svg", fill("red"));
    for (const auto& [body, complaint] : cases) {
        draw("sheet/Faulty.svg", body);
        EXPECT_FALSE(run("pack sheet -o atlas")) << body;
        EXPECT_THAT(read("errors"), AllOf(HasSubstr("Faulty.svg"), HasSubstr(complaint)));
    }

    // Nothing is wrong with this picture except its width, which must stop the run too.
    draw("sheet/Faulty.svg", fill("red"), 4095, 8);
    EXPECT_FALSE(run("pack sheet -o atlas"));
    EXPECT_THAT(read("errors"), HasSubstr("do not fit"));
}

} // namespace
} // namespace zumbary
