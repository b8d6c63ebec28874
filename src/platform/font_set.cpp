// The program's font set on Linux: fontconfig's configuration as the system has it, its fonts
// narrowed to the families the program draws.
#include "platform/font_set.h"

#ifdef EMK_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <span>
#include <unordered_map>
#endif

namespace emk {

#ifdef EMK_FONTCONFIG
namespace {

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSetPtr = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

const FcChar8* fcString(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A request for the family as fontconfig's rules turn it into a list of families to try.
PatternPtr familyRequest(FcConfig* config, const std::string& family)
{
    PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, fcString(family));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A family's name as fontconfig compares names: blanks and ASCII case ignored. Written into
// the given string, whose storage a pass over thousands of names then reuses.
const std::string& comparable(const char* family, std::string& out)
{
    out.clear();
    for (; *family; ++family)
        if (*family != ' ')
            out += char(std::tolower(static_cast<unsigned char>(*family)));
    return out;
}

std::string comparable(const char* family)
{
    std::string out;
    return comparable(family, out);
}

// The font's description in memory of its own. Fontconfig's descriptions point into its
// cache of the font's directory, which stays in memory, all of it, while one of them is held:
// a directory of thousands of fonts of which the program draws a few, such as Noto's, would
// cost the program the whole cache.
FcPattern* ownCopy(FcPattern* font)
{
    FcPattern* copy = FcPatternDuplicate(font);
    FcCharSet* characters = nullptr;
    // The copy's strings and languages are its own; its characters, a set of the cache's,
    // are not.
    if (copy && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch) {
        FcCharSet* own = FcCharSetCreate();
        FcCharSetMerge(own, characters, nullptr);
        FcPatternDel(copy, FC_CHARSET);
        FcPatternAddCharSet(copy, FC_CHARSET, own);
        FcCharSetDestroy(own);
    }
    return copy;
}

} // namespace

bool holdOnlyFontsOf(const DrawnFamilies& families)
{
    // The configuration Qt would read, with every font it finds: the system's files, the
    // user's own, FONTCONFIG_FILE, their rules for which fonts to leave out applied.
    FcConfig* config = FcConfigGetCurrent();
    FcFontSet* installed = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (!installed)
        return false;
    // Each held family, with the desktop fonts whose lists it is in.
    std::unordered_map<std::string, std::vector<size_t>> held;
    for (const std::string& family : families.designed)
        held.try_emplace(comparable(family.c_str()));
    // A desktop font may name an alias ("Sans Serif") or a family the system lacks: every
    // family the rules would try for it is held, so that the one they put first is among them
    // and the others still follow it, in their order, for characters it lacks.
    for (size_t i = 0; i < families.desktop.size(); ++i) {
        const PatternPtr request = familyRequest(config, families.desktop[i]);
        FcChar8* name = nullptr;
        for (int k = 0; FcPatternGetString(request.get(), FC_FAMILY, k, &name) == FcResultMatch;
             ++k)
            held[comparable(reinterpret_cast<const char*>(name))].push_back(i);
    }
    std::vector<bool> desktopFontFound(families.desktop.size(), false);
    const std::span<FcPattern*> fonts(installed->fonts, size_t(installed->nfont));
    std::vector<bool> keep(fonts.size(), false);
    const auto markHeld = [&] {
        std::string name;
        for (size_t i = 0; i < fonts.size(); ++i) {
            FcChar8* family = nullptr;
            for (int k = 0; FcPatternGetString(fonts[i], FC_FAMILY, k, &family) == FcResultMatch;
                 ++k)
                if (const auto found =
                        held.find(comparable(reinterpret_cast<const char*>(family), name));
                    found != held.end()) {
                    keep[i] = true;
                    for (const size_t desktopFont : found->second)
                        desktopFontFound[desktopFont] = true;
                }
        }
    };
    markHeld();
    // Where the system has no family of a desktop font's list, fontconfig draws it in the font
    // that matches it best by other means (its languages, its style), and the characters that
    // font lacks in the next best that has them: the families of that order are held, each
    // font of it that draws a character none before it draws.
    bool matched = false;
    for (size_t i = 0; i < families.desktop.size(); ++i) {
        if (desktopFontFound[i])
            continue;
        FcResult result = FcResultNoMatch;
        const FontSetPtr order(FcFontSort(config, familyRequest(config, families.desktop[i]).get(),
                                          FcTrue, nullptr, &result),
                               &FcFontSetDestroy);
        for (int k = 0; order && k < order->nfont; ++k) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(order->fonts[k], FC_FAMILY, 0, &name) == FcResultMatch) {
                held[comparable(reinterpret_cast<const char*>(name))].push_back(i);
                matched = true;
            }
        }
    }
    if (matched)
        markHeld();
    // Fontconfig has no call that gives a configuration another set of fonts: the set is
    // narrowed where it lies, as Qt adds its application fonts to the application set.
    // The held fonts are copied out of the directories' caches, which then go.
    size_t kept = 0;
    for (size_t i = 0; i < fonts.size(); ++i) {
        FcPattern* const font = fonts[i];
        if (keep[i])
            if (FcPattern* copy = ownCopy(font))
                fonts[kept++] = copy;
        FcPatternDestroy(font);
    }
    installed->nfont = int(kept);
    return true;
}

std::vector<std::string> systemFontFilesFor(const std::u32string& characters,
                                            const std::string& family)
{
    std::vector<std::string> files(characters.size());
    // Every font the system has, read again apart from the program's narrowed set.
    const ConfigPtr system(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    if (!system)
        return files;
    FcResult result = FcResultNoMatch;
    const FontSetPtr sorted(FcFontSort(system.get(), familyRequest(system.get(), family).get(),
                                       FcFalse, nullptr, &result),
                            &FcFontSetDestroy);
    for (size_t i = 0; sorted && i < characters.size(); ++i)
        for (FcPattern* font : std::span(sorted->fonts, size_t(sorted->nfont))) {
            FcCharSet* drawn = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &drawn) == FcResultMatch &&
                FcCharSetHasChar(drawn, characters[i]) &&
                FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
                files[i] = reinterpret_cast<const char*>(file);
                break;
            }
        }
    return files;
}
#else
bool holdOnlyFontsOf(const DrawnFamilies&)
{
    return false;
}

std::vector<std::string> systemFontFilesFor(const std::u32string& characters, const std::string&)
{
    return std::vector<std::string>(characters.size());
}
#endif

} // namespace emk
