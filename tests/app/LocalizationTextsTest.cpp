// Every text key a built screen asks for has a sentence a player can read in
// the bundled English texts: not missing (the screen would show the bare
// key) and not the key spelled out ("In Game Popup Retry").
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Letters and digits only, in lower case: "InGame_Popup_Retry" and "In Game
// Popup Retry" read the same.
std::string Folded(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    return out;
}

std::map<std::string, std::string> EnglishTexts() {
    std::map<std::string, std::string> texts;
    std::istringstream lines(Read(fs::path(RC_SOURCE) / "content" / "Localization" / "English.txt"));
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

// The qualified keys ("Category/Key") the game's code asks for by a literal
// key: GetText("Key", category), GetText(flag ? "A" : "B", category),
// GetTextCommon("Key") and the options page's OptionText("Key"), with the
// files that ask.
std::map<std::string, std::set<std::string>> UsedKeys() {
    static const std::regex call(
        R"re(GetText(Common)?\(\s*(?:[A-Za-z_][\w.>-]*\s*\?\s*)?"([A-Za-z0-9_]+)"\s*(?::\s*"([A-Za-z0-9_]+)"\s*)?(?:,\s*(?:Skerry::)?(?:eTextCategory::)?"?([A-Za-z_]+)"?)?\s*\))re");
    static const std::regex option(R"re(OptionText\(\s*(?:[A-Za-z_][\w.>-]*\s*\?\s*)?"([A-Za-z0-9_]+)"\s*(?::\s*"([A-Za-z0-9_]+)"\s*)?\))re");
    std::map<std::string, std::set<std::string>> used;
    const fs::path root(RC_SOURCE);
    // Every source folder of the client: all but the tests, the test support,
    // the engine (which names no text) and what holds no code.
    static const std::set<std::string> notClient = {"tests", "testing", "bench", "engine", "content",
                                                    "docs",  "scripts", "cmake", ".git",   ".ci"};
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string folder = top.path().filename().string();
        if (!top.is_directory() || notClient.count(folder) || folder.rfind("build", 0) == 0) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = Read(entry.path());
            const std::string file = fs::relative(entry.path(), root).string();
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
                const std::string category = (*m)[1].matched ? "Common" : (*m)[4].str();
                if (category.empty()) continue;
                used[category + "/" + (*m)[2].str()].insert(file);
                if ((*m)[3].matched) used[category + "/" + (*m)[3].str()].insert(file);
            }
            for (std::sregex_iterator m(text.begin(), text.end(), option), end; m != end; ++m) {
                used["Option/" + (*m)[1].str()].insert(file);
                if ((*m)[2].matched) used["Option/" + (*m)[2].str()].insert(file);
            }
        }
    }
    // The request pipeline's popup for an answer it cannot read (a route the
    // server lacks, a server error page).
    used["ProtocolResult/ProtocolResult_0"].insert("framework/screens/ScreenHooks.cpp");
    return used;
}

TEST(LocalizationTexts, EveryKeyABuiltScreenShowsHasAText) {
    const auto texts = EnglishTexts();
    const auto used = UsedKeys();
    ASSERT_GT(used.size(), 40u) << "the scan finds the screens' keys";
    ASSERT_TRUE(used.count("Option/Option_Description")) << "keys of the options page's helper";
    ASSERT_TRUE(used.count("Tier/Tier_Unlock_Ban")) << "keys chosen by a condition";
    std::string missing;
    for (const auto& [key, files] : used) {
        const auto found = texts.find(key);
        const std::string bare = key.substr(key.find('/') + 1);
        std::string why;
        if (found == texts.end()) why = "no text";
        else if (Folded(found->second) == Folded(bare) || Folded(found->second) == Folded(key))
            why = "the key spelled out (\"" + found->second + "\")";
        if (why.empty()) continue;
        missing += "  " + key + ": " + why + ", asked for by";
        for (const auto& f : files) missing += " " + f;
        missing += "\n";
    }
    EXPECT_TRUE(missing.empty()) << "keys a built screen shows without a text:\n" << missing;
}

} // namespace
