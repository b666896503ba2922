#pragma once
// The engine's plain key-value preferences: texts, 32-bit integers and floats
// by text key, kept in an SQLite database file.
//
// Writes are batched in one transaction and become durable on Save() (or when
// the store is closed); a value that was saved survives a crash or a kill of
// the process, and a write that was not saved is either fully there or not at
// all. A damaged database file is never used: it is moved aside (the file
// name gets ".damaged-<time>" appended), the failure is logged and reported
// through LastCorruption() and the corruption handler, and the store starts
// over in a fresh file at the same place.
//
// A getter of one type on a key that holds another type gives the default,
// as the engine's usual preferences API does.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int def = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float def = 0);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every write since the last Save to disk (synchronously).
    static void Save();

    // Opens (creating when missing) the database file; the store that was open
    // is saved and closed first. Without a call the first use opens the
    // default file, <persistent data folder>/prefs.sqlite.
    static void Open(const std::filesystem::path& databaseFile);
    // Saves and closes the open store; the next use opens the default file.
    static void Close();
    // The file of the open store (empty while none is open; ":memory:" when
    // no file could be used at all).
    static std::filesystem::path DatabaseFile();

    struct CorruptionReport {
        std::filesystem::path databaseFile; // where the damaged file was found
        std::filesystem::path movedTo;      // where it is now (empty if it could not be moved)
        std::string reason;                 // what SQLite said about it
    };
    // The damage found by the last Open (or first use); empty when the file was sound.
    static std::optional<CorruptionReport> LastCorruption();
    // Called on the thread that opens the store whenever a damaged file is
    // found; an empty function removes the handler.
    static void SetCorruptionHandler(std::function<void(const CorruptionReport&)> handler);
    // Text of the last failure of the store since it was opened ("" for none).
    static std::string LastError();
};

} // namespace engine
