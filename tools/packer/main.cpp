// zumbary-packer: turns the SVG pictures of content/pictures into atlases, single pictures and
// contact sheets. See docs/pictures.md.

#include "Atlas.h"
#include "ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iostream>

namespace zumbary {
namespace {

namespace fs = std::filesystem;

// Hides the machine's fonts and font settings, so that lettering comes out the same everywhere.
void useOnlyTheGameFonts() {
    // A configuration made this way starts empty: the system's font settings are not loaded into
    // it.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const std::string file : {ZUMBARY_REGULAR_FONT, ZUMBARY_BOLD_FONT})
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str())))
            throw std::runtime_error(file + ": cannot be read");
    // Fontconfig takes a reference of its own, so releasing ours on return leaves the
    // configuration in use.
    FcConfigSetCurrent(config.get());
}

// A folder stands for its SVG files in name order.
std::vector<Picture> loadPictures(const std::vector<std::string>& inputs) {
    std::vector<Picture> pictures;
    for (const std::string& input : inputs) {
        // A path that is not a folder is taken as it is, whatever its extension.
        if (!fs::is_directory(input)) {
            pictures.emplace_back(input);
            continue;
        }
        // A directory iterator gives no fixed order; the set sorts the paths. Folders inside this
        // one are not searched.
        for (const fs::path& file : FileSet(fs::directory_iterator(input), {}))
            if (file.extension() == ".svg")
                pictures.emplace_back(file);
    }
    // The command line requires at least one input, so `front` is there to be named.
    if (pictures.empty())
        throw std::runtime_error("no pictures in " + inputs.front());
    return pictures;
}

std::string escapedForMake(const fs::path& file) {
    std::string escaped;
    for (const char letter : fs::absolute(file).string()) {
        if (letter == ' ' || letter == '#')
            escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// Tells the build which shared parts went into `target`.
void writeDepfile(const fs::path& depfile, const fs::path& target, const std::vector<Picture>& pictures) {
    // A set, so that a part shared by several pictures is listed once.
    FileSet sources;
    for (const Picture& picture : pictures)
        sources.insert(picture.sourceFiles().begin(), picture.sourceFiles().end());

    std::ofstream stream(depfile);
    stream << escapedForMake(target) << ':';
    for (const fs::path& source : sources)
        stream << " \\\n  " << escapedForMake(source);
    // `endl` flushes, so a failed write shows up here and not unnoticed when the stream closes. A
    // file that could not be opened is caught here as well.
    if (!(stream << std::endl))
        throw std::runtime_error(depfile.string() + ": cannot be written");
}

// Parses the command line into local variables, draws, and writes the depfile last, so that a
// failed drawing does not get a new one.
int run(int argc, char** argv) {
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::string depfile;
    double scale = 1;
    int width = 0;
    ContactSheetStyle style;

    CLI::App app("Turns SVG pictures into atlases, single pictures and contact sheets.");
    app.require_subcommand(1);
    // Removes the default help flag in favour of one that prints the help of the subcommands too.
    // Subcommands inherit these settings when they are added, so this comes before them.
    app.set_help_flag();
    app.set_help_all_flag("-h,--help");
    CLI::App* render = app.add_subcommand("render", "Draw one picture as a PNG");
    CLI::App* contact = app.add_subcommand("contact", "Draw pictures side by side as a PNG");
    CLI::App* pack = app.add_subcommand("pack", "Pack pictures into atlases");

    render->add_option("picture", inputs, "An SVG file")->required()->expected(1)->check(CLI::ExistingFile);
    for (CLI::App* command : {contact, pack})
        command->add_option("pictures", inputs, "SVG files and folders of them")->required()->check(CLI::ExistingPath);
    // Each `-o` takes one value and no more. Otherwise, in `contact -o sheet.png a.svg`, the
    // vector would swallow a.svg as a second output.
    for (CLI::App* command : {render, contact})
        command->add_option("-o,--output", outputs, "The PNG to write")
            ->required()
            ->expected(1)
            ->allow_extra_args(false);
    // `-o one -o two` collects two stems. As above, a picture that follows a stem is left for the
    // inputs.
    pack->add_option("-o,--output", outputs, "Write STEM.atf and STEM.xml; repeat it to split the sheet")
        ->required()
        ->allow_extra_args(false)
        ->type_name("STEM");
    for (CLI::App* command : {render, contact, pack})
        command->add_option("-s,--scale", scale, "Pixels to a design unit")->check(CLI::PositiveNumber);
    for (CLI::App* command : {render, pack})
        command->add_option("--depfile", depfile, "List the files that were read, for the build");
    // `excludes` looks the other option up by name, so `--scale` must have been added already.
    render->add_option("-w,--width", width, "Scale to this many pixels across")
        ->check(CLI::PositiveNumber)
        ->excludes("--scale");
    contact->add_option("-w,--width", style.width, "Where rows wrap")->capture_default_str();
    contact->add_option("-b,--background", style.background, "As RRGGBB")->capture_default_str();
    contact->add_flag("-g,--greyscale", style.greyscale, "Show lightness only");
    // The leading `!` makes this a negative flag: giving it sets `labels` to false.
    contact->add_flag("!--no-labels", style.labels, "Leave the names out");
    // Returns from `run` with CLI11's exit code on a wrong command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Comes before the pictures are loaded, so that none of them meets the machine's fonts.
    useOnlyTheGameFonts();
    const std::vector<Picture> pictures = loadPictures(inputs);
    if (*render) {
        // A width of 0 means that none was given. For a picture 128 units wide, `--width 256`
        // gives a scale of 2.
        pictures.front().render(width > 0 ? width / pictures.front().width() : scale).savePng(outputs.front());
    } else if (*contact) {
        style.scale = scale;
        makeContactSheet(pictures, style).savePng(outputs.front());
    } else {
        writeAtlases(pictures, scale, outputs);
    }
    // For `pack` the first stem's .atf stands for the whole output: stems `one` and `two` give the
    // target `one.atf`. `contact` has no such option, so its depfile stays empty.
    if (!depfile.empty())
        writeDepfile(depfile, *pack ? outputs.front() + ".atf" : outputs.front(), pictures);
    return 0;
}

} // namespace
} // namespace zumbary

int main(int argc, char** argv) {
    try {
        return zumbary::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zumbary-packer: " << error.what() << '\n';
        return 1;
    }
}
