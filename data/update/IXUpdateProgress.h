#pragma once
// What the content update reports its progress to (the title's download bar).

class IXUpdateProgress {
public:
    virtual ~IXUpdateProgress() = default;
    // Once the list has been compared: the number of files to fetch (0
    // included) and their total size in bytes.
    virtual void SetUpdateBarMaxCount(int count, float totalUpdateDataSize) = 0;
    // One more file stored.
    virtual void AddUpdateCount() = 0;
};
