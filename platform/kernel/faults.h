// Fault injection: the machine can be told to fail things a real machine
// fails rarely, so the system's failure paths can be tested.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace platform {

class Faults {
public:
    // The n-th global allocation from now (1 = the next one) fails.
    void failGlobalAllocation(int n) { globalCountdown_ = n; }
    // Called by GlobalAlloc/GlobalReAlloc: true when this one must fail.
    bool takeGlobalAllocation()
    {
        ++globalAllocations_;
        if (globalCountdown_ <= 0)
            return false;
        return --globalCountdown_ == 0;
    }

    // The n-th file write (_lwrite, and so every C runtime flush) from now
    // fails, as on a full disk.
    void failFileWrite(int n) { writeCountdown_ = n; }
    bool takeFileWrite()
    {
        ++fileWrites_;
        if (writeCountdown_ <= 0)
            return false;
        return --writeCountdown_ == 0;
    }

    // How many global allocations and file writes were asked for so far
    // (failed ones included), so a sweep knows how many points it has.
    long globalAllocations() const { return globalAllocations_; }
    long fileWrites() const { return fileWrites_; }
    // Every pending fault withdrawn.
    void clear()
    {
        globalCountdown_ = writeCountdown_ = readCountdown_ = 0;
        refuseDdeInitialize = refuseDdeConnects = dropDdeAnswers = 0;
        unwritable_.clear();
    }

    // The n-th file read (_lread, and so every C runtime fill) from now
    // fails, as on a bad sector.
    void failFileRead(int n) { readCountdown_ = n; }
    bool takeFileRead()
    {
        if (readCountdown_ <= 0)
            return false;
        return --readCountdown_ == 0;
    }

    // A DOS path (normalised, upper case) that refuses to be written or created.
    void makeUnwritable(const std::string& normalisedPath) { unwritable_.insert(normalisedPath); }
    void makeWritable(const std::string& normalisedPath) { unwritable_.erase(normalisedPath); }
    bool isUnwritable(const std::string& normalisedPath) const { return unwritable_.count(normalisedPath) != 0; }

    // The next n DDE connects are refused; the next n answers are dropped;
    // the next n DdeInitialize calls fail as if DDEML could not start.
    int refuseDdeInitialize = 0;
    int refuseDdeConnects = 0;
    int dropDdeAnswers = 0;

private:
    int globalCountdown_ = 0;
    int writeCountdown_ = 0;
    int readCountdown_ = 0;
    long globalAllocations_ = 0;
    long fileWrites_ = 0;
    std::set<std::string> unwritable_;
};

}  // namespace platform
