/*
 * Runs the calculator programs on prepared input and compares what they print with the expected
 * dialogue. One typed text often serves several programs in a row: a calculation ends in a pause,
 * then its topic's menu reads on from the same input. The tests go from single answers through the
 * end of input and the pause to a walk through all the topics, and end with random noise. Exit
 * status and standard error are checked inside run(), so the tests here look only at the output.
 */
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <random>

using namespace std::string_literals;

// The dialogue of simcap_fv.
static const std::string askValue = " Valor Presente\n-> ";
static const std::string askRate = "Taxa de Juros (em percentual)\n-> ";
static const std::string askTerm = "Tempo (em meses)\n-> ";

// Covers all that follows the last prompt. The menu appears once, because the input ends there or
// its next line leaves that menu.
static std::string answered(const std::string& value) {
    return "Valor Futuro (R$) =" + value + "\n\n" + paused + screen("simcap");
}

TEST(Asking, TakesEveryFormOfDecimalNumber) {
    // The results show single precision: 16777217 is 2^24 + 1, halfway between two floats, and
    // goes to the even one, 16777216.
    const std::string rows[][2] = {
        {"+1.5", "1.500000"},
        {"-.5", "-0.500000"},
        {"5.", "5.000000"},
        {"25E-1", "2.500000"},
        {"\n \t\r\n 7", "7.000000"},
        {"16777217", "16777216.000000"},
        // Rounded to double first, this would land on the tie and go down.
        {"16777217.0000000001", "16777218.000000"},
        {"1e20", "100000002004087734272.000000"},
        {"-1e99", "-inf"},
        {std::string(100000, '0') + "42", "42.000000"},
    };
    for (const auto& [typed, value] : rows) {
        // A rate of 0 over 1 month leaves the value unchanged, so the result shows how it was
        // read. The row with 100000 zeros is too long for a pipe, hence the file.
        EXPECT_EQ(run(program("simcap_fv"), typed + " 0 1\n", Input::file),
                  askValue + askRate + askTerm + answered(value));
    }
}

TEST(Asking, RefusesAnyOtherWordWithItsLineAndKeepsEarlierAnswers) {
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    for (const std::string& word :
         {"1,99"s, "12abc"s, "5%"s, "1e"s, "1e+"s, "nan"s, "inf"s, "0x10"s, "."s, "-"s, "1.2.3"s,
          "1-2"s, "1\0"s, "\0\xFF\x01"s, std::string(100000, '9') + "x"}) {
        // A refusal drops the rest of its line. The two 7s must vanish, so that 1 and 12 become
        // rate and term: 1000 * (1 + 0.01 * 12) = 1120.
        EXPECT_EQ(run(program("simcap_fv"), "1000 " + word + " 7 7\n1\n12\n", Input::file),
                  askValue + askRate + refusal + askRate + askTerm + answered("1120.000000"))
            << word.substr(0, 20);
    }
}

TEST(Asking, TheFractionOfAMonthIsAskedUntilItIsBelowOne) {
    const std::string ask = "Tempo(n2<1 ou n2=0)(em meses)\n-> ";
    const std::string rows[][3] = {
        {"splitcap_pv", "1000 10 1", "Valor Presente =865.800842\n"},
        {"splitcap_rate", "1150 1000 1", "Taxa de Juros (em percentual) =10.000000\n"},
    };
    for (const auto& [name, typed, result] : rows) {
        // 2 and 1 are numbers but not below one, so the question just comes again. 0,5 is no
        // number and brings the refusal first, and 0.5 is taken at the fourth prompt.
        const std::string printed = run(program(name), typed + "\n2\n1\n0,5\n0.5\n");
        const std::string expected = ask + ask + ask + refusal + ask + result;
        EXPECT_EQ(printed.substr(printed.find(ask), expected.size()), expected);
    }
}

TEST(Asking, TheEndOfInputEndsTheProgramWithoutAResult) {
    // A blank line is no answer, so the second row still waits for the term when its input ends.
    const std::string rows[][2] = {
        {"", askValue},
        {"1000\n1\n \n", askValue + askRate + askTerm},
        {"abc", askValue + refusal + askValue},
    };
    for (const auto& [typed, printed] : rows) {
        EXPECT_EQ(run(program("simcap_fv"), typed), printed);
    }
}

TEST(Pausing, TakesOneWholeLineAfterTheLastAnswers) {
    const std::string calculation = askValue + askRate + askTerm + answered("1120.000000");
    // The extra 1 1 goes with the line of the last answer, the pause takes 2 2, and 5 leaves the
    // topic for the main menu. Were 1 1 left for the pause, 2 2 would choose an option.
    EXPECT_EQ(run(program("simcap_fv"), "1000 1 12 1 1\n2 2\n5\n"), calculation + screen("menu"));
    EXPECT_EQ(run(program("simcap_fv"), "1000 1 12"), calculation);
}

TEST(Chain, AWalkThroughEveryTopicAndOut) {
    const struct {
        std::string topic, option, answers, result;
    } visits[] = {
        {"simcap", "1", "1000 1 12", "1120.000000"},
        {"compcap", "2", "1000 1 12", "887.449219"},
        {"splitcap", "3", "200 100 1", "69.660713"},
        {"contcap", "1", "100 1 12", "112.708405"},
        {"discnt", "2", "1000 2 90", "943.396240"},
        {"immann", "10", "1000 1 100", "9.000000"},
        {"dueann", "2", "100 1 12 3", "1103.330811"},
        {"engecon", "3", "1200 1 12 1000", "64.939072"},
        {"simconv", "4", "0.1", "3.000000"},
        {"compconv", "2", "1", "12.682503"},
        {"amortsys", "1", "1000 10 1", "904.417908"},
    };
    for (const std::string end : {"\n", "\r\n"}) {
        std::string typed;
        int topic = 0;
        for (const auto& visit : visits) {
            // The last entry of a topic's starts is the way back to the main menu, so their count
            // is the number to type: 5 for simcap, 11 for immann.
            const std::string leave = std::to_string(menus.at(visit.topic).starts.size());
            typed += std::to_string(++topic) + end + visit.option + end + visit.answers + end +
                     end + leave + end;
        }
        // The last line would open a topic again if "Sair" didn't end the whole chain.
        typed += "12" + end + "1" + end;

        // The programs of a chain share one standard input, so one that kept more than its own
        // lines would starve the next. A pipe can't be rewound as a file can, so both are tried.
        for (const Input input : {Input::pipe, Input::file}) {
            const std::string printed = run(program("menu"), typed, input);
            size_t at = 0;
            for (const auto& visit : visits) {
                for (const std::string& text : {screen("menu") + screen(visit.topic), visit.result,
                                                paused + screen(visit.topic)}) {
                    // Each search begins behind the previous match, which also proves the order.
                    at = printed.find(text, at);
                    ASSERT_NE(at, std::string::npos) << text;
                    at += text.size();
                }
            }
            EXPECT_EQ(printed.substr(at), screen("menu"));
        }
    }
}

using Noise = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(Seed, Noise, testing::Values(1, 2, 3));

TEST_P(Noise, AlwaysEndsCleanly) {
    // Bytes alone would hardly ever get past a prompt, so most of the noise is made of words.
    const std::string words[] = {"1",   "2",    "3",     "4",     "5",   "10", "0",         "-100",
                                 "0.5", "1e38", "1e-45", "-1e99", "1,5", "",   "4294967297"};
    const std::string separators[] = {"\n", "\n", "\r\n", " ", ""};
    for (const auto& entry : fs::directory_iterator(program("menu").parent_path())) {
        const fs::path& executable = entry.path();
        SCOPED_TRACE(executable.filename());
        // Name and seed together give each program its own noise, the same in every run, so a
        // failure can be repeated.
        const std::string salt = executable.stem().string() + std::to_string(GetParam());
        std::seed_seq sequence(salt.begin(), salt.end());
        std::mt19937 random(sequence);
        std::string noise;
        while (noise.size() < 200) {
            // About one piece in four is a random byte. The empty word and the empty separator let
            // neighbours run together into new words.
            noise += random() % 4 == 0 ? std::string(1, static_cast<char>(random()))
                                       : words[random() % std::size(words)];
            noise += separators[random() % std::size(separators)];
        }
        EXPECT_EQ(run(executable, noise).find("-nan"), std::string::npos);
    }
}
