// Runs the real executables, from a script or at a pseudo-terminal.
//
// Every run must end in time, with status 0 unless the test kills it, and nothing unexpected on
// standard error. A whole chain shares that stream, which is how a sanitizer report fails a test
// although the programs above the faulty one hide its exit status.
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>
#include <termios.h>

namespace fs = std::filesystem;

// Where the program of this name was built.
fs::path program(const std::string& name);

enum class Input { pipe, file };

// Returns what the program and those it starts print. A pipe takes at most 64 KiB.
std::string run(const fs::path& executable, const std::string& typed, Input input = Input::pipe,
                const std::string& expectedErrors = "");

// A directory that lasts as long as the object. Its name has a blank and shell syntax in it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;

    fs::path copyProgram(const std::string& name) const;
    void writeProgram(const std::string& file, const std::string& content) const;

    const fs::path path;
};

class Terminal {
public:
    explicit Terminal(const fs::path& executable);
    ~Terminal();
    Terminal(const Terminal&) = delete;

    void type(const std::string& keys) const;
    // Returns all that appeared since the last call, up to and including the text.
    std::string readUntil(const std::string& text);
    bool staysSilent() const;
    // The chain must end cleanly and leave the terminal as it found it.
    void expectEnd();
    // Sends the signal to the first program, which must die of it and restore the terminal.
    void expectEndBy(int signal);

private:
    void expectInitialMode() const;

    int master = -1;
    int errors = -1;
    pid_t child = 0;
    termios initialMode{};
};
