#include "script.h"

#include "command_set.h"
#include "entry_steps.h"
#include "job_record.h"
#include "natives.h"
#include "prelude_source.h"
#include "script_errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sqstdaux.h>
#include <sqstdio.h>
#include <thread>
#include <vector>

namespace {

constexpr SQInteger kInitialStackSize = 1024;
constexpr int kMsPerDay = 86400000;
constexpr int kErasePollMs = 1000;
constexpr int kEraseNoteEveryS = 15;

struct NativeEntry {
    const char *name;
    SQFUNCTION native;
};

/// The natives a job of this operation may call, in registration order.
std::vector<NativeEntry> natives_for(int operation)
{
    std::vector<NativeEntry> natives{
        {"cpu_write", native_cpu_write}, {"cpu_peek", native_cpu_peek}, {"ppu_peek", native_ppu_peek}};
    switch (operation) {
    case Dump:
        natives.push_back({"cpu_read", native_cpu_read});
        natives.push_back({"ppu_read", native_ppu_read});
        // Nametable writes, to find the mirroring wired on the board.
        natives.push_back({"ppu_write", native_ppu_write});
        natives.push_back({"mirroring_found", native_mirroring_found});
        natives.push_back({"board_found", native_board_found});
        natives.push_back({"bank_is_new", native_bank_is_new});
        break;
    case Flash:
        natives.push_back({"ppu_write", native_ppu_write});
        natives.push_back({"flash_configure", native_flash_configure});
        natives.push_back({"cpu_write_flash", native_cpu_write_flash});
        natives.push_back({"prg_flash", native_prg_flash});
        natives.push_back({"chr_flash", native_chr_flash});
        natives.push_back({"flash_id_found", native_flash_id_found});
        break;
    case ReadRam:
        natives.push_back({"ram_read_write", native_cpu_read});
        natives.push_back({"save_file_write", native_save_file_write});
        natives.push_back({"save_file_size", native_save_file_size});
        break;
    case WriteRam:
        natives.push_back({"ram_read_write", native_ram_write});
        natives.push_back({"save_file_read", native_save_file_read});
        natives.push_back({"save_file_size", native_save_file_size});
        break;
    default: break;
    }
    natives.push_back({"show_log", native_show_log});
    return natives;
}

void log_translated(JobRecord *job, const char *text)
{
    job->report_log(QCoreApplication::translate("QObject", text));
}

/// Polls the erased flash once a second until it reads 0xFF, logging the
/// time waited now and then. False when the job was cancelled first, and,
/// saying why, when the reader stopped answering, or when the erase outlasted the
/// job's limit, which a chip that is no flash (or a flash the script does
/// not know) always does.
bool wait_for_erase(JobRecord &job, EraseWait wait)
{
    const auto start = std::chrono::steady_clock::now();
    int next_note_s = kEraseNoteEveryS;
    for (;;) {
        busy_wait_ms(kErasePollMs);
        uint8_t value = 0;
        const uint32_t read = wait == EraseWait::Prg ? access_table.dev_cpu_read(0xE000, &value, 1)
                                                     : access_table.dev_ppu_read(0x0000, &value, 1);
        if (read != 1) {
            log_translated(&job,
                           QT_TRANSLATE_NOOP("QObject", "The reader stopped answering during the erase: "
                                                        "the cartridge may be left erased."));
            return false;
        }
        if (value == 0xFF)
            return true;
        // The job says what a cancel left; the wait only ends.
        if (job.cancel_flag)
            return false;
        const auto waited = std::chrono::steady_clock::now() - start;
        const int waited_s =
            int((std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() + 500) / 1000);
        if (waited >= std::chrono::milliseconds(job.erase_wait_limit_ms)) {
            job.report_log(QCoreApplication::translate("QObject", "The erase has not ended after %1 s: the "
                                                                  "cartridge may not be a flash cartridge.")
                               .arg(waited_s));
            return false;
        }
        if (waited_s >= next_note_s) {
            job.report_log(
                QCoreApplication::translate("QObject", "Still erasing, %1 s so far.").arg(waited_s));
            next_note_s += kEraseNoteEveryS;
        }
    }
}

/// Stops a running script once its job is cancelled: the machine asks at
/// every loop's end and every call of a script function.
SQBool cancel_requested(HSQUIRRELVM v)
{
    const auto *job = static_cast<const JobRecord *>(sq_getsharedforeignptr(v));
    return job && job->cancel_flag ? SQTrue : SQFalse;
}

/// Defines the built-in helper functions in the root table.
bool run_prelude(HSQUIRRELVM v)
{
    const SQInteger top = sq_gettop(v);
    bool done = SQ_SUCCEEDED(
        sq_compilebuffer(v, kPreludeSource, SQInteger(std::strlen(kPreludeSource)), _SC("prelude"), SQTrue));
    if (done) {
        sq_pushroottable(v);
        done = SQ_SUCCEEDED(sq_call(v, 1, SQFalse, SQTrue));
    }
    sq_settop(v, top);
    return done;
}

/// A script's text as the compiler reads it, UTF-8: editors on Windows
/// may open the text with a byte order mark, or save it as UTF-16 (what
/// Notepad calls Unicode).
QByteArray script_text(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QString text;
    for (int i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = uchar(bytes[i]);
        const auto second = uchar(bytes[i + 1]);
        text += QChar(little ? ushort(first | second << 8) : ushort(first << 8 | second));
    }
    return text.toUtf8();
}

/// Reads compiled byte code out of a buffer for sq_readclosure.
struct ByteCodeReader {
    const QByteArray &code;
    int at = 0;
};

SQInteger read_byte_code(SQUserPointer reader, SQUserPointer dst, SQInteger size)
{
    auto *from = static_cast<ByteCodeReader *>(reader);
    const int count = int(qMin<SQInteger>(size, from->code.size() - from->at));
    if (count <= 0)
        return -1;
    std::memcpy(dst, from->code.constData() + from->at, size_t(count));
    from->at += count;
    return count;
}

/// Compiles the script file, or loads it when it is compiled byte code, and
/// runs its top level, which defines its functions. The file is read
/// through Qt, which names any file on every system; the compiler gets the
/// path as the user writes it, for its messages. False when it cannot be
/// read, compiled or run.
bool run_script_file(HSQUIRRELVM v, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const SQInteger top = sq_gettop(v);
    bool done = false;
    // Byte code opens with SQ_BYTECODE_STREAM_TAG, 0xFAFA.
    if (bytes.startsWith("\xFA\xFA")) {
        ByteCodeReader reader{bytes};
        done = SQ_SUCCEEDED(sq_readclosure(v, read_byte_code, &reader));
    } else {
        const QByteArray text = script_text(bytes);
        const QByteArray name = QDir::toNativeSeparators(path).toUtf8();
        done = SQ_SUCCEEDED(sq_compilebuffer(v, text.constData(), text.size(), name.constData(), SQTrue));
    }
    if (done) {
        sq_pushroottable(v);
        done = SQ_SUCCEEDED(sq_call(v, 1, SQFalse, SQTrue));
    }
    sq_settop(v, top);
    return done;
}

} // namespace

void ScriptVmCloser::operator()(SQVM *v) const
{
    sq_pop(v, 1);
    sq_close(v);
}

bool script_run_job(JobRecord *job)
{
    ScriptVm vm = script_open_vm(job);
    if (!vm)
        return false;
    script_register_natives(vm.get(), job->operation);
    return script_dump_core(vm.get(), job);
}

void script_register_natives(HSQUIRRELVM v, int operation)
{
    for (const NativeEntry &entry : natives_for(operation))
        script_register(v, entry.name, entry.native);
}

ScriptVm script_open_vm(JobRecord *job)
{
    ScriptVm vm(sq_open(kInitialStackSize));
    if (!vm)
        return vm;
    // Shared by every thread the script creates with newthread, so that
    // natives and print find the job inside a coroutine too.
    sq_setsharedforeignptr(vm.get(), job);
    sq_setinterrupthook(vm.get(), cancel_requested);
    sq_setprintfunc(vm.get(), script_log_handler, script_log_handler);
    sq_pushroottable(vm.get());
    script_set_error_handlers(vm.get());
    sqstd_register_iolib(vm.get());
    return vm;
}

void script_register(HSQUIRRELVM v, const char *name, SQFUNCTION native)
{
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    sq_newclosure(v, native, 0);
    sq_newslot(v, -3, SQFalse);
    sq_pop(v, 1);
}

JobRecord *script_job_handle(HSQUIRRELVM v)
{
    SQUserPointer d = nullptr;
    // The shared foreign pointer is the job; d must be that same job.
    if (sq_gettype(v, 2) != OT_USERPOINTER || SQ_FAILED(sq_getuserpointer(v, 2, &d)) || !d ||
        d != sq_getsharedforeignptr(v)) {
        sq_throwerror(v, _SC("1st argument must be d (userpointer)"));
        return nullptr;
    }
    return static_cast<JobRecord *>(d);
}

void script_log_handler(HSQUIRRELVM v, const SQChar *format, ...)
{
    char text[1024] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text - 1, format, args);
    va_end(args);
    auto *job = static_cast<JobRecord *>(sq_getsharedforeignptr(v));
    // A cancelled job's script is stopped by an error; its report, and
    // anything it prints on the way out, is not news to the user.
    if (!job || job->cancel_flag)
        return;
    if (job->report_shown)
        job->report_detail(QString::fromUtf8(text), *job->report_shown);
    else
        job->report_log(QString::fromUtf8(text));
}

bool script_load(HSQUIRRELVM v, JobRecord *job)
{
    if (!run_prelude(v) || !run_script_file(v, job->script_path)) {
        log_translated(job, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        log_translated(job, QT_TRANSLATE_NOOP("QObject", "Correct the mapper script, or choose the mapper of "
                                                         "the cartridge's board."));
        return false;
    }
    return true;
}

bool script_dump_core(HSQUIRRELVM v, JobRecord *job)
{
    if (!script_load(v, job))
        return false;
    const std::vector<EntryStep> steps = entry_steps(*job);
    for (const EntryStep &step : steps) {
        job->report_phase(step.phase);
        log_translated(job, step.opening);
        if (!script_has_function(v, step.function)) {
            job->report_log(
                QCoreApplication::translate("QObject", "The mapper script has no %1, which this job needs.")
                    .arg(QLatin1String(step.function)));
            return false;
        }
        // An entry that raised did not move its area whole, and an erase it
        // never started has nothing to wait for: the job ends there.
        if (SQ_FAILED(script_call(v, step.function, job, {step.first, step.second})))
            return false;
        if (step.wait != EraseWait::None && !wait_for_erase(*job, step.wait))
            return false;
        log_translated(job, step.closing);
    }
    return !steps.empty();
}

bool script_has_function(HSQUIRRELVM v, const char *name)
{
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(v, -2));
    sq_settop(v, top);
    return found;
}

SQRESULT script_call(HSQUIRRELVM v, const char *name, JobRecord *job, std::initializer_list<int32_t> integers)
{
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    if (SQ_FAILED(sq_get(v, -2))) {
        sq_settop(v, top);
        return SQ_ERROR;
    }
    sq_pushroottable(v);
    sq_pushuserpointer(v, job);
    for (int32_t value : integers)
        sq_pushinteger(v, SQInteger(value));
    const SQRESULT result = sq_call(v, SQInteger(integers.size()) + 2, SQFalse, SQTrue);
    sq_settop(v, top);
    return result;
}

void busy_wait_ms(int ms)
{
    const int start = QTime::currentTime().msecsSinceStartOfDay();
    for (;;) {
        int elapsed = QTime::currentTime().msecsSinceStartOfDay() - start;
        if (elapsed < 0)
            elapsed += kMsPerDay;
        if (elapsed >= ms)
            return;
        // Short naps keep the core free during erases that last many seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms - elapsed, 2)));
    }
}
