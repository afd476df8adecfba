// The two executables: kestra3-vdev mounted for real with FUSE and found by
// the client's transport through the native drive backend, and
// kestra3-mkcart. FUSE tests skip where the machine cannot mount.
#include "child_process.h"
#include "command_set.h"
#include "file_bytes.h"
#include "save_file.h"
#include "test_image.h"
#include "transport.h"
#include "vdev_mount.h"
#include "virtual_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string make_temp_dir()
{
    std::string pattern = ::testing::TempDir() + "k3vdev-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

class VdevMount : public VdevMountTest {
protected:
    VdevMount() : VdevMountTest(KESTRA3_VDEV_EXE, "k3vdev-") {}
};

TEST_F(VdevMount, TheClientsTransportFindsTheMountAndReadsItWithoutStaleData)
{
    TestImageLayout layout;
    layout.mapper = 2;
    layout.submapper = 1; // no bus conflicts: the bank written is the bank shown
    layout.prg_size = 0x20000;
    layout.chr_size = 0;
    layout.battery = true;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> image = make_test_image(layout);
    write_bytes(dir_ + "/cart.nes", image);
    vdev_->start({"--cart", dir_ + "/cart.nes", "--save", dir_ + "/cart.sav", "--trace", dir_ + "/trace.txt",
                  "--key", "0123456789ABCDEF"});
    if (HasFatalFailure() || IsSkipped())
        return;

    ASSERT_EQ(find_device(), 1);
    // Other mounts may come first; ours is the one that shows this image.
    const std::vector<uint8_t> last_bank(image.end() - 0x2000, image.end());
    char ours = 0;
    for (char letter = 'D'; letter <= 'Z' && !ours; ++letter) {
        std::vector<uint8_t> window(0x2000);
        if (probe_drive(letter) && read_data_window(0xE000, window.data(), 0x2000) == 0x2000 &&
            window == last_bank)
            ours = letter;
    }
    ASSERT_NE(ours, 0) << "no drive letter shows the mounted image";
    ASSERT_EQ(probe_drive(ours), 1);
    EXPECT_TRUE(std::equal(identity_block, identity_block + 16, kIdentityBlock.begin()));

    ASSERT_EQ(init_device(0), 512u);
    for (int32_t bank : {3, 5}) {
        const int32_t address = 0x8000, value = bank;
        ASSERT_EQ(access_table.dev_cpu_write(&address, &value, 1), 512u);
        std::vector<uint8_t> window(0x4000);
        ASSERT_EQ(access_table.dev_cpu_read(0x8000, window.data(), 0x4000), 0x4000u);
        const auto bank_start = image.begin() + kInesHeaderSize + bank * 0x4000;
        EXPECT_TRUE(std::equal(window.begin(), window.end(), bank_start)) << "bank " << bank;
        uint8_t first = 0;
        ASSERT_EQ(access_table.dev_cpu_read(0x8001, &first, 1), 1u);
        EXPECT_EQ(first, bank_start[1]) << "a small read after a bank switch sees the new bank";
    }

    // A WriteRam job's batch: one sector per byte, 4 MiB in one file write.
    std::vector<uint8_t> saved(0x2000);
    for (size_t i = 0; i < saved.size(); ++i)
        saved[i] = uint8_t(i * 31 + 7);
    ASSERT_EQ(access_table.dev_ram_write(0x6000, saved.data(), 0x2000), 0x2000u * 512);
    std::vector<uint8_t> back(0x2000);
    ASSERT_EQ(access_table.dev_cpu_read(0x6000, back.data(), 0x2000), 0x2000u);
    EXPECT_EQ(back, saved);

    uint8_t key_block[16] = {};
    ASSERT_EQ(request_payload_key(key_block, 16), 1);
    const uint8_t key[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_TRUE(std::equal(key, key + 8, key_block));

    vdev_->stop();
    EXPECT_EQ(read_text(dir_ + "/cart.sav"), std::string(saved.begin(), saved.end()));
    const std::string trace = read_text(dir_ + "/trace.txt");
    EXPECT_NE(trace.find("init mode=0\ncpu_write $8000=$03\n"), std::string::npos) << trace;
}

/// The drive letter whose $C000-$FFFF shows the last 16 KiB of image (other
/// mounts may come first), found and initialised; 0 when none does.
char find_mounted_image(const std::vector<uint8_t> &image)
{
    if (find_device() != 1)
        return 0;
    const std::vector<uint8_t> last_bank(image.end() - 0x4000, image.end());
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        std::vector<uint8_t> window(0x4000);
        if (probe_drive(letter) && read_data_window(0xC000, window.data(), 0x4000) == 0x4000 &&
            window == last_bank && probe_drive(letter) == 1 && init_device(0) == 512)
            return letter;
    }
    return 0;
}

/// One MMC1 register load through the transport: five writes, low bit first.
void mmc1_load(int32_t reg, int32_t value)
{
    const int32_t addresses[] = {reg, reg, reg, reg, reg};
    const int32_t values[] = {value, value >> 1, value >> 2, value >> 3, value >> 4};
    ASSERT_EQ(access_table.dev_cpu_write(addresses, values, 5), 5u * 512);
}

TEST_F(VdevMount, TheSaveFileHoldsOnlyTheBatteryBackedChip)
{
    // SOROM: two 8 KiB RAM chips, CHR bank 0 bit 3 selects the second, which
    // alone has the battery.
    TestImageLayout layout;
    layout.mapper = 1;
    layout.prg_size = 0x40000;
    layout.chr_size = 0;
    layout.battery = true;
    layout.ram_sizes = RamSizes{0x2000, 0x2000};
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> image = make_test_image(layout);
    write_bytes(dir_ + "/cart.nes", image);
    const std::vector<std::string> options = {"--cart", dir_ + "/cart.nes", "--save", dir_ + "/cart.sav"};
    std::vector<uint8_t> kept(0x2000), lost(0x2000);
    for (size_t i = 0; i < kept.size(); ++i) {
        kept[i] = uint8_t(i * 13 + 5);
        lost[i] = uint8_t(~kept[i]);
    }

    vdev_->start(options);
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_NE(find_mounted_image(image), 0);
    mmc1_load(0xA000, 0x08);
    ASSERT_EQ(access_table.dev_ram_write(0x6000, kept.data(), 0x2000), 0x2000u * 512);
    mmc1_load(0xA000, 0x00);
    ASSERT_EQ(access_table.dev_ram_write(0x6000, lost.data(), 0x2000), 0x2000u * 512);
    vdev_->stop();
    EXPECT_EQ(read_bytes(dir_ + "/cart.sav"), kept);

    vdev_->start(options);
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_NE(find_mounted_image(image), 0);
    std::vector<uint8_t> back(0x2000);
    mmc1_load(0xA000, 0x08);
    ASSERT_EQ(access_table.dev_cpu_read(0x6000, back.data(), 0x2000), 0x2000u);
    EXPECT_EQ(back, kept);
    mmc1_load(0xA000, 0x00);
    ASSERT_EQ(access_table.dev_cpu_read(0x6000, back.data(), 0x2000), 0x2000u);
    EXPECT_NE(back, lost) << "the first chip forgot at unmount";
    vdev_->stop();
}

TEST_F(VdevMount, RefusesASaveFileOfTheWrongSizeAndLeavesItAlone)
{
    TestImageLayout layout;
    layout.battery = true;
    write_bytes(dir_ + "/cart.nes", make_test_image(layout));
    write_bytes(dir_ + "/cart.sav", std::vector<uint8_t>(100, 0x42));
    ChildProcess child(
        {KESTRA3_VDEV_EXE, mountpoint_, "-f", "--cart", dir_ + "/cart.nes", "--save", dir_ + "/cart.sav"},
        dir_ + "/vdev.log");
    child.wait();
    EXPECT_NE(child.exit_code(), 0);
    EXPECT_NE(read_text(dir_ + "/vdev.log").find("100 bytes"), std::string::npos)
        << read_text(dir_ + "/vdev.log");
    EXPECT_EQ(read_text(dir_ + "/cart.sav"), std::string(100, '\x42'));
    EXPECT_FALSE(vdev_mounted(mountpoint_));

    // A cartridge without battery or EEPROM has no save to keep.
    layout.battery = false;
    write_bytes(dir_ + "/plain.nes", make_test_image(layout));
    ChildProcess plain(
        {KESTRA3_VDEV_EXE, mountpoint_, "-f", "--cart", dir_ + "/plain.nes", "--save", dir_ + "/plain.sav"},
        dir_ + "/plain.log");
    plain.wait();
    EXPECT_NE(plain.exit_code(), 0);
    EXPECT_NE(read_text(dir_ + "/plain.log").find("keeps nothing"), std::string::npos)
        << read_text(dir_ + "/plain.log");
}

TEST_F(VdevMount, RefusesToMountOverAMountedReader)
{
    write_bytes(dir_ + "/cart.nes", make_test_image({}));
    vdev_->start({"--cart", dir_ + "/cart.nes"});
    if (HasFatalFailure() || IsSkipped())
        return;
    ChildProcess second({KESTRA3_VDEV_EXE, mountpoint_, "-f", "--cart", dir_ + "/cart.nes"},
                        dir_ + "/second.log");
    second.wait();
    EXPECT_EQ(second.exit_code(), 1);
    EXPECT_NE(read_text(dir_ + "/second.log").find("is already a mount point"), std::string::npos)
        << read_text(dir_ + "/second.log");
    EXPECT_TRUE(vdev_mounted(mountpoint_)) << "the first reader stays";
    vdev_->stop();
}

TEST(VdevCommandLineTool, ExplainsABadImageAndAnUnknownOption)
{
    const std::string dir = make_temp_dir();
    ASSERT_FALSE(dir.empty());
    write_bytes(dir + "/bad.nes", std::vector<uint8_t>(40, 0));
    const struct {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {{KESTRA3_VDEV_EXE, dir, "--cart", dir + "/bad.nes"}, "not an iNES image"},
        {{KESTRA3_VDEV_EXE, dir, "--cart", dir + "/missing.nes"}, "cannot open"},
        {{KESTRA3_VDEV_EXE, dir, "--cart", dir + "/bad.nes", "--key", "12"}, "16 hexadecimal digits"},
        {{KESTRA3_VDEV_EXE, dir, "--bogus"}, "unknown option --bogus"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--stuck-bit", "prg:0x10:1"}, "--stuck-bit needs a cartridge"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--stuck-bit", "prg:0x10:0"}, "MASK from 1 to 0xFF"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--stuck-bit", "ram:0x10:1"}, "prg|chr:OFFSET:MASK"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--flaky-data", "cpu:3"}, "need a cartridge"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--flaky-data", "rom:3"}, "cpu|ppu:BIT, BIT from 0 to 7"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--flaky-data", "ppu:8"}, "cpu|ppu:BIT, BIT from 0 to 7"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--flaky-address", "ppu:14"}, "ppu:BIT with BIT from 0 to 13"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--flaky-address", "cpu:-1"}, "cpu:BIT with BIT from 0 to 14"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--fail-commands-after", "x"}, "a count of command sectors"},
        {{KESTRA3_VDEV_EXE, dir, "--empty", "--report-key", "1"}, "16 hexadecimal digits"},
        {{KESTRA3_VDEV_EXE, dir}, "--cart IMAGE.nes or --empty"},
    };
    for (const auto &c : cases) {
        ChildProcess child(c.args, dir + "/out.log");
        child.wait();
        EXPECT_NE(child.exit_code(), 0);
        EXPECT_NE(read_text(dir + "/out.log").find(c.message), std::string::npos)
            << read_text(dir + "/out.log");
    }
    std::filesystem::remove_all(dir);
}

TEST(MkcartTool, WritesAStampedImageWithResetStubsAndNeverOverwrites)
{
    const std::string dir = make_temp_dir();
    ASSERT_FALSE(dir.empty());
    const std::string out = dir + "/sample.nes";
    ChildProcess make(
        {KESTRA3_MKCART_EXE, out, "--mapper", "1", "--prg", "128K", "--chr", "32 k", "--battery"},
        dir + "/out.log");
    make.wait();
    ASSERT_EQ(make.exit_code(), 0) << read_text(dir + "/out.log");

    const std::string text = read_text(out);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    CartImage image;
    std::string error;
    ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.mapper, 1);
    EXPECT_EQ(image.prg.size(), 0x20000u);
    EXPECT_EQ(image.chr.size(), 0x8000u);
    EXPECT_TRUE(image.battery);
    EXPECT_EQ(stamped_bank(image.prg.data() + 0x1FC00, kPrgStamp), 127);
    EXPECT_EQ(image.prg[0x1FFFC], 0xF0) << "reset vector low byte";
    EXPECT_EQ(image.prg[0x1FFFD], 0xFF) << "reset vector high byte";

    ChildProcess again({KESTRA3_MKCART_EXE, out, "--mapper", "0"}, dir + "/out.log");
    again.wait();
    EXPECT_NE(again.exit_code(), 0);
    EXPECT_EQ(read_text(out), text);
    std::filesystem::remove_all(dir);
}

TEST(MkcartTool, TakesTheClientsSizesAndRefusesWhatItCannotMake)
{
    const std::string dir = make_temp_dir();
    ASSERT_FALSE(dir.empty());
    const struct {
        std::vector<std::string> options;
        const char *refusal; ///< null: the image is written
        uint32_t prg, chr;
        bool vertical;
    } cases[] = {
        {{"--prg", "131072", "--chr", "NONE", "--mirroring", "horizontal"}, nullptr, 0x20000, 0, false},
        {{"--prg", "64K", "--chr", "8192", "--mirroring", "V"}, nullptr, 0x10000, 0x2000, true},
        {{"--prg", "16k", "--prg-ram", "128", "--mapper", "4"}, nullptr, 0x4000, 0x2000, true},
        {{"--prg", "128"}, "16K units", 0, 0, false},
        {{"--prg", "100K"}, "16K units", 0, 0, false},
        {{"--prg", "none"}, "16K units", 0, 0, false},
        {{"--chr", "12K"}, "8K units", 0, 0, false},
        {{"--chr", "8 KiB"}, "is not a size", 0, 0, false},
        {{"--prg-ram", "24K"}, "power of two", 0, 0, false},
        {{"--mapper", "999"}, "the virtual reader emulates", 0, 0, false},
        {{"--mapper", "6"}, "the virtual reader emulates", 0, 0, false},
        {{"--mirroring", "x"}, "bad option", 0, 0, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        const std::string out = dir + "/" + std::to_string(n++) + ".nes";
        std::vector<std::string> args{KESTRA3_MKCART_EXE, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ChildProcess make(args, dir + "/out.log");
        make.wait();
        const std::string log = read_text(dir + "/out.log");
        SCOPED_TRACE(c.options[0] + " " + c.options[1]);
        if (c.refusal) {
            EXPECT_EQ(make.exit_code(), 2);
            EXPECT_NE(log.find(c.refusal), std::string::npos) << log;
            EXPECT_FALSE(std::filesystem::exists(out));
            continue;
        }
        ASSERT_EQ(make.exit_code(), 0) << log;
        const std::string text = read_text(out);
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        CartImage image;
        std::string error;
        ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error)) << error;
        EXPECT_EQ(image.prg.size(), c.prg);
        EXPECT_EQ(image.chr.size(), c.chr);
        EXPECT_EQ(image.mirroring == Mirroring::Vertical, c.vertical);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
