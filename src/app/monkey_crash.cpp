#include "app/monkey_crash.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace fc {

namespace {

// What the crash handler writes; filled before the run, read in the handler only.
char crash_text[2048];
const Monkey* crashed_monkey = nullptr;
struct sigaction earlier[NSIG];

void write_text(const char* s) {
    for (std::size_t left = std::strlen(s); left > 0;) {
        const ssize_t n = ::write(2, s, left);
        if (n <= 0) return;
        s += n;
        left -= static_cast<std::size_t>(n);
    }
}

// NOTE: only async-signal-safe calls here. The handler says which event crashed, then hands
// the signal to whoever had it before (the sanitizers print their report there).
void on_crash(int sig, siginfo_t* info, void* context) {
    char number[24];
    long event = crashed_monkey ? crashed_monkey->current_event() : 0;
    int at = sizeof number - 1;
    number[at] = '\0';
    do {
        number[--at] = static_cast<char>('0' + event % 10);
        event /= 10;
    } while (event > 0 && at > 0);
    write_text("\nmonkey: CRASH (signal ");
    write_text(sig == SIGSEGV ? "SIGSEGV" : sig == SIGABRT ? "SIGABRT" : sig == SIGFPE ? "SIGFPE" : sig == SIGBUS ? "SIGBUS" : "SIGILL");
    write_text(") in event ");
    write_text(number + at);
    write_text(crash_text);
    const struct sigaction& before = earlier[sig];
    if ((before.sa_flags & SA_SIGINFO) && before.sa_sigaction) {
        before.sa_sigaction(sig, info, context);
    } else if (before.sa_handler != SIG_IGN && before.sa_handler != SIG_DFL) {
        before.sa_handler(sig);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void report_crashes(const Monkey& monkey, const std::string& text) {
    crashed_monkey = &monkey;
    std::snprintf(crash_text, sizeof crash_text, "%s", text.c_str());
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        struct sigaction action {};
        action.sa_sigaction = on_crash;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &earlier[sig]);
    }
}

void stop_reporting_crashes() { crashed_monkey = nullptr; }

}  // namespace fc
