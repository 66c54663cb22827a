/*
 * Installs the build into a scratch directory, moves the result elsewhere and starts it through a
 * symbolic link. The file list must match the programs named in menus exactly, and a short
 * dialogue shows that they still find each other.
 */
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <set>

static std::set<fs::path> filesBelow(const fs::path& directory) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_directory()) {
            files.insert(entry.path().lexically_relative(directory));
        }
    }
    return files;
}

TEST(Install, GivesOneDirectoryThatWorksMovedAndThroughALink) {
    const Scratch scratch;
    // A script, because run() passes no arguments. It changes to its own directory, so the
    // relative prefix ends up in the scratch directory.
    scratch.writeProgram("install", "#!/bin/sh\ncd \"${0%/*}\" && '" CMAKE_COMMAND
                                    "' --install '" BUILD_DIR "' --prefix prefix\n");
    run(scratch.path / "install", "");
    fs::rename(scratch.path / "prefix/libexec/matematica-financeira", scratch.path / "moved");

    std::set<fs::path> programs;
    for (const auto& [name, menu] : menus) {
        for (const std::string& started : menu.starts) {
            programs.insert(started + ".exe");
        }
    }
    EXPECT_EQ(filesBelow(scratch.path / "moved"), programs);
    // The move took everything, so any file left here was installed outside that directory.
    EXPECT_EQ(filesBelow(scratch.path / "prefix"), std::set<fs::path>());

    fs::create_symlink("moved/menu.exe", scratch.path / "link");
    // Only the link lies beside the moved directory, so simconv is found only by following it. 12
    // percent a year gives 1 a month.
    EXPECT_EQ(run(scratch.path / "link", "9\n1\n12\n\n"),
              screen("menu") + screen("simconv") +
                  "Juros Simples Anual (em %)\n -> Os Juros Simples Mensal e (%) =1.000000\n\n" +
                  paused + screen("simconv"));
}
