#pragma once
// The engine's plain key-value preferences: texts, 32-bit integers and floats
// by text key, kept in an SQLite database file.
//
// Writes wait in memory (reads see them at once) until Save() or the closing
// of the store writes the whole batch in one transaction: all of it or none
// of it, and once Save returns it survives a crash or a kill of the process;
// writes not yet saved die with the process. The file's write lock is taken
// only inside Save, so another process on the same file (a relaunched client,
// a tool) is never held up by writes waiting to be saved. A Save that fails
// (the lock held elsewhere past the busy time-out of 2 s, a full disk) keeps
// the batch for the next Save and reports it through LastError().
//
// A damaged database file is never used: it is moved aside (the file name
// gets ".damaged-<time>" appended), the failure is logged, and the store
// starts over in a fresh file at the same place; then the damage is reported
// through LastCorruption() and the corruption handler.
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
    // Writes every write since the last Save to disk (synchronously), as one
    // batch; on failure the batch is kept for the next Save.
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
    // found, once the fresh store is open, so the handler may use the store
    // (write a preference, open it again); an empty function removes it.
    static void SetCorruptionHandler(std::function<void(const CorruptionReport&)> handler);
    // Text of the last failure of the store since it was opened ("" for none).
    static std::string LastError();
};

} // namespace engine
