/*
 * Starts a program as a child process, feeds it input, and collects its output and its errors in
 * memory files. run() supplies the whole input beforehand and waits for the end, while Terminal
 * keeps a pseudo-terminal open for a conversation. Both go through become() in the child and
 * expect an end with status 0 and the expected errors, except where a test kills the program. Each
 * child leads a session of its own, so that what it started can be killed as one group.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static constexpr int patienceInSeconds = 30;

// A short write fails the test, which is how input too long for a pipe shows up.
static void writeAll(int descriptor, const std::string& text) {
    EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// A memory file takes output of any length while nobody reads, where a full pipe would block the
// program.
static int newFile() {
    return memfd_create("test", MFD_CLOEXEC);
}

static std::string readAndClose(int file) {
    std::string text(static_cast<size_t>(lseek(file, 0, SEEK_END)), '\0');
    // pread starts at 0 whatever the offset, which the program moved by writing through its copy
    // of the descriptor.
    EXPECT_EQ(pread(file, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    close(file);
    return text;
}

static int inputHolding(const std::string& typed, Input input) {
    if (input == Input::file) {
        const int file = newFile();
        writeAll(file, typed);
        // The child shares this offset and would otherwise start at the end of the file.
        lseek(file, 0, SEEK_SET);
        return file;
    }
    int ends[2];
    // Nobody reads yet, so a blocking write to a full pipe would hang the test. The reader never
    // has to retry, since all is written and the writing end closed before it starts.
    EXPECT_EQ(pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    writeAll(ends[1], typed);
    close(ends[1]);
    return ends[0];
}

// For a forked child. The limits stop a program that hangs or prints without end.
[[noreturn]] static void become(const fs::path& executable, int in, int out, int errors) {
    // The copies made by dup2 stay open across exec, while the originals close.
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    // Tests run in the background or under nohup inherit these as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    const rlimit outputSize = {64 << 20, 64 << 20};
    setrlimit(RLIMIT_FSIZE, &outputSize);
    const rlimit noCoreFile = {0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    // The alarm outlives exec, and its signal gives a status other than 0.
    alarm(patienceInSeconds);
    execl(executable.c_str(), executable.c_str(), nullptr);
    // Unlike exit, this doesn't flush buffers inherited from the test process a second time.
    _exit(127);
}

static void expectCleanEnd(pid_t child, int errors, const std::string& expectedErrors) {
    // Stays -1 if waitpid fails, so that a failed wait can't pass for status 0.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readAndClose(errors), expectedErrors);
}

fs::path program(const std::string& name) {
    return fs::path(BUILD_DIR) / "bin" / (name + ".exe");
}

std::string run(const fs::path& executable, const std::string& typed, Input input,
                const std::string& expectedErrors) {
    const int in = inputHolding(typed, input);
    const int out = newFile();
    const int errors = newFile();
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        become(executable, in, out, errors);
    }
    close(in);
    expectCleanEnd(child, errors, expectedErrors);
    // The first program has ended, but others of its group may still run and write.
    kill(-child, SIGKILL);
    return readAndClose(out);
}

static fs::path newDirectory() {
    std::string name = fs::temp_directory_path() / "suite $x;'XXXXXX";
    // mkdtemp replaces the six X in place, so the name must be writable.
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    return name;
}

Scratch::Scratch() : path(newDirectory()) {
}

Scratch::~Scratch() {
    fs::remove_all(path);
}

fs::path Scratch::copyProgram(const std::string& name) const {
    fs::copy(program(name), path);
    return path / (name + ".exe");
}

void Scratch::writeProgram(const std::string& file, const std::string& content) const {
    // The temporary stream closes the file at the end of this statement. A file still open for
    // writing can't be executed.
    std::ofstream(path / file) << content;
    fs::permissions(path / file, fs::perms::owner_all);
}

Terminal::Terminal(const fs::path& executable)
    : master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)), errors(newFile()) {
    grantpt(master);
    unlockpt(master);
    // Line ends come through as printed, so the same texts serve as for a pipe.
    tcgetattr(master, &initialMode);
    initialMode.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    tcsetattr(master, TCSANOW, &initialMode);
    child = fork();
    if (child == 0) {
        setsid();
        // Opened by a session leader without a terminal, this becomes its controlling terminal, so
        // that control keys can raise signals.
        const int slave = open(ptsname(master), O_RDWR | O_CLOEXEC);
        become(executable, slave, slave, errors);
    }
}

Terminal::~Terminal() {
    kill(-child, SIGKILL);
    close(master);
}

void Terminal::type(const std::string& keys) const {
    writeAll(master, keys);
}

std::string Terminal::readUntil(const std::string& text) {
    std::string seen;
    while (seen.find(text) == std::string::npos) {
        char byte = 0;
        // Reading single bytes leaves all behind the text for the next call.
        if (read(master, &byte, 1) != 1) {
            ADD_FAILURE() << "never saw \"" << text << "\", only \"" << seen << '"';
            break;
        }
        seen += byte;
    }
    return seen;
}

bool Terminal::staysSilent() const {
    pollfd output = {master, POLLIN, 0};
    // Waits 300 ms. A closed terminal also counts as not silent.
    return poll(&output, 1, 300) == 0;
}

void Terminal::expectEnd() {
    expectCleanEnd(child, errors, "");
    expectInitialMode();
}

void Terminal::expectEndBy(int signal) {
    // Only the first program gets the signal, not its group.
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_EQ(readAndClose(errors), "");
    expectInitialMode();
}

void Terminal::expectInitialMode() const {
    termios mode{};
    tcgetattr(master, &mode);
    // Reading a single key changes just these: the local flags for echo and line mode, and the
    // control characters.
    EXPECT_EQ(mode.c_lflag, initialMode.c_lflag);
    EXPECT_EQ(std::memcmp(mode.c_cc, initialMode.c_cc, sizeof mode.c_cc), 0);
}
