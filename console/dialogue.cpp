#include "console.h"
#include "terminal.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

static constexpr std::string_view brancos = " \t\n\v\f\r";

// What is still unused of the last line read. One line may answer several prompts.
static std::string_view restoDaLinha;

// Texts are stored in Latin-1, and files get them so; terminals expect UTF-8.
static void imprimir(const char* formato, ...) {
    char texto[512];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(texto, sizeof texto, formato, argumentos);
    va_end(argumentos);

    for (const char letra : std::string_view(texto)) {
        const int codigo = static_cast<unsigned char>(letra);
        if (codigo >= 0x80 && saidaNoTerminal()) {
            std::putchar(0xC0 | (codigo >> 6));
            std::putchar(0x80 | (codigo & 0x3F));
        } else {
            std::putchar(codigo);
        }
    }
}

// Skips blanks and empty lines. At the end of input no answer can come, so the program ends.
static void pularBrancos() {
    while (restoDaLinha.find_first_not_of(brancos) == std::string_view::npos) {
        restoDaLinha = lerLinha();
        if (restoDaLinha.empty()) {
            fecharLinhaNoTerminal();
            std::exit(0);
        }
    }
    restoDaLinha.remove_prefix(restoDaLinha.find_first_not_of(brancos));
}

// The whole word must be the number, or "1,99" would pass as 1.
static bool lerNumero(float& numero) {
    pularBrancos();
    const std::string_view palavra(
        restoDaLinha.data(), std::min(restoDaLinha.find_first_of(brancos), restoDaLinha.size()));
    char* fim = nullptr;
    numero = std::strtof(palavra.data(), &fim);
    // strtof alone would also take "nan", "inf" and "0x10".
    if (fim != palavra.data() + palavra.size() ||
        palavra.find_first_not_of("0123456789+-.eE") != std::string_view::npos) {
        restoDaLinha = {};
        return false;
    }
    restoDaLinha.remove_prefix(palavra.size());
    return true;
}

// A choice ends at its last digit: "2.7" is 2. One too large is held at the limit, never wrapped.
static bool lerInteiro(std::int32_t& numero) {
    pularBrancos();
    char* fim = nullptr;
    const long lido = std::strtol(restoDaLinha.data(), &fim, 10);
    if (fim == restoDaLinha.data()) {
        restoDaLinha = {};
        return false;
    }
    restoDaLinha.remove_prefix(static_cast<std::size_t>(fim - restoDaLinha.data()));
    numero = static_cast<std::int32_t>(std::clamp<long>(lido, INT32_MIN, INT32_MAX));
    return true;
}

void limparTela() {
    if (saidaNoTerminal()) {
        imprimir("\033[H\033[2J");
    }
}

void imprimirTexto(const char* texto) {
    imprimir(texto);
}

float perguntar(const char* pergunta) {
    float numero = 0;
    imprimir(pergunta);
    while (!lerNumero(numero)) {
        imprimir("Valor invalido: digite um numero, com ponto decimal (ex.: 1.5).\n");
        imprimir(pergunta);
    }
    return numero;
}

void imprimirResultado(const char* rotulo, float valor) {
    // The sign of a NaN means nothing and differs between processors.
    imprimir(rotulo, static_cast<double>(std::isnan(valor) ? std::fabs(valor) : valor));
}

void pausar() {
    const char* const mensagem = "Pressione qualquer tecla para continuar...";
    if (entradaNoTerminal()) {
        esperarTecla(mensagem);
    } else {
        imprimir(mensagem);
        lerLinha();
    }
    imprimir("\n");
}

void executarMenu(const char* topico, std::initializer_list<Opcao> opcoes) {
    const int total = static_cast<int>(opcoes.size());
    std::int32_t opcao = 0;
    do {
        limparTela();
        imprimir("************************%s************************\n\n\n", topico);
        for (const Opcao& item : opcoes) {
            imprimir(item.linha);
        }
        imprimir("\n\n Escolha uma opcao entre 1 e %d: ", total);
    } while (!lerInteiro(opcao) || opcao < 1 || opcao > total);

    const Opcao& escolhida = opcoes.begin()[opcao - 1];
    if (escolhida.arquivo != nullptr) {
        iniciarPrograma(escolhida.arquivo);
    }
}
