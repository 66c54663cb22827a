/*
 * Holds conversations with the programs at a pseudo-terminal, where they clear the screen, take
 * single keys at the pause and must restore the terminal mode. Each test waits for a known text
 * before it types, unless typing ahead is the point or does no harm. What the terminal echoes is
 * part of the expected output. Most tests end with expectEnd() or expectEndBy(), which check the
 * exit and the mode.
 */
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <csignal>

// From the main menu to the prompt of simconv_year_month, three programs deep.
static void goToAPrompt(Terminal& terminal) {
    // The end of the menu's last line serves as the sign that it waits for a choice.
    EXPECT_EQ(terminal.readUntil("12: "), cleared + screen("menu"));
    terminal.type("9\n");
    terminal.readUntil("5: ");
    terminal.type("1\n");
    // The leading 1 and line end are the terminal's echo of the typed choice.
    EXPECT_EQ(terminal.readUntil("-> "), "1\n" + cleared + "Juros Simples Anual (em %)\n -> ");
}

static void goToAPause(Terminal& terminal) {
    goToAPrompt(terminal);
    terminal.type("12 left over\n");
    // The words after 12 are dropped with their line and must not end the pause. At a terminal the
    // line end after the message comes only with the key.
    EXPECT_EQ(terminal.readUntil(pauseMessage), "12 left over\n" + cleared +
                                                    "Os Juros Simples Mensal e (%) =1.000000\n\n" +
                                                    pauseMessage);
}

TEST(AtATerminal, OneKeyEndsThePauseUnseenAndLeavesNothingBehind) {
    // Arrow and function keys send several bytes and the accented letter two, yet each counts as
    // one key. The last is Ctrl-Z, which must not suspend the program here.
    for (const std::string key : {"1", "\n", "\033", "\033[A", "\033[15~", "\xC3\xA7", "\x1A"}) {
        SCOPED_TRACE(testing::PrintToString(key));
        Terminal terminal(program("menu"));
        goToAPause(terminal);
        EXPECT_TRUE(terminal.staysSilent());
        terminal.type(key);
        // The key itself is missing from the expected text, since the pause doesn't echo it.
        EXPECT_EQ(terminal.readUntil("5: "), "\n" + cleared + screen("simconv"));
        terminal.type("5\n");
        // Bytes left over from the key would spoil this choice.
        ASSERT_EQ(terminal.readUntil(": "), "5\n" + cleared + screen("menu"));
        terminal.type("12\n");
        terminal.expectEnd();
    }
}

TEST(AtATerminal, WhatIsTypedRightAfterAPlainKeyReachesTheMenu) {
    Terminal terminal(program("menu"));
    goToAPause(terminal);
    // The blank ends the pause, and the 5 sent with it must still reach the simconv menu.
    terminal.type(" 5\n");
    terminal.readUntil(screen("menu"));
    terminal.type("12\n");
    terminal.expectEnd();
}

TEST(AtATerminal, APastedDialogueOutlivesThePause) {
    Terminal terminal(program("simconv_year_month"));
    // All is typed ahead: the rate, a blank line for the pause, and a way out of each menu.
    // Switching the terminal mode for the pause must not discard what is waiting.
    terminal.type("12\n\n5\n12\n");
    terminal.readUntil(paused + cleared + screen("simconv") + cleared + screen("menu"));
    terminal.expectEnd();
}

TEST(AtATerminal, ControlKeysEndTheSuiteAndRestoreTheTerminal) {
    const std::string ctrlBackslash = "\x1C";
    const struct {
        void (*goTo)(Terminal&);
        std::string key;
    } rows[] = {{goToAPause, ctrlC},
                {goToAPause, ctrlBackslash},
                {goToAPrompt, ctrlC},
                {goToAPrompt, ctrlD}};
    for (const auto& row : rows) {
        Terminal terminal(program("menu"));
        row.goTo(terminal);
        terminal.type(row.key);
        // The line end shows that the key was handled. The first program must still end with
        // status 0.
        terminal.readUntil("\n");
        terminal.expectEnd();
    }
}

TEST(AtATerminal, ASignalAtThePauseRestoresTheTerminal) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The pausing program is started directly, because expectEndBy() signals only the first
        // one.
        Terminal terminal(program("simconv_year_month"));
        terminal.type("12\n");
        terminal.readUntil(pauseMessage);
        terminal.expectEndBy(signal);
    }
}

TEST(AtATerminal, ABadChoiceClearsAndRedraws) {
    Terminal terminal(program("simcap"));
    terminal.readUntil("5: ");
    terminal.type("6\n");
    EXPECT_EQ(terminal.readUntil("5: "), "6\n" + cleared + screen("simcap"));
    terminal.type(ctrlD);
    terminal.expectEnd();
}

TEST(AtATerminal, AnOptionWithoutCalculationClearsTheScreen) {
    Terminal terminal(program("simcap"));
    terminal.readUntil("5: ");
    terminal.type("3\n");
    // The screen is cleared before the message, so the echoed choice comes first.
    EXPECT_EQ(terminal.readUntil("Este"), "3\n" + cleared + "Este");
    terminal.readUntil(pauseMessage);
    terminal.type(ctrlC);
    terminal.expectEnd();
}

TEST(AtATerminal, OutputSentToAPipeStaysPlainAndOneKeyStillEndsThePause) {
    const Scratch directory;
    directory.copyProgram("engecon_npv");
    directory.copyProgram("engecon");
    // The output goes to cat while the input stays at the terminal. The quotes are needed for the
    // blank in the directory's name.
    directory.writeProgram("start", "#!/bin/sh\n\"${0%/*}/engecon_npv.exe\" | cat\n");
    Terminal terminal(directory.path / "start");
    EXPECT_EQ(terminal.readUntil("-> "), " Valor Futuro Alcancado (R$)-> ");
    terminal.type("1200 1\n");
    // Here the accented letter is a single byte, whereas at a terminal it is UTF-8.
    terminal.readUntil("N\xFAmero");
    terminal.type("12 1000\n");
    terminal.readUntil(pauseMessage);
    terminal.type("x");
    // Even with plain output the key isn't echoed, and no clearing sequence comes before the menu.
    EXPECT_EQ(terminal.readUntil("5: "), "\n" + screen("engecon"));
    terminal.type(ctrlD);
    terminal.expectEnd();
}

TEST(AtATerminal, TheAccentedLetterIsUtf8) {
    Terminal terminal(program("engecon_npv"));
    terminal.type("1200 1\n");
    terminal.readUntil("\n-> N\xC3\xBAmero de Meses da Aplicacao\n-> ");
    terminal.type(ctrlD);
    terminal.expectEnd();
}
