#pragma once
// The store's memory across the runs of a game process (the purchases it
// holds open), kept in a file for the fault-injection tests: one line per
// purchase, "<transaction>\t<product>\t<receipt>", and one per purchase the
// store is still processing (begun, not yet reported), "held\t<product>".
#include "engine/services/IStore.h"

#include <string>
#include <vector>

namespace testing {

// The purchases in the file; none when it is missing. Lines without the
// three fields are passed over.
std::vector<engine::StorePurchase> ReadStoreState(const std::string& file);

// The products of the held purchases in the file, oldest first.
std::vector<std::string> ReadHeldPurchases(const std::string& file);

// The file's text for these purchases.
std::string StoreStateText(const std::vector<engine::StorePurchase>& open,
                           const std::vector<std::string>& held = {});

// Writes the text whole to a temporary file, syncs it and renames it over the
// file, so that a kill leaves either this state or the one before. False when
// the file could not be written.
bool WriteStoreState(const std::string& file, const std::string& text);
bool WriteStoreState(const std::string& file, const std::vector<engine::StorePurchase>& open);

} // namespace testing
