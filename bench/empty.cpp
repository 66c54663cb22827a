// `empty N` is a chain of N programs that do nothing but start the next one and wait.
#include <cstdio>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    const int length = argc > 1 ? std::atoi(argv[1]) : 1;
    if (length <= 1) {
        return 0;
    }
    char rest[16];
    std::snprintf(rest, sizeof rest, "%d", length - 1);
    char* const arguments[] = {argv[0], rest, nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, arguments, environ) == 0) {
        waitpid(child, &status, 0);
    }
    return status == 0 ? 0 : 1;
}
