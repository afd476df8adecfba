// Flash cartridges driven the way a Flash job drives them: key request,
// chip erase by command writes, busy polling, configuration and enciphered
// block programming, each through the client's transport.
#include "cartridge_on_drive.h"
#include "payload_cipher.h"

#include <sstream>

namespace {

constexpr uint64_t kEraseMs = 5000;

std::vector<uint8_t> pattern(uint32_t len, uint8_t seed)
{
    std::vector<uint8_t> bytes(len);
    for (uint32_t i = 0; i < len; ++i)
        bytes[i] = uint8_t(seed ^ (i * 13) ^ (i >> 8));
    return bytes;
}

class FlashProgramming : public CartridgeOnDrive {
protected:
    void insert_flash(int mapper, uint32_t prg_kib, uint32_t chr_kib, DeviceOptions options = {})
    {
        TestImageLayout layout;
        layout.mapper = mapper;
        layout.prg_size = prg_kib * 1024;
        layout.chr_size = chr_kib * 1024;
        CartridgeOptions cart;
        cart.flash = true;
        cart.erase_ms = kEraseMs;
        cart.clock = [this] { return now_ms_; };
        insert(layout, cart, options);

        uint8_t block[16] = {};
        ASSERT_EQ(request_payload_key(block, 16), 1);
        payload_cipher_set_key(block);
    }

    void erase_prg() // chip erase with unlock cycles at chip $5555/$2AAA
    {
        cpu_write_flash(
            {{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x80}, {0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x10}});
    }

    void erase_chr()
    {
        ppu_write(
            {{0x0555, 0xAA}, {0x02AA, 0x55}, {0x0555, 0x80}, {0x0555, 0xAA}, {0x02AA, 0x55}, {0x0555, 0x10}});
    }

    /// Programs through dev_prg_flash, which enciphers its buffer in place.
    void program_prg(uint16_t address, std::vector<uint8_t> data)
    {
        access_table.dev_prg_flash(address, data.data(), uint32_t(data.size()));
    }

    void program_chr(uint16_t address, std::vector<uint8_t> data)
    {
        access_table.dev_chr_flash(address, data.data(), uint32_t(data.size()));
    }

    uint64_t now_ms_ = 1000;
};

TEST_F(FlashProgramming, EraseIsBusyForItsTimeThenProgrammedBytesReadBack)
{
    insert_flash(0, 32, 8);
    erase_prg();
    EXPECT_NE(cpu_read(0xE000, 1)[0], 0xFF);
    now_ms_ += kEraseMs - 1;
    EXPECT_NE(cpu_read(0xE000, 1)[0], 0xFF);
    now_ms_ += 1;
    EXPECT_EQ(cpu_read(0x8000, 0x8000), std::vector<uint8_t>(0x8000, 0xFF));

    send_flash_config(0xD555, 0xAAAA, 0x0555, 0x02AA);
    const std::vector<uint8_t> prg = pattern(0x8000, 0x5A);
    program_prg(0x8000, prg);
    EXPECT_EQ(cpu_read(0x8000, 0x8000), prg);

    erase_chr();
    EXPECT_NE(ppu_read(0x0000, 1)[0], 0xFF);
    now_ms_ += kEraseMs;
    EXPECT_EQ(ppu_read(0x0000, 0x2000), std::vector<uint8_t>(0x2000, 0xFF));
    const std::vector<uint8_t> chr = pattern(0x2000, 0xC3);
    program_chr(0x0000, chr);
    EXPECT_EQ(ppu_read(0x0000, 0x2000), chr);
    EXPECT_EQ(cpu_read(0x8000, 0x8000), prg) << "the CHR erase left PRG alone";
}

TEST_F(FlashProgramming, UnlockAddressesReachTheChipThroughTheBoardsBanking)
{
    insert_flash(1, 128, 0);
    erase_prg();
    now_ms_ += kEraseMs;
    // $D555 lies in the fixed last bank, $AAAA in the switched one; the chip
    // decodes only the low address bits of a command, so both unlock.
    send_flash_config(0xD555, 0xAAAA, 0, 0);
    const std::vector<uint8_t> prg = pattern(0x20000, 0x33);
    for (int bank = 0; bank < 8; ++bank) {
        const int32_t reg = 0xE000;
        cpu_write({{reg, bank}, {reg, bank >> 1}, {reg, bank >> 2}, {reg, bank >> 3}, {reg, bank >> 4}});
        program_prg(0x8000,
                    std::vector<uint8_t>(prg.begin() + bank * 0x4000, prg.begin() + (bank + 1) * 0x4000));
    }
    for (int bank = 0; bank < 8; ++bank) {
        const int32_t reg = 0xE000;
        cpu_write({{reg, bank}, {reg, bank >> 1}, {reg, bank >> 2}, {reg, bank >> 3}, {reg, bank >> 4}});
        EXPECT_EQ(cpu_read(0x8000, 0x4000),
                  std::vector<uint8_t>(prg.begin() + bank * 0x4000, prg.begin() + (bank + 1) * 0x4000))
            << "bank " << bank;
    }
}

TEST_F(FlashProgramming, ALastChunkShorterThanOneCipherBlockTravelsInTheClear)
{
    insert_flash(0, 32, 8);
    erase_prg();
    now_ms_ += kEraseMs;
    send_flash_config(0xD555, 0xAAAA, 0x0555, 0x02AA);
    for (uint32_t tail : {1u, 5u, 7u, 8u}) {
        const std::vector<uint8_t> data = pattern(480 + tail, uint8_t(tail));
        const uint16_t at = uint16_t(0x8000 + 0x400 * tail);
        program_prg(at, data);
        EXPECT_EQ(cpu_read(at, 480 + tail), data) << "tail of " << tail;
    }
}

TEST_F(FlashProgramming, ProgrammingOnlyClearsBitsAndNeedsTheConfiguration)
{
    std::ostringstream trace;
    DeviceOptions options;
    options.trace = &trace;
    insert_flash(0, 32, 8, options);
    const std::vector<uint8_t> before = cpu_read(0x8000, 16);

    program_prg(0x8000, std::vector<uint8_t>(16, 0x00));
    EXPECT_EQ(cpu_read(0x8000, 16), before) << "no unlock addresses configured yet";
    EXPECT_NE(trace.str().find("prg_flash $8000+16 programmed=0\n"), std::string::npos) << trace.str();

    send_flash_config(0xD555, 0xAAAA, 0x0555, 0x02AA);
    program_prg(0x8000, std::vector<uint8_t>(16, 0x0F));
    std::vector<uint8_t> expected = before;
    for (uint8_t &b : expected)
        b &= 0x0F;
    EXPECT_EQ(cpu_read(0x8000, 16), expected);
}

TEST_F(FlashProgramming, MaskRomIgnoresEraseAndProgramming)
{
    insert(TestImageLayout{});
    erase_prg();
    send_flash_config(0xD555, 0xAAAA, 0x0555, 0x02AA);
    program_prg(0x8000, std::vector<uint8_t>(0x400, 0));
    expect_prg_window(0x8000, 0x8000, 0);
}

TEST_F(FlashProgramming, PrgAndChrChipsAnswerTheSoftwareIdSequenceThroughTheBus)
{
    insert_flash(1, 256, 128);
    // MMC1 in PRG mode 3: $C000-$FFFF holds the last bank, so CPU $D555 is
    // chip $3D555 and $AAAA (bank 0 at $8000) is chip $2AAA.
    cpu_write_flash({{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x90}});
    ppu_write({{0x0555, 0xAA}, {0x02AA, 0x55}, {0x0555, 0x90}});
    EXPECT_EQ(cpu_read(0x8000, 2), (std::vector<uint8_t>{0x01, 0xB0})) << "Am29F002BT";
    EXPECT_EQ(cpu_read(0xC000, 2), (std::vector<uint8_t>{0x01, 0xB0})) << "any bank";
    EXPECT_EQ(ppu_read(0x0000, 2), (std::vector<uint8_t>{0x01, 0x20})) << "Am29F010B";

    cpu_write_flash({{0x8000, 0xF0}});
    ppu_write({{0x0555, 0xAA}, {0x02AA, 0x55}, {0x0555, 0xF0}});
    expect_prg_window(0x8000, 0x4000, 0);
    expect_chr_window(0x0000, 0x1000, 0);
}

TEST_F(FlashProgramming, AChipLeftInIdModeNeitherErasesNorReadsItsData)
{
    insert_flash(0, 32, 8);
    cpu_write_flash({{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x90}});
    erase_prg();
    now_ms_ += kEraseMs;
    EXPECT_EQ(cpu_read(0xE000, 1)[0], 0x01) << "the erase wait never sees 0xFF";
    cpu_write_flash({{0x8000, 0xF0}});
    expect_prg_window(0x8000, 0x8000, 0);
}

TEST_F(FlashProgramming, MaskRomNeverAnswersTheIdSequence)
{
    TestImageLayout layout;
    layout.mapper = 1;
    layout.prg_size = 128 * 1024;
    layout.chr_size = 32 * 1024;
    insert(layout);
    cpu_write_flash({{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x90}});
    ppu_write({{0x0555, 0xAA}, {0x02AA, 0x55}, {0x0555, 0x90}});
    expect_prg_window(0x8000, 0x4000, 0);
    expect_chr_window(0x0000, 0x1000, 0);
}

} // namespace
