// Every function a mapper script finds in a job's machine, the natives of
// the job's operation and the prelude's functions, called with arbitrary
// argument lists against a job buffer of arbitrary size and cursors, on a
// virtual flash cartridge with battery RAM.
//
// Input: a byte choosing the operation; two bytes each of buffer size,
// expected size, RAM size, and the two cursors (signed); then calls until
// the input runs out. A call is a byte naming the function (in the order of
// the names, or the user pressing Cancel), a byte with the argument count,
// then each argument: a type byte and, for numbers, strings and arrays,
// what follows it.
#include "command_set.h"
#include "in_process_drive.h"
#include "prelude_source.h"
#include "quiet_record.h"
#include "script.h"
#include "test_image.h"
#include "transport.h"
#include "virtual_device.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kOperations = 4;
constexpr size_t kMaxBuffer = 0x1100;
constexpr int kMaxArguments = 12;
/// Loop ends and script calls an input may run before the user presses
/// Cancel: a prelude function given a huge count would otherwise run for
/// ever, as it would in a job.
constexpr int kScriptSteps = 5000;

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

/// The names of the root table's functions.
std::set<std::string> root_functions(HSQUIRRELVM v)
{
    std::set<std::string> names;
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushnull(v);
    while (SQ_SUCCEEDED(sq_next(v, -2))) {
        const SQObjectType type = sq_gettype(v, -1);
        const SQChar *name = nullptr;
        if ((type == OT_CLOSURE || type == OT_NATIVECLOSURE) && SQ_SUCCEEDED(sq_getstring(v, -2, &name)))
            names.insert(name);
        sq_pop(v, 2);
    }
    sq_settop(v, top);
    return names;
}

/// A job's machine for the operation: its natives and the prelude, as a job
/// has them before its script runs.
ScriptVm open_job_vm(JobRecord &job, int operation)
{
    ScriptVm vm = script_open_vm(&job);
    require(vm != nullptr);
    HSQUIRRELVM v = vm.get();
    script_register_natives(v, operation);
    const SQInteger top = sq_gettop(v);
    require(SQ_SUCCEEDED(
        sq_compilebuffer(v, kPreludeSource, SQInteger(std::strlen(kPreludeSource)), "prelude", SQTrue)));
    sq_pushroottable(v);
    require(SQ_SUCCEEDED(sq_call(v, 1, SQFalse, SQTrue)));
    sq_settop(v, top);
    return vm;
}

/// For each operation, what its job's machine holds beyond a bare machine:
/// every native it registers and every prelude function, sorted by name.
const std::array<std::vector<std::string>, kOperations> &functions_by_operation(JobRecord &job)
{
    static const std::array<std::vector<std::string>, kOperations> functions = [&job] {
        std::array<std::vector<std::string>, kOperations> lists;
        const std::set<std::string> bare = root_functions(script_open_vm(&job).get());
        for (int operation = 0; operation < kOperations; ++operation) {
            for (const std::string &name : root_functions(open_job_vm(job, operation).get()))
                if (bare.count(name) == 0)
                    lists[size_t(operation)].push_back(name);
            require(!lists[size_t(operation)].empty());
        }
        return lists;
    }();
    return functions;
}

int script_steps = 0;

/// The machine asks at every loop's end and script call; once the input
/// has run its steps, the user presses Cancel.
SQBool user_cancels(HSQUIRRELVM v)
{
    auto *job = static_cast<JobRecord *>(sq_getsharedforeignptr(v));
    if (++script_steps > kScriptSteps)
        job->cancel_flag = 1;
    return job->cancel_flag ? SQTrue : SQFalse;
}

/// An array of up to 255 elements: bytes mostly, some other integers and floats.
void push_array(HSQUIRRELVM v, Input &in)
{
    const int count = in.byte();
    sq_newarray(v, 0);
    for (int i = 0; i < count; ++i) {
        const uint16_t element = in.u16();
        switch (element >> 14) {
        case 2: sq_pushinteger(v, SQInteger(int16_t(element << 2))); break;
        case 3: sq_pushfloat(v, SQFloat(element & 0xFF) / 2); break;
        default: sq_pushinteger(v, element & 0xFF); break;
        }
        sq_arrayappend(v, -2);
    }
}

/// Pushes one argument of the kind the type byte names.
void push_argument(HSQUIRRELVM v, Input &in, JobRecord &job)
{
    switch (in.byte() % 11) {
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
    case 9: push_array(v, in); break;
    default: sq_newtable(v); break;
    }
}

/// The job's state that a call may change, and what it may change it to.
struct JobState {
    explicit JobState(const JobRecord &job)
        : buffer_size(job.buffer.size()), expected(job.expected), prg_cursor(job.prg_cursor),
          chr_cursor(job.chr_cursor)
    {
    }
    size_t buffer_size;
    int expected;
    int prg_cursor;
    int chr_cursor;

    /// A cursor moves only forward, from inside the buffer to inside it.
    static void check_cursor(int before, int after, size_t size_before, size_t size_after)
    {
        if (after != before)
            require(before >= 0 && size_t(before) <= size_before && after > before &&
                    size_t(after) <= size_after);
    }

    void check_call(const JobRecord &job) const
    {
        // Only save_file_size changes the sizes, before any save byte moved;
        // Read RAM's buffer takes the size of its save.
        if (job.expected != expected)
            require(job.expected >= 1 && job.expected <= job.ram_size && prg_cursor == 0);
        if (job.buffer.size() != buffer_size)
            require(job.operation == ReadRam && job.buffer.size() == size_t(job.expected));
        check_cursor(prg_cursor, job.prg_cursor, buffer_size, job.buffer.size());
        check_cursor(chr_cursor, job.chr_cursor, buffer_size, job.buffer.size());
        require(job.found_mirroring == -1 || job.found_mirroring == 0 || job.found_mirroring == 1 ||
                job.found_mirroring == 4);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Reader reader;
    static QuietRecord job;
    const auto &functions = functions_by_operation(job);
    Input in(data, size);

    job.operation = in.byte() % kOperations;
    job.buffer.assign(in.u16() % kMaxBuffer, 0);
    job.expected = in.u16() % kMaxBuffer;
    job.ram_size = in.u16() % kMaxBuffer;
    job.prg_cursor = int16_t(in.u16());
    job.chr_cursor = int16_t(in.u16());
    job.found_mirroring = -1;
    job.flash_ids[0] = job.flash_ids[1] = FlashChipId{};
    job.failure = JobFailure::None;
    job.report_shown.reset();
    job.cancel_flag = 0;
    const std::vector<std::string> &names = functions[size_t(job.operation)];

    ScriptVm vm = open_job_vm(job, job.operation);
    HSQUIRRELVM v = vm.get();
    script_steps = 0;
    sq_setinterrupthook(v, user_cancels);

    while (!in.empty()) {
        const size_t choice = in.byte() % (names.size() + 1);
        if (choice == names.size()) {
            job.cancel_flag = 1;
            continue;
        }
        const std::string &name = names[choice];
        const int arguments = in.byte() % (kMaxArguments + 1);
        const JobState before(job);

        const SQInteger top = sq_gettop(v);
        sq_pushroottable(v);
        sq_pushstring(v, name.data(), SQInteger(name.size()));
        require(SQ_SUCCEEDED(sq_get(v, -2)));
        sq_pushroottable(v);
        for (int i = 0; i < arguments; ++i)
            push_argument(v, in, job);
        sq_call(v, arguments + 1, SQFalse, SQFalse);
        sq_settop(v, top);

        before.check_call(job);
    }
    return 0;
}
