// The POSIX side of the dialogue, private to this library.
#pragma once

#include <string_view>

bool entradaNoTerminal();
bool saidaNoTerminal();

// After Ctrl-C or Ctrl-D, so that the shell's prompt doesn't continue ours.
void fecharLinhaNoTerminal();

// The next line of input, empty at the end of input. It is followed by a NUL, may hold others,
// and is valid until the next call.
std::string_view lerLinha();

// Shows the message and takes one key from the terminal, without Enter or echo.
void esperarTecla(const char* mensagem);
