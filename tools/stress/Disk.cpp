/*
 * Makes writes to a data folder fail on demand, by filling a small file system of its own or by
 * limiting file sizes, and by taking away write permission. The constructor settles which of the
 * first two ways is used, and Set switches both kinds of trouble on or off together.
 */
#include "stress/Disk.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace gr {

namespace fs = std::filesystem;

Disk::Disk() {
    // The mounts are made private before the tmpfs is added, so that it does not spread to other
    // processes. If any step fails, the size limit serves instead.
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", root_.path().c_str(), "tmpfs", 0, "size=16m") == 0;
    // Comes after the mount, which would otherwise hide the folder.
    fs::create_directory(folder());
}

Disk::~Disk() {
    if (mounted_) umount2(root_.path().c_str(), MNT_DETACH);
}

void Disk::Set(State state) const {
    SetFull(state == State::Full);
    SetReadOnly(state == State::ReadOnly);
}

void Disk::SetFull(bool full) const {
    const fs::path ballast = root_.path() / "ballast";
    if (!mounted_) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = full ? 0 : limit.rlim_max;
        // A write beyond the limit raises this signal, which ends the process by default. Ignored,
        // it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    } else if (full) {
        const std::string block(1 << 16, '#');
        for (std::ofstream file(ballast, std::ios::app); file << block;) continue;
    } else {
        fs::remove(ballast);
    }
}

void Disk::SetReadOnly(bool readOnly) const {
    // Root writes anywhere unless it gives up this capability.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, capabilities);
    // Only the effective set shrinks. The capability stays permitted, so a later call can take it
    // back.
    capabilities[0].effective = capabilities[0].permitted & ~(readOnly ? 1u << CAP_DAC_OVERRIDE : 0);
    syscall(SYS_capset, &header, capabilities);

    const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
    fs::permissions(folder(), fs::perms::owner_write, change);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder()))
        fs::permissions(entry, fs::perms::owner_write, change);
    if (readOnly && std::ofstream(folder() / "probe")) throw std::runtime_error("the folder is still writable");
}

}  // namespace gr
