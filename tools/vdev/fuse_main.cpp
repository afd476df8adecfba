// kestra3-vdev: mounts a virtual cartridge reader with FUSE. The mount shows
// CMD.CMD, DUMP.ROM and O-DRIVER.DMP and behaves as the reader does; its
// type is fuse.kestra3-vdev, which the client counts as a removable drive.
#define FUSE_USE_VERSION 31

#include "save_file.h"
#include "vdev_command_line.h"
#include "virtual_device.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <fuse.h>
#include <fuse_lowlevel.h>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr size_t kMaxImageSize = 64 * 1024 * 1024;

// Exit status when the kernel refuses the mount, so callers can tell a
// machine without FUSE from a broken device.
constexpr int kExitMountFailed = 3;

/// Whether a file system is mounted on the directory: it lies on another
/// device than its parent, or is the root.
bool is_mount_point(const char *path)
{
    struct stat here {};
    struct stat parent {};
    const std::string up = std::string(path) + "/..";
    return ::stat(path, &here) == 0 && ::stat(up.c_str(), &parent) == 0 &&
           (here.st_dev != parent.st_dev || here.st_ino == parent.st_ino);
}

struct Mount {
    VirtualDevice *device;
    time_t started;
    uint64_t hang_after = UINT64_MAX;
    std::atomic<uint64_t> operations{0};
};

Mount &mount_state()
{
    return *static_cast<Mount *>(fuse_get_context()->private_data);
}

/// The device file a FUSE path ("/DUMP.ROM") names; none for others.
std::optional<DeviceFile> file_of(const char *path)
{
    if (path[0] != '/' || std::strchr(path + 1, '/'))
        return std::nullopt;
    return device_file_named(path + 1);
}

void *vdev_init(fuse_conn_info *, fuse_config *config)
{
    config->direct_io = 1;
    config->kernel_cache = 0;
    return fuse_get_context()->private_data;
}

int vdev_getattr(const char *path, struct stat *st, fuse_file_info *)
{
    std::memset(st, 0, sizeof *st);
    st->st_uid = getuid();
    st->st_gid = getgid();
    st->st_mtime = st->st_ctime = st->st_atime = mount_state().started;
    if (std::strcmp(path, "/") == 0) {
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    const std::optional<DeviceFile> file = file_of(path);
    if (!file)
        return -ENOENT;
    st->st_mode = S_IFREG | (*file == DeviceFile::Command ? 0666 : 0444);
    st->st_nlink = 1;
    st->st_size = mount_state().device->file_size(*file);
    return 0;
}

int vdev_readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *,
                 fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOTDIR;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    for (DeviceFile file : {DeviceFile::Command, DeviceFile::Data, DeviceFile::Status})
        fill(buffer, device_file_name(file), nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int vdev_open(const char *path, fuse_file_info *fi)
{
    const std::optional<DeviceFile> file = file_of(path);
    if (!file)
        return -ENOENT;
    if (*file != DeviceFile::Command && (fi->flags & O_ACCMODE) != O_RDONLY)
        return -EACCES;
    // Every read must reach the device: a bank switch changes DUMP.ROM.
    fi->direct_io = 1;
    fi->keep_cache = 0;
    if (*file == DeviceFile::Command && (fi->flags & O_TRUNC))
        mount_state().device->end_command_batch();
    return 0;
}

/// A reader that stopped answering: from the hang_after'th read or write on,
/// each one blocks until the reader is stopped, and then fails.
bool hangs()
{
    Mount &state = mount_state();
    if (state.operations++ < state.hang_after)
        return false;
    fuse_session *session = fuse_get_session(fuse_get_context()->fuse);
    while (!fuse_session_exited(session))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return true;
}

int vdev_read(const char *path, char *buffer, size_t size, off_t offset, fuse_file_info *)
{
    const std::optional<DeviceFile> file = file_of(path);
    if (!file)
        return -ENOENT;
    if (offset < 0)
        return -EINVAL;
    if (hangs())
        return -EIO;
    const uint32_t len = uint32_t(std::min<size_t>(size, INT_MAX));
    return int(mount_state().device->read(*file, uint64_t(offset), reinterpret_cast<uint8_t *>(buffer), len));
}

int vdev_write(const char *path, const char *buffer, size_t size, off_t offset, fuse_file_info *)
{
    if (file_of(path) != DeviceFile::Command)
        return -EACCES;
    if (offset < 0 || size > INT_MAX)
        return -EINVAL;
    if (hangs())
        return -EIO;
    if (!mount_state().device->write_commands(uint64_t(offset), reinterpret_cast<const uint8_t *>(buffer),
                                              size))
        return -EIO;
    return int(size);
}

int vdev_truncate(const char *path, off_t, fuse_file_info *)
{
    if (file_of(path) != DeviceFile::Command)
        return -EACCES;
    mount_state().device->end_command_batch();
    return 0;
}

int vdev_release(const char *path, fuse_file_info *fi)
{
    if (file_of(path) == DeviceFile::Command && (fi->flags & O_ACCMODE) != O_RDONLY)
        mount_state().device->end_command_batch();
    return 0;
}

int vdev_fsync(const char *, int, fuse_file_info *)
{
    return 0;
}

fuse_operations make_operations()
{
    fuse_operations ops{};
    ops.init = vdev_init;
    ops.getattr = vdev_getattr;
    ops.readdir = vdev_readdir;
    ops.open = vdev_open;
    ops.read = vdev_read;
    ops.write = vdev_write;
    ops.truncate = vdev_truncate;
    ops.release = vdev_release;
    ops.fsync = vdev_fsync;
    return ops;
}

/// Reads the whole image file; false with a message when it cannot.
bool read_image(const std::string &path, std::vector<uint8_t> &data, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size_t(size) > kMaxImageSize) {
        error = path + " is not a cartridge image of a sensible size";
        return false;
    }
    in.seekg(0);
    data.resize(size_t(size));
    if (!in.read(reinterpret_cast<char *>(data.data()), size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

/// The path made absolute, since a background mount leaves the working folder.
std::string absolute(const std::string &path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

/// "8 KiB", or "128 bytes" for sizes that are no whole number of KiB.
std::string size_text(uint32_t bytes)
{
    return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " bytes";
}

std::string describe(Cartridge &c)
{
    std::string text = "mapper " + std::to_string(c.mapper()) + ", PRG " + size_text(c.prg().size()) +
                       ", CHR " + (c.chr().kind() == Chip::Kind::Ram ? "RAM " : "") +
                       size_text(c.chr().size());
    if (c.prg_ram_reach() != 0)
        text += ", PRG RAM " + size_text(c.prg_ram_reach());
    if (c.save_size() != 0)
        text += ", save " + size_text(c.save_size());
    if (c.prg().kind() == Chip::Kind::Flash)
        text += std::string(", flash ") + flash_part_for_size(c.prg().size()).name;
    if (c.chr().kind() == Chip::Kind::Flash)
        text += std::string(", CHR flash ") + flash_part_for_size(c.chr().size()).name;
    return text;
}

/// Writes what the cartridge keeps back to the save file; false after printing why.
bool store_save(const std::string &path, const Cartridge &cart)
{
    std::string error;
    const std::vector<uint8_t> save = cart.save_data();
    if (!write_file_atomically(path, save.data(), save.size(), error)) {
        std::fprintf(stderr, "kestra3-vdev: save not written: %s\n", error.c_str());
        return false;
    }
    std::fprintf(stderr, "kestra3-vdev: save written to %s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    VdevCommandLine line;
    std::string error;
    if (!parse_vdev_command_line(argc - 1, argv + 1, line, error)) {
        std::fprintf(stderr, "kestra3-vdev: %s\n%s", error.c_str(), kVdevUsage);
        return 2;
    }
    if (line.help) {
        std::fputs(kVdevUsage, stdout);
        return 0;
    }
    if (line.version) {
        std::printf("kestra3-vdev %s\n", KESTRA3_VERSION);
        return 0;
    }

    std::unique_ptr<Cartridge> cart;
    if (!line.empty) {
        std::vector<uint8_t> image;
        CartridgeOptions options;
        options.flash = line.flash;
        options.erase_ms = line.erase_ms;
        if (!read_image(line.cart, image, error) ||
            !(cart = Cartridge::from_image(image.data(), image.size(), options, error))) {
            std::fprintf(stderr, "kestra3-vdev: %s: %s\n", line.cart.c_str(), error.c_str());
            return 1;
        }
    }
    const std::string save_path = absolute(line.save);
    if (!save_path.empty()) {
        if (cart->save_size() == 0) {
            std::fprintf(stderr, "kestra3-vdev: --save: the cartridge keeps nothing without power "
                                 "(no battery-backed RAM, no EEPROM)\n");
            return 1;
        }
        std::vector<uint8_t> save(cart->save_size());
        switch (load_save_file(save_path, save, error)) {
        case SaveLoad::Failed: std::fprintf(stderr, "kestra3-vdev: --save: %s\n", error.c_str()); return 1;
        case SaveLoad::Loaded: cart->load_save_data(save); break;
        case SaveLoad::Missing: break;
        }
    }
    std::ofstream trace;
    if (!line.trace.empty()) {
        trace.open(line.trace, std::ios::out | std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "kestra3-vdev: cannot write the trace %s: %s\n", line.trace.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    DeviceOptions options;
    if (line.key)
        options.key = *line.key;
    options.unstable = line.unstable;
    options.trace = trace.is_open() ? &trace : nullptr;
    options.flaky_data = line.flaky_data;
    options.flaky_address = line.flaky_address;
    options.fail_commands_after = line.fail_commands_after;
    options.fail_key_request = line.fail_key_request;
    options.reported_key = line.reported_key;
    for (const StuckBits &stuck : line.stuck_bits)
        (stuck.chr ? cart->chr() : cart->prg()).stick_bits(stuck.offset, stuck.mask);
    const std::string summary = cart ? describe(*cart) : "empty slot";
    VirtualDevice device(std::move(cart), options);
    Mount state{&device, std::time(nullptr), line.hang_after};

    char program[] = "kestra3-vdev";
    char option_flag[] = "-o";
    char mount_options[] = "subtype=kestra3-vdev,fsname=kestra3-vdev";
    char *fuse_argv[] = {program, option_flag, mount_options, nullptr};
    fuse_args args = FUSE_ARGS_INIT(3, fuse_argv);
    // fuse_new parses the arguments into a copy that the caller frees.
    const std::unique_ptr<fuse_args, void (*)(fuse_args *)> parsed_args(&args, fuse_opt_free_args);
    const fuse_operations ops = make_operations();
    fuse *fs = fuse_new(&args, &ops, sizeof ops, &state);
    if (!fs) {
        std::fprintf(stderr, "kestra3-vdev: cannot start FUSE\n");
        return 1;
    }
    // Unmounting happens after the background process has left the working folder.
    char mountpoint[PATH_MAX];
    if (!realpath(line.mountpoint.c_str(), mountpoint)) {
        std::fprintf(stderr, "kestra3-vdev: %s: %s\n", line.mountpoint.c_str(), std::strerror(errno));
        fuse_destroy(fs);
        return 1;
    }
    // A second reader mounted over the first would hide it, and the client
    // would talk to whichever the system shows.
    if (is_mount_point(mountpoint)) {
        std::fprintf(stderr,
                     "kestra3-vdev: %s is already a mount point; unmount it first (fusermount3 -u %s)\n",
                     mountpoint, mountpoint);
        fuse_destroy(fs);
        return 1;
    }
    if (fuse_mount(fs, mountpoint) != 0) {
        std::fprintf(stderr, "kestra3-vdev: cannot mount on %s\n", line.mountpoint.c_str());
        fuse_destroy(fs);
        return kExitMountFailed;
    }
    std::printf("kestra3-vdev: %s mounted on %s\n", summary.c_str(), mountpoint);
    std::fflush(stdout);

    int status = 0;
    fuse_session *session = fuse_get_session(fs);
    if (fuse_daemonize(line.foreground ? 1 : 0) != 0 || fuse_set_signal_handlers(session) != 0) {
        status = 1;
    } else {
        // The loop ends on a signal or an outside unmount, both normal ways to stop.
        fuse_loop(fs);
        fuse_remove_signal_handlers(session);
    }
    fuse_unmount(fs);
    if (!save_path.empty() && !store_save(save_path, *device.cartridge()))
        status = 1;
    std::fprintf(stderr, "kestra3-vdev: unmounted; %llu commands executed, %llu sectors refused\n",
                 static_cast<unsigned long long>(device.executed_commands()),
                 static_cast<unsigned long long>(device.refused_sectors()));
    fuse_destroy(fs);
    return status;
}
