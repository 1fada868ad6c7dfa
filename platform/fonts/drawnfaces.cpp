#include "drawnfaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <unordered_set>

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

struct FontSetRelease {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetRelease>;

// fontconfig compares family names without regard to blanks or case, folding case as its own
// table does. Written into KEY, whose room is kept from one name to the next; a name of ASCII
// letters alone, as nearly all are, is folded here, any other by fontconfig.
void FamilyKey(const FcChar8* family, std::string& key) {
    key.resize(std::strlen(reinterpret_cast<const char*>(family)));
    size_t length = 0;
    for (const FcChar8* c = family; *c; ++c) {
        if (*c >= 0x80) {
            key.clear();
            FcChar8* folded = FcStrDowncase(family);
            for (const FcChar8* f = folded; f && *f; ++f)
                if (*f != ' ')
                    key += char(*f);
            FcStrFree(folded);
            return;
        }
        if (*c != ' ')
            key[length++] = char(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
    key.resize(length);
}

std::string FileOf(const FcPattern* match) {
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(file);
}

// FAMILY at WEIGHT, asked as Qt asks: with the configuration's rules and fontconfig's defaults.
PatternPtr FamilyPattern(FcConfig* config, const std::string& family, int weight) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Fc(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

PatternPtr BestOf(FcConfig* config, FcFontSet* set, FcPattern* pattern) {
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontSetMatch(config, &set, 1, pattern, &result));
}

// Whether fontconfig weighs nothing PATTERN asks for above the family, but for a face that is
// not variable (fontconfig's defaults ask for one): then its best face for PATTERN among any
// faces is one whose family PATTERN names, wherever such a face that is not variable exists.
bool FamilyDecides(const FcPattern* pattern) {
    FcValue value;
    for (const char* object :
         {FC_FILE, FC_FONTFORMAT, FC_SCALABLE, FC_COLOR, FC_FOUNDRY, FC_CHARSET})
        if (FcPatternGet(pattern, object, 0, &value) == FcResultMatch)
            return false;
    return FcPatternGet(pattern, FC_VARIABLE, 0, &value) != FcResultMatch ||
           (value.type == FcTypeBool && value.u.b != FcTrue);
}

// Family names told apart as fontconfig tells them.
class FamilyKeys {
public:
    void add(const FcChar8* family) {
        FamilyKey(family, scratch_);
        keys_.insert(scratch_);
    }
    void addAll(const FcPattern* pattern) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &family) == FcResultMatch; ++n)
            add(family);
    }
    bool contains(const FcChar8* family) {
        FamilyKey(family, scratch_);
        return keys_.count(scratch_) > 0;
    }

private:
    std::unordered_set<std::string> keys_;
    std::string scratch_;
};

// The faces of SET with a family among KEYS, as indices in SET's order; NOT_VARIABLE tells
// whether one of them is not a variable face.
std::vector<int> WithFamilies(const FcFontSet* set, FamilyKeys& keys, bool& notVariable) {
    std::vector<int> chosen;
    notVariable = false;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* face = set->fonts[i];
        // One look-up of the family for all its names, where FcPatternGetString() would make
        // one per name.
        FcPatternIter family;
        if (!FcPatternFindIter(face, &family, FC_FAMILY))
            continue;
        const int names = FcPatternIterValueCount(face, &family);
        for (int n = 0; n < names; ++n) {
            FcValue name;
            if (FcPatternIterGetValue(face, &family, n, &name, nullptr) != FcResultMatch ||
                name.type != FcTypeString)
                continue;
            if (keys.contains(name.u.s)) {
                chosen.push_back(i);
                FcBool variable = FcFalse;
                notVariable = notVariable ||
                              FcPatternGetBool(face, FC_VARIABLE, 0, &variable) != FcResultMatch ||
                              !variable;
                break;
            }
        }
    }
    return chosen;
}

// The faces of SET at INDICES, in that order.
FontSetPtr Subset(const FcFontSet* set, const std::vector<int>& indices) {
    FontSetPtr subset(FcFontSetCreate());
    for (const int i : indices) {
        if (!subset)
            break;
        FcPatternReference(set->fonts[i]);
        if (!FcFontSetAdd(subset.get(), set->fonts[i]))
            FcPatternDestroy(set->fonts[i]);
    }
    return subset;
}

int Slashes(const std::string& path) {
    return int(std::count(path.begin(), path.end(), '/'));
}

// Every face the configuration offers, gathered by fontconfig into its set of the application's
// faces, one configured folder at a time. FcConfigBuildFonts() would add every folder it finds
// below a configured one to the configuration's own list of folders, and the second gathering,
// with the rules that let only the drawn faces through, would then read every one of those
// folders again, which on a machine with thousands of faces is a good part of the limiting.
//
// The faces are those FcConfigBuildFonts() gathers, but not in its order, which decides a tie in
// the match (fontconfig gives the face it read first). It reads the configured folders and the
// folders below them in one queue: breadth first over all the trees at once. Here each tree
// comes breadth first on its own, so taking the faces depth by depth, tree by tree within a
// depth, gives fontconfig's order back. (A folder below two configured ones is read twice; its
// copy at the lesser depth comes first, where fontconfig reads it, and the later one can never
// win a tie.)
class GatheredFaces {
public:
    explicit GatheredFaces(FcConfig* config)
        : config_(config) {}
    ~GatheredFaces() { FcConfigAppFontClear(config_); }
    GatheredFaces(const GatheredFaces&) = delete;
    GatheredFaces& operator=(const GatheredFaces&) = delete;

    bool gather() {
        std::vector<std::string> folders;
        FcStrList* configured = FcConfigGetFontDirs(config_);
        for (FcChar8* folder = nullptr; configured && (folder = FcStrListNext(configured));)
            folders.emplace_back(reinterpret_cast<const char*>(folder));
        if (configured)
            FcStrListDone(configured);
        for (const std::string& folder : folders) {
            if (!FcConfigAppFontAddDir(config_, Fc(folder.c_str())))
                return false;
            if (FcFontSet* set = FcConfigGetFonts(config_, FcSetApplication))
                trees_.push_back({set->nfont, Slashes(folder)});
        }
        set_ = FcConfigGetFonts(config_, FcSetApplication);
        return set_ != nullptr;
    }
    const FcFontSet* all() const { return set_; }
    std::vector<int> everyFace() const {
        std::vector<int> indices(size_t(set_->nfont));
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    // The faces at INDICES (ascending) in the order FcConfigBuildFonts() gives them.
    FontSetPtr inOrder(std::vector<int> indices) const {
        int trees = 0;
        for (size_t t = 0; t < trees_.size(); ++t)
            trees += trees_[t].end > (t ? trees_[t - 1].end : 0);
        if (trees <= 1)
            return Subset(set_, indices);        // already in that order
        std::vector<std::pair<int, int>> ranked; // (depth below its tree's folder, index)
        size_t tree = 0;
        for (const int i : indices) {
            while (trees_[tree].end <= i)
                ++tree;
            ranked.emplace_back(Slashes(FileOf(set_->fonts[i])) - 1 - trees_[tree].slashes, i);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        indices.clear();
        for (const auto& [depth, i] : ranked)
            indices.push_back(i);
        return Subset(set_, indices);
    }

private:
    struct Tree {
        int end;     // the faces before this index were gathered up to this tree
        int slashes; // in the configured folder's path
    };
    FcConfig* config_;
    FcFontSet* set_ = nullptr;
    std::vector<Tree> trees_;
};

// The files of the faces of the family fontconfig gives for FAMILY (Arial, say): its regular and
// bold faces are found as FcFontSetMatch() over all the faces finds them, with less of the work on
// a machine with thousands of faces, and are of one family. Where the family decides
// (FamilyDecides()), both are matched among the faces of the families the patterns name alone.
// The bold one is matched among the faces of the regular one's family: every face fontconfig
// could give for it is of that family too (the family outweighs the weight). All that family's
// faces are let through, not those two alone: Qt picks among a family's faces by rules of its
// own (the foundry, the file's format), and with the whole family before it, it picks the face
// it would pick among all.
std::vector<std::string> FamilyFilesIn(FcConfig* config, const GatheredFaces& faces,
                                       const std::string& wanted) {
    const PatternPtr regularPattern = FamilyPattern(config, wanted, FC_WEIGHT_REGULAR);
    const PatternPtr boldPattern = FamilyPattern(config, wanted, FC_WEIGHT_BOLD);
    FamilyKeys keys;
    keys.addAll(regularPattern.get());
    keys.addAll(boldPattern.get());
    bool named = false;
    FontSetPtr among;
    if (FamilyDecides(regularPattern.get()) && FamilyDecides(boldPattern.get())) {
        bool notVariable = false;
        const std::vector<int> indices = WithFamilies(faces.all(), keys, notVariable);
        named = notVariable;
        if (named)
            among = faces.inOrder(indices);
    }
    if (!named)
        among = faces.inOrder(faces.everyFace());
    if (!among)
        return {};
    const PatternPtr regular = BestOf(config, among.get(), regularPattern.get());
    FcChar8* family = nullptr;
    if (FileOf(regular.get()).empty() ||
        FcPatternGetString(regular.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    // Every face with the family's name is among those named, where the patterns name it.
    FamilyKeys regularFamily;
    regularFamily.add(family);
    bool notVariable = false;
    const FontSetPtr kin =
        !named || keys.contains(family)
            ? Subset(among.get(), WithFamilies(among.get(), regularFamily, notVariable))
            : faces.inOrder(WithFamilies(faces.all(), regularFamily, notVariable));
    if (!kin || FileOf(BestOf(config, kin.get(), boldPattern.get()).get()).empty())
        return {};
    std::set<std::string> files;
    for (int i = 0; i < kin->nfont; ++i)
        files.insert(FileOf(kin->fonts[i]));
    files.erase(std::string());
    return {files.begin(), files.end()};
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

bool DrawnFaces::applied_ = false;

bool DrawnFaces::Apply(const std::vector<std::string>& alsoFamilies) {
    // The configuration Qt would get, read once: the rules below are added to it and its faces
    // gathered, which reads only the folders that lead to the faces let through.
    const ConfigPtr config = LoadedConfig();
    if (!config)
        return false;
    std::vector<std::string> files;
    {
        GatheredFaces faces(config.get());
        if (!faces.gather())
            return false;
        files = FamilyFilesIn(config.get(), faces, "Arial");
        if (files.empty())
            return false;
        for (const std::string& family : alsoFamilies) {
            const std::vector<std::string> more = FamilyFilesIn(config.get(), faces, family);
            files.insert(files.end(), more.begin(), more.end());
        }
        std::sort(files.begin(), files.end());
        files.erase(std::unique(files.begin(), files.end()), files.end());
    }
    const std::string rules = RulesFor(files);
    if (!FcConfigParseAndLoadFromMemory(config.get(), Fc(rules.c_str()), FcFalse) ||
        !FcConfigBuildFonts(config.get()))
        return false;
    // Only the very faces (a rule of the user's that lets every face through, say, leaves
    // fontconfig to Qt as it is). The two matched won among more faces, so each still does.
    if (FilesOffered(config.get()) != std::set<std::string>(files.begin(), files.end()))
        return false;
    // A rescan would load the default configuration in place of this one.
    FcConfigSetRescanInterval(config.get(), 0);
    applied_ = FcConfigSetCurrent(config.get()) == FcTrue;
    return applied_;
}

bool DrawnFaces::AlsoLetThrough(const std::vector<std::string>& families) {
    return applied_ && Apply(families);
}

} // namespace plix
