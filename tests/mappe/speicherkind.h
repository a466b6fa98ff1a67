#pragma once

#include "adresspruefung.h"
#include "testkind.h"

#include <QByteArray>
#include <csignal>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Whether the memory a reader takes can be measured here, and its running out tried: the address sanitizer
// keeps freed memory in quarantine before it uses it again, and ends the program where memory runs out.
#ifdef MORV_ADRESSPRUEFUNG
constexpr bool SpeicherMessbar = false;
#else
constexpr bool SpeicherMessbar = true;
#endif

// The memory the calling process holds for its data now (private writable mappings), in bytes.
inline rlim_t belegteDaten() {
    unsigned long kib = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, f)) {
            if (std::sscanf(zeile, "VmData: %lu kB", &kib) == 1)
                break;
        }
        std::fclose(f);
    }
    return rlim_t(kib) << 10;
}

// Runs `arbeit` in a child process allowed `grenze` bytes of memory beyond what it holds at the fork: the
// room already free in its heap and new data mappings together. The limit is on data, not on address space,
// which the heaps of threads and a sanitizer's shadow reserve far ahead of use. A reader that blows up fails
// the test there instead of taking the machine, and one that hangs ends with the test program. Answers what
// the child answered, or how it ended ("signal 6" for an abort, "exit 4" for an exception such as an
// allocation past the limit: the child must not run on into the test framework, whose other threads it
// does not have).
inline QByteArray imKind(const std::function<QByteArray()>& arbeit, rlim_t grenze = rlim_t(1) << 30) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return "no pipe";
    const pid_t eltern = getpid();
    const pid_t kind = fork();
    if (kind < 0)
        return "no fork";
    if (kind == 0) {
        close(rohr[0]);
        MitDemTestBeenden(eltern, SIGKILL);
        // A crash ends the child as it is, not in the test framework's handler, which is the parent's.
        for (const int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(s, SIG_DFL);
        const rlim_t frei = rlim_t(mallinfo2().fordblks);
        const rlim_t gesamt = belegteDaten() + (grenze > frei ? grenze - frei : 0);
        const rlimit r{gesamt, gesamt};
        setrlimit(RLIMIT_DATA, &r);
        QByteArray antwort;
        try {
            antwort = arbeit();
        } catch (...) {
            _exit(4);
        }
        for (qsizetype geschrieben = 0; geschrieben < antwort.size();) {
            const ssize_t n =
                write(rohr[1], antwort.constData() + geschrieben, size_t(antwort.size() - geschrieben));
            if (n <= 0)
                _exit(3);
            geschrieben += n;
        }
        _exit(0);
    }
    close(rohr[1]);
    QByteArray antwort;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, n);
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (WIFSIGNALED(status))
        return "signal " + QByteArray::number(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "exit " + QByteArray::number(WEXITSTATUS(status));
    return antwort;
}
