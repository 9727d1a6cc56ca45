// The libFuzzer entry of one target, chosen by QV_FUZZ_TARGET when the executable is built.
#include "fuzz/FuzzTargets.h"

#include <QGuiApplication>

#include <cstring>

namespace {
FuzzEntry g_entry = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
    // The picture targets draw text, which needs a GUI application; offscreen it needs no display.
    // Qt gets its own arguments so that it takes none of libFuzzer's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication application(qtArgc, qtArgv);
    for (const FuzzTarget &target : fuzzTargets())
        if (std::strcmp(target.name, QV_FUZZ_TARGET) == 0)
            g_entry = target.entry;
    fuzzCheck(g_entry != nullptr, "the target " QV_FUZZ_TARGET " exists");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    return g_entry(data, size);
}
