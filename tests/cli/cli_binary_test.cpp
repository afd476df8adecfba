// The real kestra3-cli against kestra3-vdev mounted with FUSE, found by the
// client's own drive search. Skips where the machine cannot mount.
#include "child_process.h"
#include "file_bytes.h"
#include "test_image.h"
#include "vdev_mount.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> entries(const std::string &dir)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CliBinary : public VdevMountTest {
protected:
    // Named to sort before other virtual readers' mounts, so that the
    // client's drive search meets this one first.
    CliBinary() : VdevMountTest(KESTRA3_VDEV_EXE, "k3cli-") {}

    /// Mounts a flash cartridge built from the image, whose erase lasts ten minutes.
    void mount(const std::vector<uint8_t> &image)
    {
        write_bytes(dir_ + "/cart.nes", image);
        vdev_->start({"--cart", dir_ + "/cart.nes", "--flash", "--erase-ms", "600000"});
    }

    /// Starts kestra3-cli in the work folder (outside the mount).
    std::unique_ptr<ChildProcess> cli(std::vector<std::string> args)
    {
        args.insert(args.begin(), KESTRA3_CLI_EXE);
        return std::make_unique<ChildProcess>(args, dir_ + "/out.log", dir_ + "/err.log");
    }

    /// Waits until the client's log shows the line.
    void wait_for_line(ChildProcess &child, const std::string &line)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (read_text(dir_ + "/out.log").find(line + "\n") == std::string::npos) {
            ASSERT_FALSE(child.poll())
                << "ended first: " << read_text(dir_ + "/out.log") << read_text(dir_ + "/err.log");
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no '" << line << "'";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string out() const { return read_text(dir_ + "/out.log"); }

    /// The log without the lines naming the reader Info and the job chose,
    /// which only a machine with other readers mounted (a developer's own)
    /// prints.
    std::string out_with_one_reader() const
    {
        std::string log = out();
        const std::string line = "Several readers are mounted; this job uses the one at " + dir_ + "/mnt\n";
        for (size_t at; (at = log.find(line)) != std::string::npos;)
            log.erase(at, line.size());
        return log;
    }
};

TEST_F(CliBinary, DumpThenCtrlCDuringAFlashEraseCancelsIt)
{
    TestImageLayout layout;
    layout.mapper = 2;
    layout.prg_size = 0x20000;
    layout.chr_size = 0;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> image = make_test_image(layout);
    mount(image);
    if (HasFatalFailure() || IsSkipped())
        return;

    // The mapper scripts beside the program.
    auto dump = cli({"dump", dir_ + "/out.nes", "--mapper", "2", "--prg", "128K", "--chr", "none"});
    ASSERT_TRUE(dump->wait());
    ASSERT_EQ(dump->exit_code(), 0) << out() << read_text(dir_ + "/err.log");
    const std::string text = read_text(dir_ + "/out.nes");
    const std::vector<uint8_t> dumped(text.begin(), text.end());
    ASSERT_EQ(dumped.size(), image.size());
    EXPECT_TRUE(std::equal(image.begin() + 16, image.end(), dumped.begin() + 16));
    EXPECT_NE(out_with_one_reader().find("Dumping the cartridge to the file:\n" + dir_ +
                                         "/out.nes\nReading PRG...\n"),
              std::string::npos)
        << out();
    EXPECT_EQ(out().substr(out().size() - 10), ">Success!\n");

    layout.seed += 1;
    write_bytes(dir_ + "/new.nes", make_test_image(layout));
    auto flash = cli({"flash", dir_ + "/new.nes"});
    wait_for_line(*flash, "Erasing PRG...");
    flash->signal(SIGINT);
    ASSERT_TRUE(flash->wait(std::chrono::seconds(10))) << "the erase wait polls once a second";
    EXPECT_EQ(flash->exit_code(), 130);
    EXPECT_NE(
        out().find("Erasing PRG...\nCancelled during the erase: the cartridge may be left blank or partly "
                   "erased. Flash it again before use.\n>Operation failure.\n"),
        std::string::npos)
        << out();
    EXPECT_NE(read_text(dir_ + "/err.log").find("Cancelling"), std::string::npos);
}

TEST_F(CliBinary, AnUnstableReaderIsNotDumped)
{
    write_bytes(dir_ + "/cart.nes", make_test_image({}));
    vdev_->start({"--cart", dir_ + "/cart.nes", "--unstable"});
    if (HasFatalFailure() || IsSkipped())
        return;

    auto dump = cli({"dump", dir_ + "/out.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(dump->wait());
    EXPECT_EQ(dump->exit_code(), 1);
    EXPECT_EQ(out_with_one_reader(),
              "The cartridge reads differently each time. Take it out, insert it firmly again, and try "
              "again.\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/out.nes"));
}

TEST_F(CliBinary, CtrlCDuringADumpEndsTheRunAndKeepsTheEarlierFile)
{
    mount(make_test_image({}));
    if (HasFatalFailure() || IsSkipped())
        return;
    // The dump is held at a FIFO that nobody opens, so Ctrl-C meets it running.
    const std::string fifo = dir_ + "/hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ + "/scripts");
    std::ofstream(dir_ + "/scripts/0.nut")
        << "function cpu_dump(d, size, crc) { file(\"" << fifo << "\", \"r\"); cpu_read(d, 0x8000, size) }\n";
    write_bytes(dir_ + "/out.nes", std::vector<uint8_t>(100, 0x5A));

    auto dump = cli({"dump", dir_ + "/out.nes", "--scripts", dir_ + "/scripts", "--mapper", "0", "--prg",
                     "32K", "--chr", "none"});
    wait_for_line(*dump, "Reading PRG...");
    const std::vector<std::string> before = entries(dir_);
    dump->signal(SIGINT);
    ASSERT_TRUE(dump->wait(std::chrono::seconds(10)));
    EXPECT_EQ(dump->killed_by(), SIGINT) << "exit status " << dump->exit_code();
    EXPECT_EQ(read_text(dir_ + "/out.nes"), std::string(100, '\x5A'));
    std::vector<std::string> after = entries(dir_);
    EXPECT_EQ(after, (std::vector<std::string>{"cart.nes", "err.log", "hold", "mnt", "out.log", "out.nes",
                                               "scripts", "vdev.log"}));
    EXPECT_NE(before, after) << "the staged output existed while the dump ran";
    EXPECT_NE(read_text(dir_ + "/err.log").find("Interrupted"), std::string::npos);
}

TEST_F(CliBinary, TermOrHangupDuringADumpEndsItAndLeavesNoPrivateFolder)
{
    mount(make_test_image({}));
    if (HasFatalFailure() || IsSkipped())
        return;
    const std::string fifo = dir_ + "/hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ + "/scripts");
    std::ofstream(dir_ + "/scripts/0.nut")
        << "function cpu_dump(d, size, crc) { file(\"" << fifo << "\", \"r\"); cpu_read(d, 0x8000, size) }\n";
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        auto dump = cli({"dump", dir_ + "/out.nes", "--scripts", dir_ + "/scripts", "--mapper", "0", "--prg",
                         "32K", "--chr", "none"});
        wait_for_line(*dump, "Reading PRG...");
        dump->signal(signal);
        ASSERT_TRUE(dump->wait(std::chrono::seconds(10)));
        EXPECT_EQ(dump->killed_by(), signal) << "exit status " << dump->exit_code();
        for (const std::string &name : entries(dir_)) {
            EXPECT_NE(name, "out.nes");
            EXPECT_NE(name.rfind(".kestra3-cli-", 0), 0u) << name;
        }
    }
}

// As in `kestra3-cli dump ... | head -1`: the log's reader goes after the
// first line, and the job still ends as it would, its private folder gone.
TEST_F(CliBinary, ADumpWhoseLogReaderLeavesEarlyStillFinishes)
{
    mount(make_test_image({}));
    if (HasFatalFailure() || IsSkipped())
        return;
    // The dump waits at the FIFO "hold" until the log's reader has gone.
    const std::string hold = dir_ + "/hold";
    ASSERT_EQ(::mkfifo(hold.c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ + "/scripts");
    std::ofstream(dir_ + "/scripts/0.nut")
        << "function cpu_dump(d, size, crc) { file(\"" << hold << "\", \"r\"); cpu_read(d, 0x8000, size) }\n";
    const std::string log = dir_ + "/log";
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    // Its read end opens first, so the program's open of the write end does not wait; the
    // program does not inherit it, or the pipe would never lose its reader.
    const int reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ChildProcess dump({KESTRA3_CLI_EXE, "dump", dir_ + "/out.nes", "--scripts", dir_ + "/scripts", "--mapper",
                       "0", "--prg", "32K", "--chr", "none", "--single-read"},
                      log, dir_ + "/err.log");
    ::fcntl(reader, F_SETFL, 0); // blocking again
    char c = 0;
    while (::read(reader, &c, 1) == 1 && c != '\n') {
    }
    ::close(reader);

    // The script waits in its open of the FIFO's read end; a writer lets it go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int release = -1;
    while ((release = ::open(hold.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && !dump.poll()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the dump never reached the script";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (release >= 0)
        ::close(release);
    ASSERT_TRUE(dump.wait());
    EXPECT_EQ(dump.exit_code(), 0) << "killed by signal " << dump.killed_by() << "\n"
                                   << read_text(dir_ + "/err.log");
    EXPECT_EQ(read_bytes(dir_ + "/out.nes").size(), 16u + 0x8000);
    for (const std::string &name : entries(dir_))
        EXPECT_NE(name.rfind(".kestra3-cli-", 0), 0u) << name;
}

// With two readers mounted, --reader picks one, and the other gets no
// command though it sorts first. Where no volume is mounted, --reader is
// refused before anything else.
TEST_F(CliBinary, ReaderOptionPicksTheReader)
{
    TestImageLayout layout;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> image = make_test_image(layout);
    mount(image);
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_EQ(::mkdir((dir_ + "/first").c_str(), 0755), 0);
    layout.seed += 1;
    write_bytes(dir_ + "/first.nes", make_test_image(layout));
    MountedVdev first(KESTRA3_VDEV_EXE, dir_ + "/first", dir_ + "/first.log");
    first.start({"--cart", dir_ + "/first.nes", "--trace", dir_ + "/first.trace"});
    if (HasFatalFailure() || IsSkipped())
        return;

    auto dump = cli({"dump", dir_ + "/out.nes", "--reader", mountpoint_, "--mapper", "0", "--prg", "32K",
                     "--chr", "8K", "--header", "ines"});
    ASSERT_TRUE(dump->wait());
    EXPECT_EQ(dump->exit_code(), 0) << out() << read_text(dir_ + "/err.log");
    EXPECT_EQ(read_bytes(dir_ + "/out.nes"), image);

    auto nowhere = cli({"info", "--reader", dir_ + "/nowhere"});
    ASSERT_TRUE(nowhere->wait());
    EXPECT_EQ(nowhere->exit_code(), 1);
    EXPECT_EQ(read_text(dir_ + "/err.log"),
              "kestra3-cli: --reader: no volume is mounted at " + dir_ + "/nowhere\n");

    first.stop();
    EXPECT_EQ(read_text(dir_ + "/first.trace"), "") << "the reader not chosen got commands";
}

} // namespace
