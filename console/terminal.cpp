#include "terminal.h"

#include <csignal>
#include <cstdio>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

static termios modoOriginal;

bool entradaNoTerminal() {
    return isatty(STDIN_FILENO);
}

bool saidaNoTerminal() {
    return isatty(STDOUT_FILENO);
}

void fecharLinhaNoTerminal() {
    if (saidaNoTerminal()) {
        std::putchar('\n');
    }
}

std::string_view lerLinha() {
    static char* linha = nullptr;
    static size_t capacidade = 0;
    if (linha == nullptr) {
        // A buffer would swallow lines that belong to the next program.
        std::setvbuf(stdin, nullptr, _IONBF, 0);
    }
    std::fflush(stdout);
    const ssize_t tamanho = getline(&linha, &capacidade, stdin);
    return tamanho > 0 ? std::string_view(linha, static_cast<size_t>(tamanho)) : "";
}

static void restaurarTerminal() {
    tcsetattr(STDIN_FILENO, TCSANOW, &modoOriginal);
}

static void restaurarEEncerrar(int sinal) {
    restaurarTerminal();
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// A signal that the user had us ignore, as nohup does, stays ignored.
static void tratarSinaisDeFim(void (*tratador)(int)) {
    for (const int sinal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        if (std::signal(sinal, tratador) == SIG_IGN) {
            std::signal(sinal, SIG_IGN);
        }
    }
}

// Only a key that begins with Escape (an arrow) or outside ASCII (an accented letter) sends
// several bytes. They come in one burst, so a short silence marks the key's end.
static void lerTecla() {
    const int silencioEmMs = 50;
    unsigned char byte = 0;
    if (read(STDIN_FILENO, &byte, 1) == 1 && (byte == '\033' || byte >= 0x80)) {
        pollfd entrada = {STDIN_FILENO, POLLIN, 0};
        while (poll(&entrada, 1, silencioEmMs) > 0 && read(STDIN_FILENO, &byte, 1) == 1) {
        }
    }
}

void esperarTecla(const char* mensagem) {
    tcgetattr(STDIN_FILENO, &modoOriginal);
    termios modoDeTecla = modoOriginal;
    modoDeTecla.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modoDeTecla.c_cc[VMIN] = 1;
    modoDeTecla.c_cc[VTIME] = 0;
    // Ctrl-Z counts as a key: suspending now would hand the shell a terminal without echo.
    modoDeTecla.c_cc[VSUSP] = _POSIX_VDISABLE;

    tratarSinaisDeFim(restaurarEEncerrar);
    tcsetattr(STDIN_FILENO, TCSANOW, &modoDeTecla);
    // Shown only now, so that the quickest key is not echoed.
    std::fputs(mensagem, stdout);
    std::fflush(stdout);
    lerTecla();
    restaurarTerminal();
    tratarSinaisDeFim(SIG_DFL);
}
