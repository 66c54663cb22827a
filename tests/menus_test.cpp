/*
 * Checks how a menu reads a choice and starts the program behind it. Most tests copy a menu into a
 * scratch directory and put small scripts beside it, since a menu looks for the programs in its
 * own directory. A script's output then tells which program was started and what input it got. The
 * last tests cover misleading surroundings, programs that can't start and programs that end badly.
 */
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

// Takes a program's place, and shows its name and the input that was left for it.
static void writeSpy(const Scratch& directory, const std::string& name) {
    // cat copies the remaining input to the output, so a menu that took too much is found out.
    directory.writeProgram(name + ".exe", "#!/bin/sh\nprintf '[" + name + "]'\nexec /bin/cat\n");
}

TEST(Menus, EveryOptionStartsItsProgram) {
    for (const auto& [name, menu] : menus) {
        const Scratch directory;
        const fs::path executable = directory.copyProgram(name);
        int option = 0;
        for (const std::string& started : menu.starts) {
            EXPECT_TRUE(fs::exists(program(started))) << started;
            writeSpy(directory, started);
            // Options count from 1, so the first program listed belongs to 1. Scripts of earlier
            // options stay in place and would show a wrong choice by their name.
            EXPECT_EQ(run(executable, std::to_string(++option) + "\n"),
                      menu.screen + "[" + started + "]");
        }
    }
}

TEST(Menus, ReadingAChoice) {
    const struct {
        std::string typed;
        int screens;
        // A choice is the whole number at the start of a word, so 2.7 and 2x mean 2. A number out
        // of range drops only itself, so in "0 2" the 2 still counts, but a word without a number
        // drops its line. The huge numbers would all become 1 if cut to 32 bits.
        std::string then;
    } rows[] = {
        {"2.7\n", 1, "[simcap_pv]"},
        {"2x\n", 1, "[simcap_pv]"},
        {"\n \t\r\n  +02", 1, "[simcap_pv]"},
        {"1 2 3\nnext line\n", 1, "[simcap_fv]next line\n"},
        {"0\n-1\n6\n1\n", 4, "[simcap_fv]"},
        {"0 2\n", 2, "[simcap_pv]"},
        {"x 2\n.2\n- 2\n1\n", 4, "[simcap_fv]"},
        {"4294967297\n-4294967295\n18446744073709551617\n2\n", 4, "[simcap_pv]"},
        {"", 1, ""},
        {"x", 2, ""},
    };
    const Scratch directory;
    const fs::path menu = directory.copyProgram("simcap");
    writeSpy(directory, "simcap_fv");
    writeSpy(directory, "simcap_pv");
    for (const auto& row : rows) {
        std::string expected;
        // One screen comes first and one more after each refusal, so three refused lines make
        // four.
        for (int shown = 0; shown < row.screens; ++shown) {
            expected += screen("simcap");
        }
        EXPECT_EQ(run(menu, row.typed), expected + row.then) << row.typed;
    }
}

TEST(Menus, AnOptionWithoutCalculationLeadsBackToItsMenu) {
    const std::string rows[][2] = {
        {"simcap_rate", "simcap"},        {"simcap_term", "simcap"},
        {"compcap_rate", "compcap"},      {"compcap_term", "compcap"},
        {"engecon_uniform", "engecon"},   {"simconv_month_year", "simconv"},
        {"simconv_month_day", "simconv"},
    };
    for (const auto& [name, menu] : rows) {
        // The blank line ends the pause, and the topic's menu then meets the end of input.
        EXPECT_EQ(run(program(name), "\n"),
                  "Este calculo nao esta incluido nesta versao.\n\n" + paused + screen(menu));
    }
}

TEST(Starting, IgnoresTheCurrentDirectoryPathAndLinks) {
    const Scratch decoy;
    writeSpy(decoy, "simcap");
    fs::create_symlink(program("menu"), decoy.path / "menu.exe");
    // The current directory, PATH and the link all lead to the false simcap here. Only the real
    // menu's directory holds the right one.
    decoy.writeProgram("start", "#!/bin/sh\ncd \"${0%/*}\" && PATH=$PWD exec menu.exe\n");
    EXPECT_EQ(run(decoy.path / "start", "1\n"), screen("menu") + screen("simcap"));
}

TEST(Starting, NamesAProgramThatCannotStartAndUnwinds) {
    const Scratch directory;
    const fs::path menu = directory.copyProgram("menu");
    directory.copyProgram("simcap");
    // Only a shell would run this.
    directory.writeProgram("simcap_pv.exe", "echo started\n");
    // The first row's program is absent, the second's has no interpreter line. The 5 must stay
    // unread, as a simcap that went on would take it and show the main menu again.
    const std::string rows[][2] = {{"1\n1\n5\n", "simcap_fv.exe"}, {"1\n2\n5\n", "simcap_pv.exe"}};
    for (const auto& [typed, file] : rows) {
        EXPECT_EQ(
            run(menu, typed, Input::pipe, "Nao foi possivel iniciar o programa " + file + ".\n"),
            screen("menu") + screen("simcap"));
    }
}

TEST(Starting, WaitsAndEndsWithStatusZeroHoweverTheProgramEnded) {
    const Scratch directory;
    const fs::path menu = directory.copyProgram("menu");
    for (const std::string end : {"exit 3", "kill -KILL $$"}) {
        // Without waiting, the menu would end before the line is printed, and run() would kill the
        // script.
        directory.writeProgram("simcap.exe", "#!/bin/sh\nsleep 0.1\necho late\n" + end);
        EXPECT_EQ(run(menu, "1\n"), screen("menu") + "late\n") << end;
    }
}
