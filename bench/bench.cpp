// What a step from one program to the next costs, in time and in memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// Both lengths must be even, since a calculation takes two programs and length / 2 results are
// expected. The short script must also fit in a pipe that nobody reads yet: 200 programs need 1199
// bytes.
static constexpr int shortChain = 200;
static constexpr int longChain = 2000;
// Odd, so that median has a true middle value.
static constexpr int rounds = 7;

static void require(bool condition, const char* failure) {
    if (!condition) {
        std::fprintf(stderr, "bench: %s\n", failure);
        std::exit(1);
    }
}

static pid_t start(const char* executable, const char* argument, int in, int out) {
    const pid_t child = fork();
    require(child >= 0, "could not fork");
    if (child == 0) {
        // The copies made by dup2 don't carry the close-on-exec flag, so the new program keeps
        // them as its input and output.
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        execl(executable, executable, argument, nullptr);
        // Reached only if execl fails; finish then sees a status other than 0.
        _exit(127);
    }
    return child;
}

static void finish(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    require(status == 0, "a chain failed");
}

// Each calculation is two programs, the menu and immann_pv. The last one is left at its pause.
static void writeScript(int descriptor, int length) {
    std::string script;
    for (int programs = 0; programs < length; programs += 2) {
        script += "1\n100\n1\n12\n\n";
    }
    // Without its final newline the script has no answer for the last pause, which meets the end
    // of input, or waits as long as a pipe stays open.
    script.pop_back();
    require(write(descriptor, script.data(), script.size()) == static_cast<ssize_t>(script.size()),
            "could not write the script");
}

// A chain that breaks ends with status 0 too, and would look fast.
static int resultsIn(int transcript) {
    // Opening by this path gives a file position of its own, so reading from the start does not
    // move the one the chain writes at.
    std::ifstream text("/proc/self/fd/" + std::to_string(transcript));
    int results = 0;
    for (std::string line; std::getline(text, line);) {
        // The present value of 12 payments of 100 at 1%, which is what the script asks for each
        // time.
        results += line.find("=1125.507690") != std::string::npos;
    }
    return results;
}

static double microsecondsOf(const char* executable, const char* argument, int in, int out) {
    const auto begin = std::chrono::steady_clock::now();
    finish(start(executable, argument, in, out));
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - begin).count();
}

static double suiteStep(int length) {
    const int script = memfd_create("script", MFD_CLOEXEC);
    const int transcript = memfd_create("transcript", MFD_CLOEXEC);
    writeScript(script, length);
    // The chain shares this file position, which writing left at the end.
    lseek(script, 0, SEEK_SET);
    const double time = microsecondsOf(FIRST_MENU, nullptr, script, transcript);
    require(resultsIn(transcript) == length / 2, "the chain stopped short");
    close(script);
    close(transcript);
    return time / (length + 1); // one more menu meets the end of input
}

static double emptyStep(int length) {
    // One more, to match the number of programs in suiteStep: 2001 for a length of 2000.
    const std::string argument = std::to_string(length + 1);
    return microsecondsOf(EMPTY_PROGRAM, argument.c_str(), STDIN_FILENO, STDOUT_FILENO) /
           (length + 1);
}

static pid_t childOf(pid_t parent) {
    const std::string id = std::to_string(parent);
    // Stays 0 when the program has no child, which ends the walk in largestWaitingProgram.
    pid_t child = 0;
    std::ifstream("/proc/" + id + "/task/" + id + "/children") >> child;
    return child;
}

static int privateDirtyKiB(pid_t program) {
    std::ifstream memory("/proc/" + std::to_string(program) + "/smaps_rollup");
    for (std::string word; memory >> word && word != "Private_Dirty:";) {
    }
    int size = 0;
    // If the label is absent, the loop has run to the end of the file and this read fails.
    require(static_cast<bool>(memory >> size), "could not read a program's memory");
    return size;
}

// The input stays open, so the whole chain stands still behind its last pause.
static int largestWaitingProgram() {
    int input[2];
    // If the chain inherited the write end, closing it below would not bring the end of input.
    require(pipe2(input, O_CLOEXEC) == 0, "could not open a pipe");
    const int transcript = memfd_create("transcript", MFD_CLOEXEC);
    writeScript(input[1], shortChain);
    const pid_t first = start(FIRST_MENU, nullptr, input[0], transcript);
    while (resultsIn(transcript) < shortChain / 2) {
        // 0 means still running. Without this check, a chain that ended early would leave the loop
        // waiting forever.
        require(waitpid(first, nullptr, WNOHANG) == 0, "the chain stopped short");
        usleep(10000);
    }

    int largest = 0;
    // The last program has no child and is not measured, as it waits for input and not for another
    // program.
    for (pid_t program = first; childOf(program) != 0; program = childOf(program)) {
        largest = std::max(largest, privateDirtyKiB(program));
    }
    require(largest > 0, "could not follow the chain in /proc");
    // Must come before finish, because the last pause ends only at the end of input.
    close(input[1]);
    finish(first);
    close(input[0]);
    close(transcript);
    return largest;
}

static double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int main() {
    // Taking turns, the three chains share whatever else the machine is doing.
    std::vector<double> shortSteps, longSteps, emptySteps;
    for (int round = 0; round < rounds; ++round) {
        shortSteps.push_back(suiteStep(shortChain));
        longSteps.push_back(suiteStep(longChain));
        emptySteps.push_back(emptyStep(longChain));
    }
    const double shortStep = median(shortSteps);
    const double longStep = median(longSteps);
    const double yardstick = median(emptySteps);

    std::printf("A step against an empty program's: %.2f (at most 1.25); %.0f us against %.0f us\n",
                longStep / yardstick, longStep, yardstick);
    std::printf("A step in a chain of %d against %d: %.2f (at most 1.5); %.0f us against %.0f us\n",
                longChain, shortChain, longStep / shortStep, longStep, shortStep);
    std::printf("Private dirty memory of a waiting program: %d KiB (at most 160)\n",
                largestWaitingProgram());
    return 0;
}
