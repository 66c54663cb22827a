// The texts that several tests expect.
#pragma once

#include <map>
#include <string>
#include <vector>

// Moves the cursor home, then erases the whole screen.
inline const std::string cleared = "\033[H\033[2J";
inline const std::string ctrlC = "\x03";
inline const std::string ctrlD = "\x04";
inline const std::string pauseMessage = "Pressione qualquer tecla para continuar...";
inline const std::string paused = pauseMessage + "\n";
inline const std::string refusal =
    "Valor invalido: digite um numero, com ponto decimal (ex.: 1.5).\n";

struct Menu {
    std::string screen;
    std::vector<std::string> starts; // by option
};

// Built at start-up, in no fixed order with other files' globals, so use it only once the tests
// run.
extern const std::map<std::string, Menu> menus;

// Throws for a name that isn't in the table.
inline const std::string& screen(const std::string& menu) {
    return menus.at(menu).screen;
}
