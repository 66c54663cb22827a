#include "console.h"
#include "terminal.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The kernel knows where this program really lies; argv[0], PATH and the current directory don't.
static bool caminhoVizinho(const char* arquivo, char (&caminho)[PATH_MAX]) {
    const ssize_t tamanho = readlink("/proc/self/exe", caminho, PATH_MAX);
    if (tamanho <= 0 || static_cast<size_t>(tamanho) + std::strlen(arquivo) >= PATH_MAX) {
        return false;
    }
    caminho[tamanho] = '\0';
    std::strcpy(std::strrchr(caminho, '/') + 1, arquivo);
    return true;
}

static bool executarEEsperar(char* caminho) {
    // Ctrl-C reaches the whole chain, but only the newest program may die of it. The waiting ones
    // end after it, so the shell never gets the terminal back before it has been restored.
    sigset_t sinaisDoTeclado;
    sigset_t mascaraOriginal;
    sigemptyset(&sinaisDoTeclado);
    sigaddset(&sinaisDoTeclado, SIGINT);
    sigaddset(&sinaisDoTeclado, SIGQUIT);
    sigprocmask(SIG_BLOCK, &sinaisDoTeclado, &mascaraOriginal);

    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    posix_spawnattr_setsigmask(&atributos, &mascaraOriginal);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK);
    char* const argumentos[] = {caminho, nullptr};
    pid_t filho = 0;
    const bool iniciou =
        posix_spawn(&filho, caminho, nullptr, &atributos, argumentos, environ) == 0;
    posix_spawnattr_destroy(&atributos);

    int estado = 0;
    if (iniciou && waitpid(filho, &estado, 0) == filho && WIFSIGNALED(estado)) {
        fecharLinhaNoTerminal();
    }
    return iniciou;
}

void iniciarPrograma(const char* arquivo) {
    std::fflush(stdout);
    char caminho[PATH_MAX];
    if (!caminhoVizinho(arquivo, caminho) || !executarEEsperar(caminho)) {
        std::fprintf(stderr, "Nao foi possivel iniciar o programa %s.\n", arquivo);
    }
}
