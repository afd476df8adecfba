// What the reader does with commands and reads, through the client's
// transport: PRG RAM rules, refused sectors, the key request, empty and
// unstable slots and flaky contacts, nametable mirroring and the trace.
#include "cartridge_on_drive.h"
#include "crc16.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <sstream>

namespace {

TestImageLayout battery_image(int mapper)
{
    TestImageLayout layout;
    layout.mapper = mapper;
    layout.prg_size = 128 * 1024;
    layout.chr_size = mapper == 2 ? 0 : 32 * 1024;
    layout.battery = true;
    return layout;
}

std::vector<uint8_t> pattern(uint32_t len, uint8_t seed)
{
    std::vector<uint8_t> bytes(len);
    for (uint32_t i = 0; i < len; ++i)
        bytes[i] = uint8_t(seed + i * 7);
    return bytes;
}

/// What a console's open bus gives for $6000-$7FFF: the high address byte.
std::vector<uint8_t> open_bus_at_6000(uint32_t len)
{
    std::vector<uint8_t> bytes(len);
    for (uint32_t i = 0; i < len; ++i)
        bytes[i] = uint8_t((0x6000 + i) >> 8);
    return bytes;
}

using DeviceCommands = CartridgeOnDrive;

TEST_F(DeviceCommands, Mmc3PrgRamIsOffUntilEnabledAndHonoursWriteProtect)
{
    insert(battery_image(4));
    EXPECT_EQ(cpu_read(0x6000, 0x2000), open_bus_at_6000(0x2000));

    cpu_write({{0xA001, 0x80}});
    const std::vector<uint8_t> saved = pattern(0x2000, 3);
    EXPECT_EQ(access_table.dev_ram_write(0x6000, saved.data(), 0x2000), 0x2000u * 512);
    EXPECT_EQ(cpu_read(0x6000, 0x2000), saved);

    cpu_write({{0xA001, 0xC0}}); // enabled, writes denied
    const std::vector<uint8_t> other = pattern(0x2000, 99);
    access_table.dev_ram_write(0x6000, other.data(), 0x2000);
    EXPECT_EQ(cpu_read(0x6000, 0x2000), saved);
}

TEST_F(DeviceCommands, Mmc1PrgRamFollowsTheEnableBitOfThePrgRegister)
{
    insert(battery_image(1));
    const std::vector<uint8_t> saved = pattern(16, 1);
    access_table.dev_ram_write(0x7FF0, saved.data(), 16);
    EXPECT_EQ(cpu_read(0x7FF0, 16), saved);

    const int32_t reg = 0xE000, disable = 0x10;
    cpu_write(
        {{reg, disable}, {reg, disable >> 1}, {reg, disable >> 2}, {reg, disable >> 3}, {reg, disable >> 4}});
    EXPECT_EQ(cpu_read(0x6000, 16), open_bus_at_6000(16));
    EXPECT_EQ(reader_->cartridge().prg_ram().data()[0x1FF0], saved[0]) << "disabling keeps the contents";
}

TEST_F(DeviceCommands, NoPrgRamMeansOpenBus)
{
    insert(TestImageLayout{});
    cpu_write({{0x6000, 0x12}});
    EXPECT_EQ(cpu_read(0x6000, 4), open_bus_at_6000(4));
}

TEST_F(DeviceCommands, BadSectorsAreRefusedCountedAndNotExecuted)
{
    std::ostringstream trace;
    DeviceOptions options;
    options.trace = &trace;
    TestImageLayout layout = battery_image(2);
    layout.submapper = 1; // no bus conflicts: the bank written is the bank shown
    insert(layout, {}, options);

    auto sector = [](uint16_t address, uint8_t value) {
        std::vector<uint8_t> s(512, 0);
        s[0] = 'Z';
        s[1] = 0x0E;
        s[2] = 0x05;
        s[4] = uint8_t(address);
        s[5] = uint8_t(address >> 8);
        s[8] = 1;
        s[12] = value;
        const uint16_t crc = crc16_xmodem(s.data(), 510);
        s[510] = uint8_t(crc >> 8);
        s[511] = uint8_t(crc);
        return s;
    };
    std::vector<uint8_t> batch;
    for (const auto &s : {sector(0x8000, 3), sector(0x8000, 5), sector(0x8000, 6), sector(0x8000, 7)})
        batch.insert(batch.end(), s.begin(), s.end());
    batch[512 + 12] ^= 1;           // second sector: payload changed after its CRC
    batch[1024] = 'Y';              // third: wrong marker
    batch.resize(batch.size() - 1); // fourth: one byte short
    const uint64_t executed = reader_->device().executed_commands();

    ASSERT_EQ(file_write_all("E:\\CMD.CMD", batch.data(), uint32_t(batch.size())), batch.size());
    EXPECT_EQ(reader_->device().refused_sectors(), 3u);
    EXPECT_EQ(reader_->device().executed_commands(), executed + 1);
    expect_prg_window(0x8000, 0x4000, 3 * 0x4000);
    EXPECT_NE(trace.str().find("refused #1 bad CRC\nrefused #2 bad marker\nrefused #3 partial sector\n"),
              std::string::npos)
        << trace.str();
}

TEST_F(DeviceCommands, KeyRequestAnswersWithTheDeviceKey)
{
    DeviceOptions options;
    options.key = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    insert(TestImageLayout{}, {}, options);
    uint8_t block[16];
    std::memset(block, 0xEE, sizeof block);
    ASSERT_EQ(request_payload_key(block, 16), 1);
    EXPECT_TRUE(std::equal(options.key.begin(), options.key.end(), block));
    EXPECT_TRUE(std::all_of(block + 8, block + 16, [](uint8_t b) { return b == 0; }));
}

TEST_F(DeviceCommands, InjectedFaultsFailWritesAndShowAnotherKey)
{
    DeviceOptions options;
    options.fail_commands_after = 3; // insert()'s init and the key request take two
    options.reported_key = std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8};
    TestImageLayout layout = battery_image(2);
    layout.submapper = 1;
    insert(layout, {}, options);
    uint8_t block[16] = {};
    ASSERT_EQ(request_payload_key(block, 16), 1);
    EXPECT_TRUE(std::equal(options.reported_key->begin(), options.reported_key->end(), block));
    const int32_t addresses[] = {0x8000, 0x8000};
    const int32_t values[] = {1, 2};
    const uint64_t executed = reader_->device().executed_commands();
    EXPECT_EQ(access_table.dev_cpu_write(addresses, values, 2), 0u) << "two more sectors pass the limit";
    EXPECT_EQ(reader_->device().executed_commands(), executed) << "nothing of the failed write ran";
    EXPECT_NE(access_table.dev_cpu_write(addresses + 1, values + 1, 1), 0u) << "one more reaches the limit";
    EXPECT_EQ(access_table.dev_cpu_write(addresses + 1, values + 1, 1), 0u);

    DeviceOptions key_fails;
    key_fails.fail_key_request = true;
    insert(layout, {}, key_fails);
    EXPECT_EQ(request_payload_key(block, 16), 0);
    EXPECT_NE(access_table.dev_cpu_write(addresses, values, 1), 0u) << "other commands still run";
}

TEST_F(DeviceCommands, TwoDevicesGetDifferentKeysUnlessOneIsGiven)
{
    EXPECT_NE(DeviceOptions{}.key, DeviceOptions{}.key);
}

TEST_F(DeviceCommands, AnEmptySlotReadsAllOnesButTheDeviceAnswers)
{
    connect({});
    const std::vector<uint8_t> ones(0x2000, 0xFF);
    EXPECT_EQ(cpu_read(0xE000, 0x2000), ones);
    EXPECT_EQ(ppu_read(0x0000, 0x2000), ones);
    EXPECT_EQ(cpu_read(0x6001, 1), std::vector<uint8_t>{0xFF});
    cpu_write({{0x8000, 1}});
    uint8_t block[16];
    EXPECT_EQ(request_payload_key(block, 16), 1);
    EXPECT_TRUE(std::equal(identity_block, identity_block + 16, kIdentityBlock.begin()));
}

TEST_F(DeviceCommands, AnUnstableSlotGivesTwoReadsThatDifferByFlippedBits)
{
    DeviceOptions options;
    options.unstable = true;
    insert(TestImageLayout{}, {}, options);
    const std::vector<uint8_t> first = cpu_read(0xE000, 0x2000);
    const std::vector<uint8_t> second = cpu_read(0xE000, 0x2000);
    const std::vector<uint8_t> truth = prg_bytes(0x6000, 0x2000);
    EXPECT_NE(first, second);
    size_t flipped = 0;
    for (size_t i = 0; i < truth.size(); ++i) {
        flipped += std::bitset<8>(first[i] ^ truth[i]).count();
        EXPECT_LE(std::bitset<8>(first[i] ^ truth[i]).count(), 1u);
    }
    EXPECT_GT(flipped, 0u);
    EXPECT_LT(flipped, truth.size() / 16) << "most reads stay right";
}

TEST_F(DeviceCommands, AFlakyLineSpoilsSomeReadsOfItsBusOnly)
{
    const struct {
        const char *name;
        bool address;
        BusLine line;
    } cases[] = {
        {"CPU D5", false, {false, 5}},
        {"PPU D0", false, {true, 0}},
        {"CPU A14", true, {false, 14}},
        {"PPU A3", true, {true, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceOptions options;
        (c.address ? options.flaky_address : options.flaky_data) = c.line;
        insert(TestImageLayout{}, {}, options);
        const std::vector<uint8_t> prg = cpu_read(0x8000, 0x8000);
        const std::vector<uint8_t> chr = ppu_read(0x0000, 0x2000);
        EXPECT_EQ(c.line.ppu ? prg : chr, c.line.ppu ? prg_bytes(0, 0x8000) : chr_bytes(0, 0x2000))
            << "the other bus reads right";
        const std::vector<uint8_t> &read = c.line.ppu ? chr : prg;
        const std::vector<uint8_t> truth = c.line.ppu ? chr_bytes(0, 0x2000) : prg_bytes(0, 0x8000);
        const uint32_t bit = 1u << c.line.bit;
        size_t wrong = 0;
        for (size_t i = 0; i < truth.size(); ++i) {
            if (read[i] == truth[i])
                continue;
            ++wrong;
            if (c.address) {
                EXPECT_TRUE(i & bit) << "offset " << i;
                EXPECT_EQ(read[i], truth[i & ~bit]) << "offset " << i;
            } else {
                EXPECT_EQ(read[i], truth[i] ^ bit) << "offset " << i;
            }
        }
        // One read in 64 fails; an address fault shows only where the bit is
        // 1 and the two addresses hold different bytes.
        EXPECT_GT(wrong, truth.size() / (c.address ? 256 : 128));
        EXPECT_LT(wrong, truth.size() / 32);
    }
}

TEST_F(DeviceCommands, NametablesFollowTheBoardsMirroring)
{
    TestImageLayout layout;
    layout.mapper = 4;
    layout.prg_size = 0x8000;
    insert(layout);
    ppu_write({{0x2000, 0x11}, {0x2400, 0x22}, {0x2800, 0x33}, {0x2C00, 0x44}});
    // Power-on: vertical, so $2800 is $2000 and $2C00 is $2400.
    EXPECT_EQ(ppu_read(0x2000, 1)[0], 0x33);
    EXPECT_EQ(ppu_read(0x2400, 1)[0], 0x44);
    cpu_write({{0xA000, 1}}); // horizontal: $2400 is $2000
    ppu_write({{0x2000, 0x55}});
    EXPECT_EQ(ppu_read(0x2400, 1)[0], 0x55);
    EXPECT_EQ(ppu_read(0x3000, 1)[0], 0x55) << "$3000 mirrors $2000";
}

TEST_F(DeviceCommands, ChrRamTakesPpuWrites)
{
    insert(battery_image(2));
    ppu_write({{0x0000, 0xAB}, {0x1FFF, 0xCD}});
    EXPECT_EQ(ppu_read(0x0000, 1)[0], 0xAB);
    EXPECT_EQ(ppu_read(0x1FFF, 1)[0], 0xCD);
}

TEST_F(DeviceCommands, TheTraceHasOneLinePerCommand)
{
    std::ostringstream trace;
    DeviceOptions options;
    options.trace = &trace;
    insert(TestImageLayout{}, {}, options);
    cpu_write({{0x8000, 0x80}, {0x6000, 7}});
    ppu_write({{0x2001, 9}});
    cpu_write_flash({{0xD555, 0xAA}});
    send_flash_config(0xD555, 0xAAAA, 0x0555, 0x02AA);
    uint8_t block[16];
    request_payload_key(block, 16);
    EXPECT_EQ(trace.str(), "init mode=0\n"
                           "cpu_write $8000=$80\n"
                           "cpu_write $6000=$07\n"
                           "ppu_write $2001=$09\n"
                           "cpu_flash_write $D555=$AA (no flash chip there)\n"
                           "flash_config $D555 $AAAA $0555 $02AA\n"
                           "key_request\n");
}

TEST(DeviceFiles, ReadsStopAtTheEndOfEachFile)
{
    VirtualDevice device(nullptr);
    uint8_t buffer[64];
    EXPECT_EQ(device.read(DeviceFile::Data, 0xFFF0, buffer, 64), 16u);
    EXPECT_EQ(device.read(DeviceFile::Data, 0x10000, buffer, 64), 0u);
    EXPECT_EQ(device.read(DeviceFile::Status, 0x8000, buffer, 64), 64u);
    EXPECT_TRUE(std::equal(kIdentityBlock.begin(), kIdentityBlock.end(), buffer));
    EXPECT_EQ(buffer[16], 0);
    EXPECT_EQ(device.read(DeviceFile::Command, 0, buffer, 64), 0u);
}

TEST(DeviceFiles, NamesAreFoundInAnyLetterCase)
{
    EXPECT_EQ(device_file_named("cmd.cmd"), DeviceFile::Command);
    EXPECT_EQ(device_file_named("DUMP.ROM"), DeviceFile::Data);
    EXPECT_EQ(device_file_named("O-Driver.dmp"), DeviceFile::Status);
    EXPECT_EQ(device_file_named("DUMP.RO"), std::nullopt);
    EXPECT_EQ(device_file_named("DUMP.ROMX"), std::nullopt);
}

TEST(InProcessDriveRouting, OnlyItsLetterExistsAndOtherPathsAreOrdinaryFiles)
{
    VirtualDevice device(nullptr);
    InProcessDrive drive(device, 'g');
    EXPECT_EQ(drive.logical_drives(), 1u << 6);
    EXPECT_EQ(drive.drive_type("G:"), kDriveRemovable);
    EXPECT_NE(drive.drive_type("E:"), kDriveRemovable);
    uint8_t byte = 0;
    EXPECT_EQ(drive.read_uncached("E:\\DUMP.ROM", 0, &byte, 1), -1);
    EXPECT_EQ(drive.read_uncached("G:\\NOTHERE.BIN", 0, &byte, 1), -1);
    EXPECT_EQ(drive.write_file("G:\\DUMP.ROM", &byte, 1), -1) << "only CMD.CMD takes writes";

    const std::string path = ::testing::TempDir() + "vdev_routing.bin";
    const uint8_t data[3] = {1, 2, 3};
    ASSERT_EQ(drive.write_file(path.c_str(), data, 3), 3);
    uint8_t back[3] = {};
    EXPECT_EQ(drive.read_file(path.c_str(), 0, back, 3), 3);
    EXPECT_TRUE(std::equal(data, data + 3, back));
    std::remove(path.c_str());
}

} // namespace
