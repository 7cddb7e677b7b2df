// The picture baker. assets/CMakeLists.txt and scripts/sheet run it.
#include <cstdio>

#include "atlas.h"
#include "contact_sheet.h"
#include "rasterizer.h"

namespace {

constexpr const char* kUsage = R"(usage: bake-pictures atlas ASSETS BAKED GROUP INDEX SVG...
       bake-pictures check ASSETS
       bake-pictures picture ASSETS SVG PNG
       bake-pictures sheet ASSETS PNG ZOOM SUBJECT [FILTER...]
)";

// Returns false if the arguments match no command, whereupon main prints the usage. Failures
// during the work arrive as exceptions instead, and both end with exit code 1.
bool Run(const std::vector<std::string>& args) {
    using namespace gravelark;
    if (args.size() >= 6 && args[0] == "atlas") {
        // BakeAtlas runs before WriteFile opens the index, so a bake that fails leaves the old
        // index untouched.
        WriteFile(args[4], BakeAtlas(args[1], {args.begin() + 5, args.end()}, args[2], args[3]));
    } else if (args.size() == 2 && args[0] == "check") {
        SourceTree(args[1]).CheckRigs();
    } else if (args.size() == 4 && args[0] == "picture") {
        const Palette palette(args[1]);
        // Takes the first sprite of the drawing; at() throws if there is none, and main reports
        // it.
        const SvgSprite picture = ReadSvgSprites(args[1], args[2], palette).at(0);
        // atof yields 0 for text that is no number, so a bad zoom leads to the usage.
        Rasterize(picture, palette, picture.scale).bitmap.SavePng(args[3]);
    } else if (args.size() >= 5 && args[0] == "sheet" && std::atof(args[3].c_str()) > 0) {
        DrawContactSheet(SourceTree(args[1]), args[4], {args.begin() + 5, args.end()}, std::stod(args[3]),
                         args[2]);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (Run({argv + 1, argv + argc})) return 0;
        std::fputs(kUsage, stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
