// The natives called through a Squirrel machine with arbitrary argument
// lists against a job buffer of arbitrary size and cursors, on a virtual
// flash cartridge.
//
// Input: two bytes of buffer size, then the two cursors (two bytes each,
// signed), then calls until the input runs out. A call is a byte naming
// the native, a byte with the argument count, then each argument: a type
// byte and, for integers and strings, what follows it.
#include "command_set.h"
#include "in_process_drive.h"
#include "natives.h"
#include "quiet_record.h"
#include "script.h"
#include "test_image.h"
#include "transport.h"
#include "virtual_device.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Native {
    const char *name;
    SQFUNCTION function;
};

// Both forms of ram_read_write under names of their own.
const Native kNatives[] = {
    {"cpu_read", native_cpu_read},
    {"ppu_read", native_ppu_read},
    {"ram_write", native_ram_write},
    {"prg_flash", native_prg_flash},
    {"chr_flash", native_chr_flash},
    {"cpu_write", native_cpu_write},
    {"ppu_write", native_ppu_write},
    {"cpu_write_flash", native_cpu_write_flash},
    {"flash_configure", native_flash_configure},
    {"show_log", native_show_log},
};
constexpr size_t kNativeCount = sizeof kNatives / sizeof kNatives[0];

constexpr size_t kMaxBuffer = 0x1100;
constexpr int kMaxArguments = 12;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Reads the input front to back; past its end every value is 0.
class Input {
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t u16() { return uint16_t(byte() | byte() << 8); }
    int64_t i64()
    {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value |= uint64_t(byte()) << (8 * i);
        return int64_t(value);
    }
    std::string text(size_t length)
    {
        std::string out;
        while (out.size() < length && !empty())
            out += char(byte());
        return out;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

/// The reader and its drive, set up once: the access table stays filled for the whole run.
struct Reader {
    Reader()
    {
        TestImageLayout layout;
        layout.battery = true;
        const std::vector<uint8_t> image = make_test_image(layout);
        CartridgeOptions options;
        options.flash = true;
        options.erase_ms = 0;
        std::string error;
        device = std::make_unique<VirtualDevice>(
            Cartridge::from_image(image.data(), image.size(), options, error));
        drive = std::make_unique<InProcessDrive>(*device, 'E');
        set_drive_backend(drive.get());
        require(find_device() == 1 && init_device(0) != 0);
    }
    std::unique_ptr<VirtualDevice> device;
    std::unique_ptr<InProcessDrive> drive;
};

/// Pushes one argument of the kind the type byte names.
void push_argument(HSQUIRRELVM v, Input &in, JobRecord &job)
{
    switch (in.byte() % 10) {
    case 0: sq_pushuserpointer(v, &job); break; // d
    case 1: sq_pushinteger(v, SQInteger(int16_t(in.u16()))); break;
    case 2: sq_pushinteger(v, SQInteger(in.u16())); break;
    case 3: sq_pushinteger(v, SQInteger(in.i64())); break;
    case 4: {
        const std::string text = in.text(in.byte());
        sq_pushstring(v, text.data(), SQInteger(text.size()));
        break;
    }
    case 5: sq_pushuserpointer(v, &in); break; // a userpointer that is not d
    case 6: sq_pushnull(v); break;
    case 7: sq_pushfloat(v, SQFloat(int16_t(in.u16())) / 4); break;
    case 8: sq_pushbool(v, in.byte() & 1); break;
    default: sq_newtable(v); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Reader reader;
    static QuietRecord job;
    Input in(data, size);

    job.buffer.assign(in.u16() % kMaxBuffer, 0);
    job.expected = int(job.buffer.size());
    job.prg_cursor = int16_t(in.u16());
    job.chr_cursor = int16_t(in.u16());
    const int buffer_size = int(job.buffer.size());

    ScriptVm vm = script_open_vm(&job);
    require(vm != nullptr);
    HSQUIRRELVM v = vm.get();
    for (const Native &native : kNatives)
        script_register(v, native.name, native.function);

    while (!in.empty()) {
        const Native &native = kNatives[in.byte() % kNativeCount];
        const int arguments = in.byte() % (kMaxArguments + 1);
        const int prg_before = job.prg_cursor;
        const int chr_before = job.chr_cursor;

        const SQInteger top = sq_gettop(v);
        sq_pushroottable(v);
        sq_pushstring(v, native.name, -1);
        require(SQ_SUCCEEDED(sq_get(v, -2)));
        sq_pushroottable(v);
        for (int i = 0; i < arguments; ++i)
            push_argument(v, in, job);
        sq_call(v, arguments + 1, SQFalse, SQFalse);
        sq_settop(v, top);

        // The buffer keeps its size; a cursor that was inside it stays
        // inside it and never moves back.
        require(int(job.buffer.size()) == buffer_size);
        for (auto [before, after] :
             {std::pair{prg_before, job.prg_cursor}, std::pair{chr_before, job.chr_cursor}}) {
            if (before >= 0 && before <= buffer_size)
                require(after >= before && after <= buffer_size);
            else
                require(after == before);
        }
    }
    return 0;
}
