// Arbitrary bytes as a mapper script file, loaded the way a job loads its
// script: from a file, by the standard library's loader, in a machine opened
// for a job, so that compile errors go through the job's log handler.
//
// The script is compiled, not run: a script may loop for ever, and ending
// it is the user's Cancel, not something a machine can be asked to do.
#include "quiet_record.h"
#include "script.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqstdio.h>
#include <string>
#include <unistd.h>

namespace {

/// The input as a script file in a folder of its own, in memory where the
/// machine has such a folder. Both go with the object: libFuzzer ends its
/// process without running static destructors.
class ScriptFile {
public:
    ScriptFile(const uint8_t *data, size_t size)
        : folder_((access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/k3fuzz-XXXXXX"))
    {
        if (!mkdtemp(folder_.data()))
            std::abort();
        path_ = folder_ + "/mapper.nut";
        FILE *file = std::fopen(path_.c_str(), "wb");
        if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            std::abort();
    }
    ~ScriptFile()
    {
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    ScriptFile(const ScriptFile &) = delete;
    ScriptFile &operator=(const ScriptFile &) = delete;

    const char *path() const { return path_.c_str(); }

private:
    std::string folder_;
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QuietRecord job;
    const ScriptFile script(data, size);
    ScriptVm vm = script_open_vm(&job);
    if (!vm)
        std::abort();
    if (SQ_SUCCEEDED(sqstd_loadfile(vm.get(), script.path(), SQTrue)))
        sq_pop(vm.get(), 1);
    return 0;
}
