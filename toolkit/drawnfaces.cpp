#include "drawnfaces.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace plix {

namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigRelease>;

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternRelease>;

const FcChar8* Fc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// fontconfig compares family names without regard to case or blanks.
std::string FamilyKey(const FcChar8* family) {
    std::string key;
    for (const FcChar8* c = family; *c; ++c)
        if (*c != ' ')
            key += char(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return key;
}

std::string FileOf(const FcPattern* match) {
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(file);
}

// The face fontconfig gives for Arial at WEIGHT among SETS, asked as Qt asks.
PatternPtr MatchArial(FcConfig* config, FcFontSet** sets, int setCount, int weight) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Fc("Arial"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontSetMatch(config, sets, setCount, pattern.get(), &result));
}

// The files of the faces fontconfig gives for Arial, regular and bold. The regular face's
// family is matched first; every face fontconfig could give for the bold one is of that family
// too (the family outweighs the weight), so the bold one is matched among that family's faces
// alone, which on a machine with thousands of faces halves the time this takes.
std::vector<std::string> ArialFilesIn(FcConfig* config) {
    FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
    if (!system)
        return {};
    const PatternPtr regular = MatchArial(config, &system, 1, FC_WEIGHT_REGULAR);
    FcChar8* family = nullptr;
    const std::string regularFile = FileOf(regular.get());
    if (regularFile.empty() ||
        FcPatternGetString(regular.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    const std::string key = FamilyKey(family);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> kin(FcFontSetCreate(),
                                                                &FcFontSetDestroy);
    for (int i = 0; i < system->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(system->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
             ++n) {
            if (FamilyKey(name) == key) {
                FcPatternReference(system->fonts[i]);
                FcFontSetAdd(kin.get(), system->fonts[i]);
                break;
            }
        }
    }
    FcFontSet* kinSet = kin.get();
    const std::string boldFile = FileOf(MatchArial(config, &kinSet, 1, FC_WEIGHT_BOLD).get());
    if (boldFile.empty())
        return {};
    if (boldFile == regularFile)
        return {regularFile};
    return {regularFile, boldFile};
}

// The configuration fontconfig's own loader (FcInitLoadConfig) gives: FONTCONFIG_FILE and
// FONTCONFIG_PATH as fontconfig reads them, the system's rules and the user's. That loader then
// also parses every file in fontconfig's folder of optional rules (conf.avail), applying none of
// them, only so that fc-conflist can describe them; on a plain Debian that is a third of all the
// instructions the program runs before its first paint, so the configuration is read here
// without it. Where fontconfig would have to mend the configuration (a file it cannot read, no
// cache folder named) or FC_DEBUG asks it to report its loading, its own loader is used.
ConfigPtr LoadedConfig() {
    if (std::getenv("FC_DEBUG"))
        return ConfigPtr(FcInitLoadConfig());
    ConfigPtr config(FcConfigCreate());
    if (!config || !FcConfigParseAndLoad(config.get(), nullptr, FcFalse))
        return ConfigPtr(FcInitLoadConfig());
    FcStrList* cacheFolders = FcConfigGetCacheDirs(config.get());
    const bool cacheFolderNamed = cacheFolders && FcStrListNext(cacheFolders);
    if (cacheFolders)
        FcStrListDone(cacheFolders);
    if (!cacheFolderNamed)
        return ConfigPtr(FcInitLoadConfig());
    return config;
}

std::set<std::string> FilesOffered(FcConfig* config) {
    std::set<std::string> files;
    for (const FcSetName name : {FcSetSystem, FcSetApplication}) {
        FcFontSet* set = FcConfigGetFonts(config, name);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.insert(reinterpret_cast<const char*>(file));
        }
    }
    return files;
}

} // namespace

std::string DrawnFaces::RulesFor(const std::vector<std::string>& files) {
    // fontconfig reads a folder's sub-folders only where the file rules let the folder through,
    // so the folders that lead to each face are let through too; no other folder is read. The
    // rule that turns all else away names a whole path: fontconfig 2.15 takes a glob that is
    // not one, such as "*", as relative to the working folder.
    std::set<std::string> accepted;
    for (const std::string& file : files) {
        accepted.insert(file);
        for (auto slash = file.rfind('/'); slash != std::string::npos && slash > 0;
             slash = file.rfind('/', slash - 1))
            accepted.insert(file.substr(0, slash));
    }
    std::string text = "<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <selectfont>\n"
                       "    <rejectfont><glob>/*</glob></rejectfont>\n"
                       "    <acceptfont>\n";
    for (const std::string& path : accepted)
        text += "      <glob>" + XmlEscaped(path) + "</glob>\n";
    text += "    </acceptfont>\n"
            "  </selectfont>\n"
            "</fontconfig>\n";
    return text;
}

bool DrawnFaces::Apply() {
    // The configuration Qt would get, read once: the rules below are added to it and its faces
    // gathered again, which reads only the folders that lead to the faces let through.
    const ConfigPtr config = LoadedConfig();
    if (!config || !FcConfigBuildFonts(config.get()))
        return false;
    const std::vector<std::string> files = ArialFilesIn(config.get());
    if (files.empty())
        return false;
    const std::string rules = RulesFor(files);
    if (!FcConfigParseAndLoadFromMemory(config.get(), Fc(rules.c_str()), FcFalse) ||
        !FcConfigBuildFonts(config.get()))
        return false;
    // Only the very faces (a rule of the user's that lets every face through, say, leaves
    // fontconfig to Qt as it is). Each won its match among more faces, so each still does.
    if (FilesOffered(config.get()) != std::set<std::string>(files.begin(), files.end()))
        return false;
    // A rescan would load the default configuration in place of this one.
    FcConfigSetRescanInterval(config.get(), 0);
    return FcConfigSetCurrent(config.get()) == FcTrue;
}

} // namespace plix
