#include "testing/StoreStateFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace testing {

std::vector<engine::StorePurchase> ReadStoreState(const std::string& file) {
    std::vector<engine::StorePurchase> open;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        engine::StorePurchase p;
        if (std::getline(fields, p.transactionId, '\t') && std::getline(fields, p.productId, '\t') &&
            std::getline(fields, p.receipt))
            open.push_back(p);
    }
    return open;
}

std::vector<std::string> ReadHeldPurchases(const std::string& file) {
    std::vector<std::string> held;
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view mark = "held\t";
    while (std::getline(in, line))
        if (line.size() > mark.size() && line.compare(0, mark.size(), mark) == 0) held.push_back(line.substr(mark.size()));
    return held;
}

std::string StoreStateText(const std::vector<engine::StorePurchase>& open, const std::vector<std::string>& held) {
    std::string text;
    for (const auto& p : open) text += p.transactionId + '\t' + p.productId + '\t' + p.receipt + '\n';
    for (const auto& product : held) text += "held\t" + product + '\n';
    return text;
}

bool WriteStoreState(const std::string& file, const std::string& text) {
    const std::string temp = file + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(::fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    return written && closed && std::rename(temp.c_str(), file.c_str()) == 0;
}

bool WriteStoreState(const std::string& file, const std::vector<engine::StorePurchase>& open) {
    return WriteStoreState(file, StoreStateText(open));
}

} // namespace testing
