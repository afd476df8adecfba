// Active Enterprises' board (mapper 228): Action 52 and Cheetahmen II. A
// write at $8000-$FFFF latches its own address and the two low data bits:
//
//   address 1.MH HPPP PPS. CCCC, data .... ..cc
//   M      mirroring: 0 vertical, 1 horizontal
//   HH     which of the four 512 KiB PRG sockets is enabled
//   PPPPP  16 KiB PRG bank in that socket
//   S      0: banks P with bit 0 clear at $8000 and set at $C000 (32 KiB);
//          1: bank P at both
//   CCCCcc 8 KiB CHR bank (512 KiB)
//
// Action 52 has three PRG chips, in sockets 0, 1 and 3; socket 2 is empty
// and reads as open bus. The iNES images emulators run hold the three chips
// in order (1536 KiB), socket 3 reading the third at $100000; MAME's
// software list records the four sockets, with $FF filler for socket 2 at
// $100000 and the third chip at $180000 (2048 KiB). The virtual board takes
// either and leaves socket 2 undriven in both, so a 2048 KiB image's filler
// is never read. Cheetahmen II has one 256 KiB chip, which the socket and
// bank bits wrap around.
//
// The rumoured 4x4-bit RAM at $4020-$5FFF is on neither cartridge, so that
// range is open bus. No bus conflicts are documented for the latch. Nothing
// resets it: it starts with every bit set here (socket 3, bank 31 at $8000
// and $C000, horizontal mirroring, the last CHR bank).
#include "boards.h"

#include <optional>

namespace {

constexpr uint32_t kChipSize = 512 * 1024;
constexpr int kBanksPerChip = 32;

class Action52 final : public Board {
public:
    using Board::Board;

protected:
    void power_on() override
    {
        address_ = 0xFFFF;
        data_ = 0x03;
    }

    void write_register(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000)
            return;
        address_ = address;
        data_ = value & 0x03;
    }

    void update_banks() override
    {
        set_mirroring(address_ & 0x2000 ? Mirroring::Horizontal : Mirroring::Vertical);
        map_chr(0x0000, 0x2000, (address_ & 0x0F) << 2 | data_);
        const std::optional<int> chip = socket_chip((address_ >> 11) & 0x03);
        if (!chip) {
            unmap_prg(0x8000, 0x8000);
            return;
        }
        const int bank = *chip * kBanksPerChip + ((address_ >> 6) & 0x1F);
        const bool same_bank = (address_ & 0x20) != 0;
        map_prg(0x8000, 0x4000, same_bank ? bank : bank & ~1);
        map_prg(0xC000, 0x4000, same_bank ? bank : bank | 1);
    }

private:
    /// Which 512 KiB chip of the image sits in the socket; none for Action
    /// 52's empty socket 2. Smaller PRGs take the socket bits as address
    /// lines and wrap.
    std::optional<int> socket_chip(int socket) const
    {
        if (setup().prg_size <= 2 * kChipSize)
            return socket;
        if (socket == 2)
            return std::nullopt;
        return socket == 3 && setup().prg_size == 3 * kChipSize ? 2 : socket;
    }

    uint16_t address_ = 0;
    uint8_t data_ = 0;
};

} // namespace

std::unique_ptr<Board> make_action52(const BoardSetup &setup)
{
    return std::make_unique<Action52>(setup);
}
