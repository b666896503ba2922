#pragma once
// The content update's build settings: where the table texts come from
// (eFileAccess: 0 local table files, 1 built-in resources, 2 a local build
// folder with the update, 3 the content server with the update) and the
// content server's base address for mode 3. The application sets the
// build's values at start (SetCurrent); each XUpdate takes them when it is
// made. Setting them also installs the table store's sources for the mode
// and the update's completion (TableData::FileAccessMode and
// IsContentUpdateComplete), which stay installed across engine resets.
#include <string>

struct XUpdateSettings {
    // Where the build keeps its settings asset.
    inline static const std::string AssetPath = "Assets/Resources/XUpdateSettingsData.asset";

    int eFileAccess = 1;
    bool cachingClear = true; // kept; read nowhere
    std::string buildBundlePath;

    // The build's settings (the defaults until SetCurrent; engine resets
    // keep them).
    static const XUpdateSettings& Current();
    static void SetCurrent(XUpdateSettings settings);
    // Installs the table store's sources from the content update (done by
    // SetCurrent and by every XUpdate made).
    static void InstallTableSources();
};
