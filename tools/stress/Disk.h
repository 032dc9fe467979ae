#pragma once

#include "playtest/TemporaryFolder.h"

namespace gr {

/// A data folder that can be made to refuse writes, also those of root. Where the system lets a process mount, it is a
/// small file system that really fills up; elsewhere a limit on the size of files has the same effect.
///
/// Making one gives the process mounts of its own, so it must have no other threads yet.
class Disk {
public:
    enum class State { Sound, Full, ReadOnly };

    Disk();
    ~Disk();

    std::filesystem::path folder() const { return root_.path() / "data"; }
    bool mounted() const { return mounted_; }

    /// For the calling process, which is the one that should play.
    void Set(State state) const;

private:
    void SetFull(bool full) const;
    void SetReadOnly(bool readOnly) const;

    TemporaryFolder root_;
    bool mounted_ = false;
};

}  // namespace gr
